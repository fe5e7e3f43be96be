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

// Registers the feature's screens, each handed the run's rental state.
void registerRentalScreens(eng::SceneManager& scenes, App& app);

}  // namespace app::rental
