/*
 * Binds page names to factories; no page is built until its factory runs. The factories keep a
 * plain pointer to the App, which must therefore outlive them.
 */
#include "view/screens/leisure/InfoPages.h"

#include "engine/scene/SceneManager.h"
#include "view/screens/leisure/about.h"
#include "view/screens/leisure/menu.h"
#include "view/screens/leisure/place.h"
#include "view/screens/leisure/recommend.h"

namespace app {

void registerInfoPages(eng::SceneManager& scenes, App& app) {
  App* a = &app;
  scenes.add("menu", [a] { return screens::makeInfoMenu(*a); });
  scenes.add("recommend", [a] { return screens::makeRecommend(*a); });
  scenes.add("about", [a] { return screens::makeAbout(*a); });
  scenes.add("place", [a] { return screens::makePlace(*a); });
}

}  // namespace app
