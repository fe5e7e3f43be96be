#pragma once
// The restaurant catalogue feature's screens: "catalog" and "pizza" (the
// catalogue browser, and in administrator mode its editor), "basket" and
// "checkout" (the order mail).
// The composition root registers them with registerCatalogueScreens.
namespace eng {
class SceneManager;
}

namespace app {

class App;

void registerCatalogueScreens(eng::SceneManager& scenes, App& app);

}  // namespace app
