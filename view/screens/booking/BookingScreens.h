#pragma once
// The booking feature's screens: the venue's rooms and places booked for
// ranges of half-hour rows of a day, seats on the venue's plan, each booking
// with an event menu from the goods list. Screen ids: "rooms". The day view,
// the grid, the booking forms, the seat map and the goods list and menu
// windows are groups laid over it (this folder); the records and the store
// are in model/booking/.
namespace eng {
class SceneManager;
}

namespace app {
class App;
}

namespace app::booking {

// Makes the feature's shared view state (app.booking->views) and registers its screens.
void registerBookingScreens(eng::SceneManager& scenes, App& app);

}  // namespace app::booking
