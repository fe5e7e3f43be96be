#pragma once
// The scaffolding rental feature: the calculator of scaffold sections, floors
// and elements, rental orders with their details, the element prices and the
// section kinds. Screen ids: "count", "orders", "stock", "prices", "sections", "editSection",
// "editOrder".
namespace eng {
class SceneManager;
}

namespace app {
class App;
}

namespace app::rental {

// Makes the feature's state for the run (kept in app.keep) and registers its screens.
void registerRentalScreens(eng::SceneManager& scenes, App& app);

}  // namespace app::rental
