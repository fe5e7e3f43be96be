/*
 * Shows a two-picture button whose action waits for the press fade. handleTap takes the focus and
 * fades the pressed picture in over 100 ms; the end of that fade calls released, which runs the
 * action and, if the button still exists, gives the focus back and fades out over 50 ms.
 */
#include "view/ui/button/ImgButton.h"

#include "engine/host/Runtime.h"
#include "run/App.h"
#include "view/ui/UiKit.h"
#include "view/ui/text/Text.h"

namespace app {
namespace {

std::unique_ptr<eng::Picture> face(const App& app, const std::string& path, double factor) {
  // The style's path is joined directly to "data", so it must bring its own leading slash.
  auto pic = uikit::pictureOrBlank(app, "data" + path);
  // An empty picture stands in when even the blank is missing, so img_0 and img_1 always have an
  // object to refer to.
  if (!pic) pic = std::make_unique<eng::Picture>(nullptr);
  pic->xScale = pic->yScale = factor;
  return pic;
}

}  // namespace

ImgButton::ImgButton(App& app, const ImageButtonStyle& style, Action action, Value param, double factor)
    : app_(app), func_(std::move(action)), param_(std::move(param)) {
  img0_ = &insert(face(app, style.normal, factor), "img_0");
  img1_ = &insert(face(app, style.over, factor), "img_1");
  img1_->alpha = 0;
  if (!style.label.empty()) {
    label_ =
        &insert(std::make_unique<Text>(app, style.label, style.width, "buttonText", HAlign::Center), "label");
    // The picture's width is multiplied by the factor here: 100 at 1.2 is 120, so a label 80 wide
    // starts at x = 20.
    label_->x = (img0_->width() * factor - label_->width()) / 2;
    label_->y = (img0_->height() * factor - label_->height()) / 2;
  }
  onTap = [this](const eng::TapEvent&) { return handleTap(); };
}

bool ImgButton::handleTap() {
  if (pressed_) return true;  // one action per press
  pressed_ = true;
  app_.rt.stage.setFocus(this);
  eng::TweenSpec in;
  in.set(eng::Prop::Alpha, 1);
  in.time = 100;
  in.onComplete = [this] { released(); };
  fade_ = app_.rt.tweens.to(*img1_, in);
  return true;
}

void ImgButton::released() {
  pressed_ = false;
  // The action may take this button away (a screen change).
  eng::Weak<ImgButton> self(this);
  if (func_) func_(param_);
  if (!self) return;
  if (app_.rt.stage.focus() == this) app_.rt.stage.setFocus(nullptr);
  eng::TweenSpec out;
  out.set(eng::Prop::Alpha, 0);
  out.time = 50;
  fade_ = app_.rt.tweens.to(*img1_, out);
}

}  // namespace app
