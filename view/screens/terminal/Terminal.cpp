/*
 * Binds the terminal's screen names to factories, so that a scene is built when its name is
 * opened. The factories capture a bare pointer to the app, which must therefore outlive the scene
 * manager's use of them.
 */
#include "view/screens/terminal/Terminal.h"

#include "engine/scene/SceneManager.h"
#include "view/screens/terminal/companies.h"
#include "view/screens/terminal/lobby.h"
#include "view/screens/terminal/options.h"
#include "view/screens/terminal/point.h"
#include "view/screens/terminal/points.h"

namespace app {

void registerTerminalScreens(eng::SceneManager& scenes, App& app) {
  App* a = &app;
  scenes.add("lobby", [a] { return screens::makeLobby(*a); });
  scenes.add("companies", [a] { return screens::makeCompanies(*a); });
  scenes.add("points", [a] { return screens::makePoints(*a); });
  scenes.add("options", [a] { return screens::makeOptions(*a); });
  scenes.add("point", [a] { return screens::makePoint(*a); });
}

}  // namespace app
