/*
 * Supplies the shared row layout, the screen-changing action and the close sequence of the rental
 * layers. A close runs beforeClose first, then the fade, then the stored callback unless it has
 * been silenced.
 */
#include "view/screens/rental/RentalKit.h"

#include "model/rental/State.h"
#include "run/Navigation.h"
#include "view/ui/UiKit.h"
#include "view/ui/button/Button.h"
#include "view/ui/button/Button2.h"

namespace app::rental {

Action goTo(App& app, const std::string& id) {
  App* a = &app;
  return [a, id](const Value&) { gotoScreen(*a, id); };
}

void centreColumn(const Layout& L, const std::vector<eng::DisplayObject*>& rows, double rowH) {
  const double gap = 10;
  // Three rows of 100 take 3 * 100 + 2 * 10 = 320. The empty case is split off because size() - 1
  // is unsigned and would wrap to a huge number.
  const double total =
      rows.empty() ? 0 : static_cast<double>(rows.size()) * rowH + static_cast<double>(rows.size() - 1) * gap;
  double y = (L.getScreenH() - buttomBottomH - total) / 2;
  for (auto* r : rows) {
    r->x = L.getContentX();
    r->y = y;
    y += rowH + gap;
  }
}

std::unique_ptr<Button2> elementRow(App& app, State& rental, const ItemEntry& e, double width,
                                    Action action) {
  return std::make_unique<Button2>(app, Value(elementName(rental.LESA(), e.id)), Value(e.count), width, 160,
                                   "buttonListSmall", std::move(action), Value(e.id));
}

RentalLayer::RentalLayer(App& app, std::string kind, std::function<void()> onClose)
    : ModalLayer(app, std::move(kind)), onClose_(std::move(onClose)) {}

void RentalLayer::remove(bool immediate, bool silent) {
  if (isClosing()) return;
  beforeClose();
  auto cb = silent ? nullptr : onClose_;
  // The flag is shared with the closure and read only when the close ends, so a dismiss during the
  // fade still stops a callback that was already handed over.
  close(immediate ? 0 : kRentalFadeOut, [cb, silenced = silenced_] {
    if (cb && !*silenced) cb();
  });
}

void RentalLayer::dismiss() {
  *silenced_ = true;
  if (!isClosing()) {
    remove(true, true);
  } else {
    // Fading already: it must not outlive its opener either.
    isVisible = false;
  }
}

}  // namespace app::rental
