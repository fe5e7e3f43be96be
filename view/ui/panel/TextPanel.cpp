/*
 * Shows two buttons that change the text size of a target, on a bar that slides and fades in.
 * TextSizeControls ties the buttons to a TextSizer; TextPanel stacks the shade, a screen-sized
 * back button and the bar in that order, so the bar lies above the button that closes the panel.
 * Closing plays the way out first and removes the panel when the fade completes.
 */
#include "view/ui/panel/TextPanel.h"

#include "engine/host/Runtime.h"
#include "run/App.h"
#include "main/Labels.h"
#include "view/ui/UiKit.h"
#include "view/ui/button/Button.h"
#include "view/ui/layer/BlackBox.h"

namespace app {

TextSizeControls::TextSizeControls(App& app, double width, eng::DisplayObject* target) {
  constexpr double kH = 80, kTop = 30;
  bg_ = &insert(std::make_unique<eng::Rect>(width, kH + 60), "bg");
  bg_->fill = uikit::gradientPaint(app, "txtsize");
  bg_->alpha = 0.9;
  uikit::makeFoo(*bg_);
  // A width of 600 gives buttons of 255 at x 30 and 315, with 30 between them and at both edges.
  const double w = width / 2 - 45;
  // The sizer needs both buttons and so is created after them; the callbacks therefore look up
  // sizer_ when pressed, not when they are made.
  auto press = [this, hasTarget = target != nullptr](const char* direction) {
    return [this, hasTarget, direction](const Value&) {
      if (hasTarget && sizer_) sizer_->setTextSize(direction);
    };
  };
  small_ = &insert(std::make_unique<Button>(app, getLabel(app.LABELS, "smallerTextLabel"), w, kH,
                                            "basicButton", press("smaller")),
                   "small_btn");
  small_->x = 30;
  small_->y = kTop;
  big_ = &insert(std::make_unique<Button>(app, getLabel(app.LABELS, "biggerTextLabel"), w, kH, "basicButton",
                                          press("bigger")),
                 "big_btn");
  big_->x = width - 30 - w;
  big_->y = kTop;
  // The ends of the range show from the start.
  const int grade = app.grade.FONT_CUR_GRADE;
  if (grade <= FONT_LOW_GRADE) small_->disable();
  if (grade >= FONT_TOP_GRADE) big_->disable();
  sizer_ = std::make_unique<TextSizer>(app, target, small_, big_);
}

TextPanel::TextPanel(App& app, eng::DisplayObject* target) : app_(app) {
  const Layout l = uikit::layoutOf(app);
  box_ = &insert(std::make_unique<BlackBox>(app, 0.6, "helpLayerBg"), "box");
  back_ = &insert(std::make_unique<Button>(app, "", l.getScreenW(), l.getScreenH(), "basicButton",
                                           eng::live(this, [](TextPanel& p, const Value&) { p.close(); })),
                  "bBack");
  back_->alpha = 0.01;
  controls_ = &insert(std::make_unique<TextSizeControls>(app, l.getScreenW(), target), "textSize");
  controls_->y = l.getScreenH() - controls_->bg().height();

  eng::TweenSpec slide;
  // from() starts at the given value and ends at the present one, so the bar must already stand in
  // its final place.
  slide.set(eng::Prop::Y, controls_->y + 30);
  slide.time = 300;
  slide_ = app.rt.tweens.from(*controls_, slide);
  eng::TweenSpec fade;
  fade.set(eng::Prop::Alpha, 0);
  fade.time = 300;
  fade_ = app.rt.tweens.from(*this, fade);
}

void TextPanel::close() {
  // Further taps during the fade must not start a second one.
  if (closing_) return;
  closing_ = true;
  slide_.cancel();
  fade_.cancel();
  // Worked out again because the entry slide may have been cut short, leaving the bar below its
  // resting place.
  const double restY = uikit::layoutOf(app_).getScreenH() - controls_->bg().height();
  eng::TweenSpec slide;
  slide.set(eng::Prop::Y, restY + 30);
  slide.time = 200;
  slide_ = app_.rt.tweens.to(*controls_, slide);
  eng::TweenSpec fade;
  fade.set(eng::Prop::Alpha, 0);
  fade.time = 200;
  // The fade's target is the panel itself: it never completes once the panel has gone.
  fade.onComplete = [this] {
    app_.rt.stage.setFocus(nullptr);
    // Must stay last: the panel is destroyed here, and the callback uses `this`.
    removeSelf();
  };
  fade_ = app_.rt.tweens.to(*this, fade);
}

}  // namespace app
