#pragma once
// The seat map: the plan with a mark on each of the 49 seats, free in its
// zone's colour or booked; a seat opens its booking form.
#include <functional>
#include <map>
#include <vector>

#include "engine/anim/Tweens.h"
#include "main/Dates.h"
#include "model/booking/Orders.h"
#include "view/screens/booking/Window.h"

namespace app::booking {

struct Seat;

class PlacePic : public Window {
 public:
  using Done = std::function<void(int room)>;
  PlacePic(App& app, DateTriple date, int room, Done done);

  void remove();
  // A tap on the seat's mark.
  void tapSeat(int number);
  // The booking a seat shows as booked, or null.
  OrderPtr bookingOf(int number) const;
  // The plan picture with its seat marks ("seat" + number).
  eng::Group& plan() const { return *plan_; }

 private:
  void result(const OrderPtr& order, const std::string& action, bool isNew);
  void look(int number, const OrderPtr& order);
  void bump(int number);
  DateTriple date_;
  int room_;
  Done done_;
  std::map<int, OrderPtr> booked_;
  eng::Group* plan_ = nullptr;
  std::vector<eng::TweenHandle> bumps_;
};

}  // namespace app::booking
