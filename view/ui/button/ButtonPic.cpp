/*
 * Draws a picture button and runs its press in two halves. handleTap shows the active background,
 * fades in the tinted picture and shrinks the button; the end of that fade calls processTap, which
 * runs the action and then animates everything back. pressed_ links the halves and blocks further
 * taps in between, while restX_ and restY_ keep the position to return to.
 */
#include "view/ui/button/ButtonPic.h"

#include "engine/anim/Easing.h"
#include "engine/host/Runtime.h"
#include "run/App.h"
#include "view/ui/UiKit.h"

namespace app {

ButtonPic::ButtonPic(App& app, const std::string& sid, double width, double height, Action action, Value p)
    : func(std::move(action)), param(std::move(p)), style(app.theme.getPicButton(sid)), app_(app), w_(width),
      h_(height > 0 ? height : width) {
  auto face = [&](const std::string& gradId) {
    auto r = std::make_unique<eng::Rect>(w_, h_, style.round);
    r->fill = uikit::gradientPaint(app, gradId);
    return r;
  };
  bg_ = &insert(face(style.bgColor), "bg");
  bg_->alpha = style.bgAlpha;
  bgActive_ = &insert(face(style.bgColorOver), "bgActive");
  bgActive_->isVisible = false;
  img1_ = &insert(std::make_unique<Pic>(app, style.image, w_, h_, 40), "img_1");
  img1_->setColor(style.colorNormal);
  // Same picture and size as img_1, so fading it in changes the tint without moving the image.
  img2_ = &insert(std::make_unique<Pic>(app, style.image, w_, h_, 40), "img_2");
  img2_->setColor(style.colorOver);
  img2_->alpha = 0;
  onTap = [this](const eng::TapEvent&) { return handleTap(); };
}

bool ButtonPic::handleTap() {
  if (pressed_) return true;  // one action per press
  pressed_ = true;
  app_.rt.stage.setFocus(this);
  bgActive_->isVisible = true;
  // Pressed again while still springing back: the place it springs back to stays.
  if (!press_.active()) {
    restX_ = x;
    restY_ = y;
  }

  eng::TweenSpec fade;
  fade.set(eng::Prop::Alpha, 1);
  fade.time = 150;
  fade.easing = eng::easing::outCubic;
  fade.onComplete = [this] { processTap(); };
  fade_ = app_.rt.tweens.to(*img2_, fade);

  // Shrink about the centre, not the top-left corner.
  const double s = style.pressScale;
  eng::TweenSpec press;
  press.set(eng::Prop::XScale, s).set(eng::Prop::YScale, s);
  // Half of the lost size is added to the position: at rest x 50, width 100 and scale 0.9, x goes
  // to 55.
  press.set(eng::Prop::X, restX_ + w_ * (1 - s) / 2).set(eng::Prop::Y, restY_ + h_ * (1 - s) / 2);
  press.time = 150;
  press.easing = eng::easing::outCubic;
  press_ = app_.rt.tweens.to(*this, press);
  markDirty();
  return true;
}

void ButtonPic::processTap() {
  // The method is public, so a call without an open press must do nothing; clearing the flag
  // before the action also keeps one press from running it twice.
  if (!pressed_) return;
  pressed_ = false;
  // The action may take this button away (a screen change).
  eng::Weak<ButtonPic> self(this);
  if (func) func(param);

  if (!self) return;
  if (app_.rt.stage.focus() == this) app_.rt.stage.setFocus(nullptr);

  eng::TweenSpec fade;
  fade.set(eng::Prop::Alpha, 0);
  fade.time = 300;
  fade.easing = eng::easing::outCubic;
  fade_ = app_.rt.tweens.to(*img2_, fade);

  eng::TweenSpec back;
  back.set(eng::Prop::XScale, 1).set(eng::Prop::YScale, 1);
  back.set(eng::Prop::X, restX_).set(eng::Prop::Y, restY_);
  back.time = 150;
  back.easing = eng::easing::outCubic;
  press_ = app_.rt.tweens.to(*this, back);
  bgActive_->isVisible = false;
  markDirty();
}

// Uses the button's own size: width 100 at factor 0.8 gives x = 10, at 1.2 it gives -10, so the
// picture overhangs evenly.
void ButtonPic::scale(double factor) {
  for (Pic* p : {img1_, img2_}) {
    p->xScale = p->yScale = factor;
    p->x = (w_ - w_ * factor) / 2;
    p->y = (h_ - h_ * factor) / 2;
  }
  markDirty();
}

void ButtonPic::setFunction(Action action) { func = std::move(action); }

}  // namespace app
