#include "view/screens/booking/BookingScreens.h"

#include <memory>

#include "engine/scene/SceneManager.h"
#include "run/App.h"
#include "view/screens/booking/MarkMonth.h"
#include "view/screens/booking/Rooms.h"

namespace app::booking {

void registerBookingScreens(eng::SceneManager& scenes, App& app) {
  app.booking->views = std::make_shared<BookingViews>();
  auto views = app.booking->views;
  App* a = &app;
  scenes.add("rooms", [a, views] { return std::make_unique<Rooms>(*a, *views); });
}

}  // namespace app::booking
