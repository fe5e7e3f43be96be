#pragma once
// The day view: one button per room, lit while the day has a booking there;
// a room opens its day schedule.
#include <functional>
#include <set>

#include "engine/anim/Tweens.h"
#include "main/Dates.h"
#include "view/screens/booking/Window.h"

namespace app::booking {

class Day : public Window {
 public:
  using Done = std::function<void(const DateTriple& date)>;
  Day(App& app, DateTriple date, Done done);

  // Removes the view and reports the date.
  void remove();
  // Opens the room's schedule; on its close the room's look follows ORDERS.
  void openRoom(int room);
  // Rooms 1..5 that the day's bookings name.
  std::set<int> litRooms() const;

 private:
  void roomClosed(int room);
  DateTriple date_;
  Done done_;
  std::vector<eng::TweenHandle> bumps_;
};

}  // namespace app::booking
