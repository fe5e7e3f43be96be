/*
 * Registers the rooms scene with a factory that builds a new Rooms on each call, over one
 * BookingViews shared through the captured pointer.
 */
#include "view/screens/booking/BookingScreens.h"

#include <memory>

#include "engine/scene/SceneManager.h"
#include "main/App.h"
#include "view/screens/booking/MarkMonth.h"
#include "view/screens/booking/Rooms.h"

namespace app::booking {

void registerBookingScreens(eng::SceneManager& scenes, App& app) {
  auto views = std::make_shared<BookingViews>();
  app.keep.push_back(views);
  App* a = &app;
  scenes.add("rooms", [a, views] { return std::make_unique<Rooms>(*a, *views); });
}

}  // namespace app::booking
