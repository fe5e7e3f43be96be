/*
 * Carries a seat booking's start time between the order and two number fields: topRows fills the
 * hour and minute fields from the order, and takeOwnFields reads them back into it.
 */
#include "view/screens/booking/PosunaOrder.h"

#include "main/Dates.h"
#include "main/Money.h"
#include "main/Narrow.h"
#include "model/booking/Vocabulary.h"

namespace app::booking {

PosunaOrder::PosunaOrder(App& app, OrderPtr order, Done done, bool isNew, const Seat& seat)
    : OrderForm(app, "PosunaOrder", std::move(order), std::move(done), isNew, &seat) {
  build(seat.colorId, 1, seat.zone + " " + seat.label, {"Х", "@"});
}

double PosunaOrder::topRows(double x, double y, double w) {
  double half = w / 2 - 3;
  const BookingOrder& o = *order_;
  // A stored 0 leaves its field empty, so midnight shows no digits.
  auto& hh = field("ЧЧ", o.time[0] > 0 ? toTen(o.time[0]) : "", half, "number", "right", "hhField");
  auto& mm = field("ММ", o.time[1] > 0 ? toTen(o.time[1]) : "", half, "number", "left", "mmField");
  hh.x = x;
  mm.x = x + half + 6;
  hh.y = mm.y = y;
  hh_ = &hh;
  mm_ = &mm;
  // An hour typed alone means its full hour.
  eng::Weak<eng::NativeField> m = &mm;
  // The field's own listener is kept and called first, so this rule adds to it.
  auto began = hh.listener;
  hh.listener = [began, m](const eng::FieldEvent& e) {
    if (began) began(e);
    if ((e.phase == eng::FieldEvent::Phase::Ended || e.phase == eng::FieldEvent::Phase::Submitted) &&
        m.get() && m.get()->text().empty())
      m.get()->setText("00");
  };
  return y + 80 + 20;
}

void PosunaOrder::takeOwnFields() {
  // A field that is gone, or a number that does not fit an int, counts as 0.
  auto num = [](const eng::Weak<eng::NativeField>& f) {
    return f.get() ? narrow<int>(onlyNumbers(f.get()->text())).value_or(0) : 0;
  };
  order_->time = {num(hh_), num(mm_)};
}

}  // namespace app::booking
