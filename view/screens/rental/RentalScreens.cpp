/*
 * Registers a factory for each rental screen id, so a screen object is built when its factory runs
 * and not at registration.
 */
#include "view/screens/rental/RentalScreens.h"

#include <memory>

#include "engine/scene/SceneManager.h"
#include "run/App.h"
#include "model/rental/State.h"
#include "view/screens/rental/count.h"
#include "view/screens/rental/editSection.h"
#include "view/screens/rental/orders.h"
#include "view/screens/rental/prices.h"
#include "view/screens/rental/sections.h"
#include "view/screens/rental/stock.h"

namespace app::rental {

void registerRentalScreens(eng::SceneManager& scenes, App& app) {
  // The factories keep this raw pointer and the address of app. The rental state must therefore
  // exist before registration, and both must stay in place for as long as a factory can run.
  State* rental = app.rental.get();
  App* a = &app;
  scenes.add("count", [a, rental] { return std::make_unique<CountScreen>(*a, *rental); });
  scenes.add("orders", [a, rental] { return std::make_unique<Orders>(*a, *rental); });
  scenes.add("stock", [a, rental] { return std::make_unique<Stock>(*a, *rental); });
  scenes.add("prices", [a, rental] { return std::make_unique<Prices>(*a, *rental); });
  scenes.add("sections", [a, rental] { return std::make_unique<SectionsScreen>(*a, *rental); });
  scenes.add("editSection", [a, rental] { return std::make_unique<EditSection>(*a, *rental); });
  // The same class serves both ids; nothing tells the screen which one opened it.
  scenes.add("editOrder", [a, rental] { return std::make_unique<EditSection>(*a, *rental); });
}

}  // namespace app::rental
