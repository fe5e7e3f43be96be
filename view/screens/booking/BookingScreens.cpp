/*
 * Gives the app fresh BookingViews, then registers "rooms" with a factory that keeps a pointer to
 * app, so app must outlive its use.
 */
#include "view/screens/booking/BookingScreens.h"

#include <memory>

#include "engine/scene/SceneManager.h"
#include "run/App.h"
#include "view/screens/booking/MarkMonth.h"
#include "view/screens/booking/Rooms.h"

namespace app::booking {

void registerBookingScreens(eng::SceneManager& scenes, App& app) {
  app.booking->views = std::make_shared<BookingViews>();
  App* a = &app;
  scenes.add("rooms", [a] { return std::make_unique<Rooms>(*a); });
}

}  // namespace app::booking
