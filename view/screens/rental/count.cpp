#include "view/screens/rental/count.h"

#include "run/App.h"
#include "run/Navigation.h"
#include "view/screens/rental/LayerOrderMath.h"

namespace app::rental {

void CountScreen::create(eng::Group&, const nlohmann::json&) {
  App* a = &app_;
  // Weak: the calculator calls back also after it has gone (its close), and the
  // screen must still be left then.
  auto holder = std::make_shared<eng::Weak<LayerOrderMath>>();
  auto& win = openLayer<LayerOrderMath>(app_, rental_, nullptr, [a, holder](std::shared_ptr<RentalOrder>) {
    if (auto* w = holder->get()) w->remove(false, true);
    gotoScreen(*a, "lobby");
  });
  *holder = &win;
  win_ = &win;
}

void CountScreen::destroy() {
  // The calculator lies above every scene; it goes with the screen that opened it.
  if (auto* w = win_.get()) w->dismiss();
}

}  // namespace app::rental
