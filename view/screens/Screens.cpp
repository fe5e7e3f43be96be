#include "view/screens/Screens.h"

#include "controller/phone/NFC.h"
#include "engine/scene/SceneManager.h"
#include "view/ui/layer/BlockScreen.h"
#include "view/ui/panel/Informer.h"
#include "view/screens/companies.h"
#include "view/screens/lobby.h"
#include "view/screens/options.h"
#include "view/screens/point.h"
#include "view/screens/points.h"

namespace app {

void registerScreens(eng::SceneManager& scenes, App& app) {
  App* a = &app;
  scenes.add("lobby", [a] { return screens::makeLobby(*a); });
  scenes.add("companies", [a] { return screens::makeCompanies(*a); });
  scenes.add("points", [a] { return screens::makePoints(*a); });
  scenes.add("options", [a] { return screens::makeOptions(*a); });
  scenes.add("point", [a] { return screens::makePoint(*a); });
}

StartupParts terminalParts() {
  StartupParts p;
  p.makeBlockScreen = makeBlockScreen;
  p.makeNfc = makeNfc;
  p.makeInf = makeInf;
  return p;
}

}  // namespace app
