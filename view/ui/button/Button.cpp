/*
 * Builds a button from its theme style and runs its taps. The constructor settles the size first,
 * from the arguments or else from the content width and the label's height, then stacks face,
 * flash and label in that order. A tap on the face starts the flash and runs the pre-action and
 * the action straight after, without waiting for the animation.
 */
#include "view/ui/button/Button.h"

#include "engine/anim/Easing.h"
#include "engine/host/Runtime.h"
#include "run/App.h"
#include "view/ui/UiKit.h"

namespace app {

Button::Button(App& app, const Value& label, std::optional<double> width, std::optional<double> height,
               const std::string& sid, Action action, Value p, Action pre, Value preP)
    : Button(app, label, width, height, sid, std::move(action), std::move(p), std::move(pre), std::move(preP), 0) {}

Button::Button(App& app, const Value& label, std::optional<double> width, std::optional<double> height,
               const std::string& sid, Action action, Value p, Action pre, Value preP, double columnShare)
    : func(std::move(action)),
      param(std::move(p)),
      preFunc(std::move(pre)),
      preParam(std::move(preP)),
      styleId(sid),
      style(app.theme.getRecord(sid)),
      app_(app) {
  w_ = width && *width > 0 ? *width : uikit::layoutOf(app).getContentW();
  column_ = w_ * columnShare;
  // The label wraps in what padding and column leave: width 400, hSpace 20 and a share of 0.25
  // give 400 - 40 - 100 = 260. It is made before the faces because a missing height is taken from
  // it.
  auto text = std::make_unique<Text>(app, label, w_ - 2 * style.hSpace - column_, style.font,
                                     style.isCenter ? HAlign::Center : HAlign::Left);
  h_ = height && *height > 0 ? *height : text->height() + 2 * style.vSpace;

  auto face = [&](const std::string& gradId) {
    auto r = std::make_unique<eng::Rect>(w_, h_, style.borderRound);
    r->fill = uikit::gradientPaint(app, gradId);
    r->strokeWidth = style.borderSize;
    if (style.borderSize > 0) r->stroke = eng::Paint::solid(uikit::toEng(style.borderColor));
    return r;
  };
  bg_ = &insert(face(style.normal), "bg");
  bg_->alpha = style.alphaValue;
  bgOver_ = &insert(face(style.over), "bgOver");
  bgOver_->alpha = 0;
  txt_ = &insert(std::move(text), "txt");
  placeLabel();

  bg_->onTap = [this](const eng::TapEvent&) { return handleTap(); };
}

// A centred label is centred in the part left of the column: width 400, column 100 and a label 200
// wide give x = 50.
void Button::placeLabel(double offset) {
  txt_->x = style.isCenter ? (w_ - column_ - txt_->width()) / 2 : style.hSpace;
  txt_->y = (h_ - txt_->height()) / 2 + offset;
}

void pressFlash(App& app, eng::Rect& over, double alpha, eng::TweenHandle& in, eng::TweenHandle& out) {
  eng::TweenSpec up;
  up.set(eng::Prop::Alpha, alpha);
  up.time = 100;
  in = app.rt.tweens.to(over, up);
  eng::TweenSpec down;
  down.set(eng::Prop::Alpha, 0.01);
  down.time = 100;
  // The delay equals the rise time, so the fall starts as the rise ends.
  down.delay = 100;
  out = app.rt.tweens.to(over, down);
}

bool Button::handleTap() {
  eng::Stage& stage = app_.rt.stage;
  stage.setFocus(bg_);
  if (!disabled) {
    pressFlash(app_, *bgOver_, style.alphaValue, flashIn_, flashOut_);
    // The actions may remove this button (a screen change); stop touching it then.
    eng::Weak<Button> self(this);
    if (preFunc) preFunc(preParam);
    // When the pre-action has removed the button, self is empty and the action is skipped, since
    // func and param are gone with it.
    if (self && func) func(param);
    if (!self) {
      // Goes through the local stage reference, because app_ went with the button.
      stage.setFocus(nullptr);
      return true;
    }
  }
  stage.setFocus(nullptr);
  return true;
}

void Button::label(const Value& text) {
  txt_->updateTxt(text);
  placeLabel();
}

void Button::vSpace(double offset) { placeLabel(offset); }

void Button::disable(bool keepLook) {
  disabled = true;
  inactiveLook = true;
  if (!keepLook) alpha = 0.5;
  markDirty();
}

void Button::enable(bool keepLook) {
  disabled = false;
  inactiveLook = false;
  if (!keepLook) alpha = 1;
  markDirty();
}

void Button::setActive(const std::string& gradId) {
  bg_->fill = uikit::gradientPaint(app_, gradId);
  markDirty();
}

// Replaces the parameter too: a call without one resets it to null. The pre-action stays.
void Button::setFunction(Action action, Value parameter) {
  func = std::move(action);
  param = std::move(parameter);
}

void Button::bgAlpha(double a) {
  bg_->alpha = a;
  markDirty();
}

}  // namespace app
