/*
 * Edits the name and price of one element in place and passes that element to the callback. The
 * layer holds a reference, not a copy, so the element must outlive both the layer and the
 * callback.
 */
#include "view/screens/rental/LayerTextEdit.h"

#include "engine/host/Runtime.h"
#include "engine/core/Lifetime.h"
#include "view/ui/UiKit.h"
#include "view/ui/button/Button.h"
#include "view/ui/text/TextField.h"

namespace app::rental {

LayerTextEdit::LayerTextEdit(App& app, State&, RentalElement& element, double alpha,
                             const std::string& colorId, std::function<void(RentalElement&)> onDone)
    : ModalLayer(app, "LayerTextEdit"), element_(element), onDone_(std::move(onDone)) {
  const Layout L = uikit::layoutOf(app);
  makeBg(app, *this, boxW, boxH, colorId, alpha);
  const double x = L.getContentX(), w = L.getContentW();
  // Both fields are held through weak handles, which is why ok checks each pointer before reading
  // it.
  auto& name = TextField(app, Value(element.name), w, 100, 70, "Название", {.align = "left", .owner = this});
  name.x = x;
  name.y = 100;
  auto& price = TextField(app, element.price, w, 100, 70, "Цена",
                          {.inputType = "number", .align = "left", .owner = this});
  price.x = x;
  price.y = name.y + 100 + 30;
  name_ = &name;
  price_ = &price;
  auto& bOk = insert(std::make_unique<Button>(app, Value("OK"), w, 150, "buttonCount",
                                              eng::live(this, [](LayerTextEdit& l, const Value&) { l.ok(); })),
                     "bOk");
  bOk.x = x;
  bOk.y = price.y + 100 + 60;
}

void LayerTextEdit::ok() {
  if (isClosing()) return;
  auto* name = name_.get();
  auto* price = price_.get();
  // The name is taken without a check, so an empty one is stored too.
  if (name) element_.name = name->text();
  if (price) {
    const std::string typed = price->text();
    // The check only decides whether the text is accepted; the parsed number is not used. A
    // rejected price does not keep the layer open.
    if (parseNumber(typed))
      element_.price = typed;  // kept as the text typed
    else if (app_.Inf)
      app_.Inf->say("Цена не изменена: введите число", "critic");
  }
  // The fields are hidden and the keyboard focus is dropped before the layer closes, so neither
  // depends on the close to go away.
  for (auto* f : {name, price})
    if (f) f->isVisible = false;
  app_.rt.native.keyboard().setFocus(nullptr);
  auto cb = onDone_;
  // A pointer to the element is captured instead of the layer, as the callback may run when the
  // layer's members are gone.
  RentalElement* e = &element_;
  close(0, [cb, e] {
    if (cb) cb(*e);
  });
}

}  // namespace app::rental
