/*
 * Builds the lock and checks what is typed against the code. The OK button leads to submit(),
 * which goes on to remove() only when the code matches and a callback exists; remove() drops the
 * field and lets the fade end in the callback.
 */
#include "view/ui/layer/BlockBox.h"

#include "engine/host/Runtime.h"
#include "run/App.h"
#include "main/Layout.h"
#include "view/ui/UiKit.h"
#include "view/ui/button/Button.h"
#include "view/ui/text/TextField.h"

namespace app {

BlockBox::BlockBox(App& app, double alpha, std::string code, std::function<void()> onUnlock)
    : ModalLayer(app, "BlockBox"), code_(std::move(code)), onUnlock_(std::move(onUnlock)) {
  const Layout l = uikit::layoutOf(app);
  const double w = l.getContentW();
  bg_ = &makeBg(app, *this, boxW, boxH, "white", alpha);
  subBg_ = &insert(std::make_unique<eng::Rect>(w, 2 * buttomBottomH + 20), "subBg");
  subBg_->alpha = 0.01;
  uikit::makeFoo(*subBg_);
  cont_ = &insert(std::make_unique<eng::Group>(), "cont");

  eng::NativeField& f = TextField(app, Value(""), w, buttomBottomH, 100, "Код",
                                  {.inputType = "default", .align = "center", .owner = this});
  field_ = &f;
  submit_ =
      &cont_->insert(std::make_unique<Button>(app, Value("OK"), w, buttomBottomH, "navibarButton",
                                              eng::live(this, [](BlockBox& b, const Value&) { b.submit(); })),
                     "submitBtn");

  // The pair's middle at a quarter of the screen height.
  place(boxH / 4 - (2 * buttomBottomH + 20) / 2);
  app.rt.native.keyboard().setFocus(&f);
  fadeIn();
}

void BlockBox::place(double top) {
  const double x = (boxW - submit_->buttonWidth()) / 2;
  // The field is held weakly and may already be gone; the button and the blocker are still placed.
  if (auto* f = field_.get()) {
    f->x = x;
    f->y = top;
  }
  submit_->x = x;
  submit_->y = top + buttomBottomH + 20;
  subBg_->x = x;
  subBg_->y = top;
}

void BlockBox::toTop() { place(0); }

void BlockBox::submit() {
  if (isClosing()) return;
  auto* f = field_.get();
  // An empty field is refused before the comparison, so an empty code_ can't be matched.
  if (!f || f->text().empty() || f->text() != code_ || !onUnlock_) return;
  remove();
}

void BlockBox::remove() {
  if (isClosing()) return;
  // The field floats above every layer: it goes with the keyboard at once.
  app_.rt.native.keyboard().setFocus(nullptr);
  if (auto* f = field_.get()) f->removeSelf();
  // The callback is captured by copy, so it doesn't depend on this layer's member when the fade
  // ends.
  close(500, [cb = onUnlock_] {
    if (cb) cb();
  });
}

}  // namespace app
