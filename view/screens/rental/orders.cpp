/*
 * Lists the stored orders and opens the calculator on the one tapped. The orders are read once
 * into shared pointers, which the rows refer to weakly and the calculator receives directly. When
 * the calculator calls back, only the matching row is rewritten; updateList instead changes the
 * store and lays all rows again.
 */
#include "view/screens/rental/orders.h"

#include "run/App.h"
#include "run/Navigation.h"
#include "model/rental/State.h"
#include "model/rental/StatusLine.h"
#include "view/screens/rental/LayerOrderMath.h"
#include "view/screens/rental/RentalKit.h"
#include "engine/core/Lifetime.h"
#include "view/ui/UiKit.h"
#include "view/ui/cont/ScrollBox.h"
#include "view/ui/panel/HeaderSplit.h"

namespace app::rental {

std::string Orders::leftText(const RentalOrder& o, const DateTriple& today) {
  return o.info.name + " ~\n" + statusOf(o.info.status).text + "\n" +
         statusLine(o.info.status, o.info.startDate, o.info.endDate, today);
}

std::string Orders::rightText(const RentalOrder& o) {
  return std::to_string(o.info.days) + " дн\n" + std::to_string(o.square) + " м²\n" +
         std::to_string(o.elementsCount) + " эл";
}

void Orders::create(eng::Group& view, const nlohmann::json&) {
  const Layout L = uikit::layoutOf(app_);
  for (auto& o : rental_.RENTAL_ORDERS().readOrders())
    orders_.push_back(std::make_shared<RentalOrder>(std::move(o)));
  auto& scroll =
      view.insert(std::make_unique<ScrollBox>(app_, L.getScreenW(), L.getScreenH() - buttomBottomH), "list");
  scroll_ = &scroll;
  layRows();
  App* a = &app_;
  bottomBar(app_, view, {{"<", 1, "backBtn", [a](const Value&) { gotoScreen(*a, "lobby"); }, "bBack"}});
}

// The calculator is a layer of its own, so it has to be dismissed when this screen goes. dismiss
// also keeps it from calling back.
void Orders::destroy() {
  if (auto* c = calc_.get()) c->dismiss();
}

void Orders::layRows() {
  auto* scroll = scroll_.get();
  if (!scroll) return;
  const Layout L = uikit::layoutOf(app_);
  // The day is read once, so all rows of one pass are worked out against the same date.
  const DateTriple now = today();
  // Rows run backwards through orders_, so the order read last stands at the top.
  for (auto it = orders_.rbegin(); it != orders_.rend(); ++it) {
    const auto& o = *it;
    auto row = std::make_unique<HeaderSplit>(app_, L.getScreenW(), 300, Value(leftText(*o, now)),
                                             Value(rightText(*o)), "headerSmallDigitText2",
                                             "headerDigitText2", statusOf(o->info.status).colorId);
    // The row's handler does not keep the order alive; a tap after the order has gone does
    // nothing.
    std::weak_ptr<RentalOrder> weak = o;
    row->bg().onTap = eng::live(this, [weak](Orders& s, const eng::TapEvent&) {
      if (auto o = weak.lock()) s.open(o);
      return true;
    });
    scroll->add(std::move(row), "order_" + o->id, false, 1);
  }
  scroll->ok();
}

void Orders::open(const std::shared_ptr<RentalOrder>& order) {
  // Weak: the calculator calls back also after it has gone (its close).
  auto holder = std::make_shared<eng::Weak<LayerOrderMath>>();
  // The callback has to exist before the layer it refers to. It therefore shares the holder, which
  // is filled once openLayer has returned.
  auto& calc = openLayer<LayerOrderMath>(app_, rental_, order,
                                         eng::live(this, [holder](Orders& s, std::shared_ptr<RentalOrder> o) {
                                           // A calculator still open (a save in the order layer) goes
                                           // silently.
                                           if (auto* c = holder->get()) c->remove(false, true);
                                           s.rewrite(o);
                                         }));
  *holder = &calc;
  // Kept so that destroy can reach the calculator.
  calc_ = &calc;
}

void Orders::rewrite(const std::shared_ptr<RentalOrder>& order) {
  auto* scroll = scroll_.get();
  if (!scroll) return;
  // The row id must be built just as in layRows. If no such row is found, nothing is redrawn.
  if (auto* row = dynamic_cast<HeaderSplit*>(scroll->getById("order_" + order->id))) {
    row->setText(Value(leftText(*order, today())), Value(rightText(*order)));
    row->setBgColor(statusOf(order->info.status).colorId);
  }
}

void Orders::updateList(const std::shared_ptr<RentalOrder>& order, const std::string& action) {
  auto it = std::find_if(orders_.begin(), orders_.end(), [&](const auto& o) { return o->id == order->id; });
  auto& store = rental_.RENTAL_ORDERS();
  // "del" removes the order from the list and the store; any other action counts as a save.
  if (action == "del") {
    if (it != orders_.end()) orders_.erase(it);
    store.remove(order->id);
  } else {
    if (it != orders_.end()) *it = order;
    store.saveOrder(*order);
  }
  auto* scroll = scroll_.get();
  if (!scroll) return;
  // The position is read before clear empties the list and is set again once the rows are back, so
  // the user stays at the same place.
  const double pos = scroll->getPosition();
  scroll->clear();
  layRows();
  scroll->scrollTo(pos, 0);
}

}  // namespace app::rental
