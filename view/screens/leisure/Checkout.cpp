#include "view/screens/leisure/Checkout.h"

#include "main/Layout.h"
#include "view/ui/UiKit.h"
#include "view/ui/button/Button.h"

namespace app {

Checkout::Checkout(App& app, Value, double bgAlpha, const std::string& gradId, bool closeAtOnce)
    : LeisureLayer(app, "Checkout", bgAlpha, gradId, closeAtOnce) {
  app.console("@ Checkout");
  const auto L = uikit::layoutOf(app);
  auto close = eng::live(this, [](Checkout& c, const Value&) { c.closeBox(); });
  book_ =
      &insert(std::make_unique<Button>(app, Value("Забронировать"), L.getContentW(), 95, "bottomButtonCheck",
                                       eng::live(this,
                                                 [](Checkout& c, const Value&) {
                                                   c.app_.console("@ doCheckout");
                                                   c.closeBox();
                                                 })),
              "bBook");
  book_->x = L.getContentX();
  book_->disable();
  auto& back =
      insert(std::make_unique<Button>(app, Value("<"), 100, 95, "bottomButtonActive", close), "bBack");
  back.x = 30;
  back.y = boxH - 30 - 95;
}

void Checkout::save() { app_.console("SAVE"); }

}  // namespace app
