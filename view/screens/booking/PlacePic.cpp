/*
 * Shows a floor plan with a tappable mark for each seat and opens a booking form for the tapped
 * one. booked_ maps a seat number to its record, and look() keeps that map and the mark's "booked"
 * circle in step. A tap reuses the seat's record or makes a new one, and the form's report comes
 * back to result(), which writes to the store and updates the mark. The plan and its marks must be
 * built before the day's orders are applied.
 */
#include "view/screens/booking/PlacePic.h"

#include <algorithm>

#include "engine/host/Runtime.h"
#include "model/booking/Vocabulary.h"
#include "run/App.h"
#include "view/screens/booking/PosunaOrder.h"
#include "view/ui/content/Pic.h"
#include "view/ui/text/Text.h"

namespace app::booking {

namespace {
// Seat coordinates are in these plan units; the whole group is scaled afterwards, so marks and
// picture shrink together.
constexpr double kPlanW = 1280, kPlanH = 960, kMark = 60;
}

PlacePic::PlacePic(App& app, DateTriple date, int room, Done done)
    : Window(app, "PlacePic"), date_(date), room_(room), done_(std::move(done)) {
  double W = L.getScreenW(), H = L.getScreenH(), cw = L.getContentW();
  band(100, "roomsHeaderBg");
  title("POSUNA", 100);
  backButton(10, 10, W / 5 - 20, 80, eng::live(this, [](PlacePic& s, const Value&) { s.remove(); }));

  auto& plan = insert(std::make_unique<eng::Group>(), "plan");
  plan_ = &plan;
  plan.insert(std::make_unique<Pic>(app_, "data/img/plan.jpg", kPlanW, kPlanH), "pic");
  for (const auto& seat : POSUNA_places()) {
    auto& m = plan.insert(std::make_unique<eng::Group>(), "seat" + std::to_string(seat.number));
    m.x = seat.x;
    m.y = seat.y;
    auto& free = m.insert(std::make_unique<eng::Circle>(kMark / 2), "free");
    free.fill = themePaint(app_, seat.colorId);
    auto& taken = m.insert(std::make_unique<eng::Circle>(kMark / 2), "booked");
    taken.fill = themePaint(app_, "zoneZColor");
    // Lies hidden with the free circle until look() shows it for a booked seat.
    taken.isVisible = false;
    auto& label = m.insert(std::make_unique<Text>(app_, seat.label, std::nullopt, "pointDigit"), "label");
    // A word longer than a number ("VIP") shrinks to stay on its mark.
    double fit = label.width() > 0.7 * kMark ? 0.55 * kMark / label.width() : 1;
    label.xScale = label.yScale = fit;
    label.x = -fit * label.width() / 2;
    label.y = -fit * label.height() / 2 + 2;
    int number = seat.number;
    // Both circles get the handler, so the seat answers whether or not its booked circle is
    // showing.
    free.onTap = taken.onTap = eng::live(this, [number](PlacePic& s, const eng::TapEvent&) {
      s.tapSeat(number);
      return true;
    });
  }
  // Fitted into the area below the header, never enlarged.
  double k = std::min({1.0, cw / kPlanW, 0.95 * (H - 100) / kPlanH});
  plan.xScale = plan.yScale = k;
  plan.x = (W - kPlanW * k) / 2;
  plan.y = 100 + (H - 100 - kPlanH * k) / 2;

  // Records with hours set are left out, as are those whose seat number is unknown.
  if (app_.booking->ORDERS)
    for (const auto& o : app_.booking->ORDERS->getDayOrders(date_))
      if (o->place[0] == room_ && !o->hours && seatAt(o->place[1])) look(o->place[1], o);
}

OrderPtr PlacePic::bookingOf(int number) const {
  auto it = booked_.find(number);
  return it == booked_.end() ? nullptr : it->second;
}

// A null order frees the seat.
void PlacePic::look(int number, const OrderPtr& order) {
  if (order)
    booked_[number] = order;
  else
    booked_.erase(number);
  if (auto* m = dynamic_cast<eng::Group*>(plan_->find("seat" + std::to_string(number))))
    if (auto* b = m->find("booked")) b->isVisible = static_cast<bool>(order);
}

void PlacePic::bump(int number) {
  auto* m = plan_->find("seat" + std::to_string(number));
  if (!m) return;
  eng::TweenSpec spec;
  spec.set(eng::Prop::XScale, 1.2).set(eng::Prop::YScale, 1.2);
  spec.time = 300;
  bumps_.push_back(app_.rt.tweens.from(*m, std::move(spec)));
}

void PlacePic::tapSeat(int number) {
  const Seat* seat = seatAt(number);
  // result() dereferences ORDERS without a check and relies on this guard, since the form is
  // opened only from here.
  if (!seat || !app_.booking->ORDERS) return;
  OrderPtr order = bookingOf(number);
  // Taken before the record is created, as order is non-null afterwards in either case.
  bool isNew = !order;
  if (isNew) {
    order = std::make_shared<BookingOrder>();
    order->date = date_;
    order->id = app_.booking->ORDERS->newId(date_);
    order->time = {0, 0};
    order->event = 1;
    order->place = {room_, number};
    // The seat shows as booked while the form is open, although the record is not in the store
    // yet.
    look(number, order);
  }
  openWindow<PosunaOrder>(host(), app_, order, eng::live(this, &PlacePic::result), isNew, *seat);
}

void PlacePic::result(const OrderPtr& order, const std::string& action, bool isNew) {
  auto& store = *app_.booking->ORDERS;
  int number = order->place[1];
  bool saved = true;
  if (action == "delete") {
    // The seat is freed on screen even if the store then refuses; the user gets the notice below.
    look(number, nullptr);
    saved = store.updateOrder(order, true);
    bump(number);
  } else if (action == "save") {
    // The open form's "save" carries no flag: a new seat booking waits for "<".
    saved = isNew ? store.addNewOrder(order) : store.updateOrder(order);
  } else if (action.empty()) {
    // The back button passes the real flag, so this is where a new record is added.
    saved = isNew ? store.addNewOrder(order) : store.updateOrder(order);
    look(number, order);
    bump(number);
  }
  if (!saved && app_.Inf) app_.Inf->say(kBookingNotSaved, "critic");
}

void PlacePic::remove() {
  // Copied before close(), so the report does not depend on this window's members.
  auto done = done_;
  int room = room_;
  close();
  if (done) done(room);
}

}  // namespace app::booking
