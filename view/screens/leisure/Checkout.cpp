#include "view/screens/leisure/Checkout.h"

#include "main/Layout.h"
#include "view/ui/UiKit.h"
#include "view/ui/button/Button.h"
#include "view/ui/layer/BlackBox.h"

namespace app {

Checkout::Checkout(App& app, Value, double bgAlpha, const std::string& gradId, bool closeAtOnce)
    : ModalLayer(app, "Checkout"), atOnce_(closeAtOnce) {
  app.console("@ Checkout");
  const auto L = uikit::layoutOf(app);
  insert(std::make_unique<BlackBox>(app, bgAlpha, gradId), "shade");
  eng::Weak<Checkout> self(this);
  auto close = [self](const Value&) {
    if (auto* c = self.get()) c->closeBox();
  };
  book_ = &insert(std::make_unique<Button>(app, Value("Забронировать"), L.getContentW(), 95, "bottomButtonCheck",
                                           [self, a = &app](const Value&) {
                                             a->console("@ doCheckout");
                                             if (auto* c = self.get()) c->closeBox();
                                           }),
                  "bBook");
  book_->x = L.getContentX();
  book_->disable();
  auto& back = insert(std::make_unique<Button>(app, Value("<"), 100, 95, "bottomButtonActive", close), "bBack");
  back.x = 30;
  back.y = _H - 30 - 95;
}

void Checkout::save() { app_.console("SAVE"); }

void Checkout::closeBox() {
  if (isClosing()) return;
  eng::Weak<Checkout> self(this);
  // Just before its removal: the save, and no touch focus left on it.
  close(
      atOnce_ ? 0 : 500,
      [self] {
        if (auto* c = self.get()) {
          c->save();
          c->app_.rt.stage.setFocus(nullptr);
        }
      },
      true);
}

}  // namespace app
