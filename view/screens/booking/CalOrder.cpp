#include "view/screens/booking/CalOrder.h"

#include "model/booking/BookingMail.h"
#include "model/booking/Vocabulary.h"
#include "run/App.h"
#include "view/ui/cont/Stepper.h"
#include "view/ui/text/Text.h"

namespace app::booking {

namespace {
// An event number with no kind falls back to the first kind, so the list must not be empty.
const EventKind& kindOf(int event) { return eventAt(event) ? *eventAt(event) : events().front(); }
}  // namespace

CalOrder::CalOrder(App& app, OrderPtr order, Done done, bool isNew)
    : OrderForm(app, "CalOrder", std::move(order), std::move(done), isNew, nullptr) {
  const EventKind& ev = kindOf(order_->event);
  double W = L.getScreenW();
  // Black at full alpha: the time is what the guest checks, and the band
  // under it is half transparent.
  auto& t = insert(std::make_unique<Text>(app_, roomTimeText(*order_), std::nullopt, "calOrderHeaderSmall",
                                          HAlign::Left, "black"),
                   "time");
  t.x = W - 40 - t.width();
  t.y = (100 - t.height()) / 2;
  // The title has the band between the back button and the time to itself.
  const double titleX = W / 5;
  build(ev.colorId, 0.5, ev.name, {"Х", ">>", "@"}, titleX, t.x - 20 - titleX);
  moveToFront(&t);
}

double CalOrder::middleRows(double x, double y, double w) {
  Value labels = Value::array();
  for (const auto& e : events()) labels.push_back(e.name);
  StepperStyle style;
  style.counterText = "eventStepperText";  // the longest kind takes three lines
  auto& st = insert(std::make_unique<StepperObjects>(app_, w, 80, order_->event, labels,
                                                     eng::live(this, &CalOrder::eventChanged), style),
                    "eventStepper");
  st.x = x;
  st.y = y;
  control(st);
  return y + 80 + 20;
}

void CalOrder::eventChanged(int index) {
  if (!eventAt(index)) return;
  // The kind reaches the record at once, whatever closes the form.
  order_->event = index;
  const EventKind& ev = kindOf(index);
  header(ev.colorId, 0.5, ev.name);
}

}  // namespace app::booking
