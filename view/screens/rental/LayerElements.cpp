/*
 * Shows one set of an order: a header with the stack and piece totals, a scrolling list with one
 * row per item, and a bar whose single button removes the layer. The set is looked up by index in
 * the shared order, so closing hands back the order's own set and not a copy.
 */
#include "view/screens/rental/LayerElements.h"

#include "model/rental/State.h"
#include "engine/core/Lifetime.h"
#include "view/ui/UiKit.h"
#include "view/ui/button/Button2.h"
#include "view/ui/cont/ScrollBox.h"
#include "view/ui/panel/TextBar.h"

namespace app::rental {

// With hCount 2, wCount 3 and item counts of 4 and 8 the text is "6 ( 2x3 ) стак, 12 элем.".
std::string LayerElements::headerText(const RentalSet& s) {
  long long pieces = 0;
  for (const auto& e : s.items) pieces += e.count;
  return std::to_string(s.hCount * s.wCount) + " ( " + std::to_string(s.hCount) + "x" +
         std::to_string(s.wCount) + " ) стак, " + std::to_string(pieces) + " элем.";
}

LayerElements::LayerElements(App& app, State& rental, std::shared_ptr<RentalOrder> order, size_t setIndex,
                             std::function<void(RentalSet&)> onClose)
    : RentalLayer(app, "LayerElements", nullptr) {
  if (onClose)
    onClose_ = [order, setIndex, onClose] {
      // The order may hold fewer sets by the time the layer closes, so the index is checked again.
      if (setIndex < order->sets.size()) onClose(order->sets[setIndex]);
    };
  const Layout L = uikit::layoutOf(app);
  makeBg(app, *this, boxW, boxH, "white", 1);
  // at() throws on an index past the last set, so the caller must name an existing one.
  RentalSet& set = order->sets.at(setIndex);
  header_ = &insert(
      std::make_unique<TextBar>(app, boxW, 150, Value(headerText(set)), "mainHeaderWhite", "mainHeaderBgColor"),
      "header");
  list_ = &insert(std::make_unique<ScrollBox>(app, boxW, boxH - 150 - buttomBottomH), "list");
  list_->y = 150;
  for (size_t i = 0; i < set.items.size(); ++i) {
    auto& e = set.items[i];
    e.recId = "rec" + std::to_string(i + 1);
    list_->add(elementRow(app, rental, e, L.getContentW(), nullptr), *e.recId, true, 20);
  }
  list_->ok();
  bottomBar(
      app, *this,
      {{"Назад", 1, "backBtn2", eng::live(this, [](LayerElements& l, const Value&) { l.remove(); }), "bBack"}});
}

}  // namespace app::rental
