/*
 * Ties four scene names to factories that make the screen when asked. The factories hold the app
 * by pointer, so it must outlive them.
 */
#include "view/screens/catalogue/Catalogue.h"

#include "engine/scene/SceneManager.h"
#include "view/screens/catalogue/CatalogueScreen.h"
#include "view/screens/catalogue/basket.h"
#include "view/screens/catalogue/checkout.h"

namespace app {

void registerCatalogueScreens(eng::SceneManager& scenes, App& app) {
  App* a = &app;
  scenes.add("catalog", [a] { return screens::makeCatalog(*a); });
  scenes.add("pizza", [a] { return screens::makePizza(*a); });
  scenes.add("basket", [a] { return screens::makeBasket(*a); });
  scenes.add("checkout", [a] { return screens::makeCheckout(*a); });
}

}  // namespace app
