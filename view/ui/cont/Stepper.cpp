/*
 * Holds two steppers built alike: a background, two buttons and a text between them, with both
 * buttons leading to press. press moves cur by one within its bounds, tells the owner, and redraws
 * only if the stepper still exists. Stepper counts a number; StepperObjects walks the positions of
 * a list, shows the label found there and hides an arrow that leads nowhere.
 */
#include "view/ui/cont/Stepper.h"

#include "run/App.h"
#include "view/ui/UiKit.h"
#include "view/ui/button/Button.h"
#include "view/ui/text/Text.h"

namespace app {

namespace {
constexpr double kInset = 10;
}

Stepper::Stepper(App& app, double width, double height, double start, double lim, OnChange onChange)
    : cur(start), limit(lim), app_(app), onChange_(std::move(onChange)) {
  // For 320 x 80 this gives W = 300 and H = 60: three columns of 100, with the minus at x 10, the
  // number at 110 and the plus at 210.
  const double W = width - 2 * kInset, H = height - 2 * kInset;
  auto bg = std::make_unique<eng::Rect>(width, height, 16);
  bg->fill = uikit::colorPaint(app, "stepperBgColor");
  bg->alpha = 0.5;
  makeFoo(*bg);
  bg_ = &insert(std::move(bg), "bg");

  auto pressing = [this](int step) {
    return eng::live(this, [step](Stepper& s, const Value&) { s.press(step); });
  };
  bMinus_ = &insert(std::make_unique<Button>(app, "-", W / 3, H, "stepperBtn", pressing(-1)), "bMinus");
  bMinus_->x = kInset;
  bMinus_->y = kInset;

  auto digit = std::make_unique<Text>(app, cur, W / 3, "counterText", HAlign::Center);
  digit->x = kInset + W / 2 - W / 6;
  digit->y = (height - digit->height()) / 2;
  digit_ = &insert(std::move(digit), "Digit");

  bPlus_ = &insert(std::make_unique<Button>(app, "+", W / 3, H, "stepperBtn", pressing(1)), "bPlus");
  bPlus_->x = kInset + 2 * W / 3;
  bPlus_->y = kInset;
}

// Only the sign of step matters. At the limit a plus leaves cur as it is, and a minus does the
// same at 1.
void Stepper::press(int step) {
  if (step > 0 && cur < limit) cur += 1;
  if (step < 0 && cur > 1) cur -= 1;
  // Called also when the value stayed: the caller hears every press. It may
  // take the stepper away, so the stepper is looked at again after.
  eng::Weak<Stepper> self(this);
  if (onChange_) {
    // The copy keeps the function alive while it runs, even if it destroys the stepper that owns
    // the original.
    auto cb = onChange_;
    cb(cur);
  }
  if (self) digit_->updateTxt(cur);
}

// Fades the two buttons only; the number between them keeps its own alpha.
void Stepper::buttonAlpha(double a) {
  bMinus_->alpha = a;
  bPlus_->alpha = a;
  markDirty();
}

void Stepper::bgAlpha(double a) {
  bg_->alpha = a;
  markDirty();
}

StepperObjects::StepperObjects(App& app, double width, double height, int index, Value list,
                               OnChange onChange, StepperStyle st)
    : cur(index),
      labels(std::move(list)),
      style(std::move(st)),
      app_(app),
      onChange_(std::move(onChange)),
      w_(width),
      h_(height) {
  const double W = width - 2 * kInset, H = height - 2 * kInset;
  auto bg = std::make_unique<eng::Rect>(width, height, 16);
  bg->fill = uikit::colorPaint(app, style.stepperBgColor);
  bg->alpha = 0.3;
  bg_ = &insert(std::move(bg), "bg");

  auto pressing = [this](int step) {
    return eng::live(this, [step](StepperObjects& s, const Value&) { s.press(step); });
  };
  bMinus_ = &insert(std::make_unique<Button>(app, "<", W / 5, H, style.stepperBtn, pressing(-1)), "bMinus");
  bMinus_->x = kInset;
  bMinus_->y = kInset;
  bMinus_->vSpace(8);
  bPlus_ = &insert(std::make_unique<Button>(app, ">", W / 5, H, style.stepperBtn, pressing(1)), "bPlus");
  // Placed by the button's own width, so its right edge stays kInset from the side even if that
  // width is not W / 5.
  bPlus_->x = width - (bPlus_->buttonWidth() + kInset);
  bPlus_->y = kInset;
  bPlus_->vSpace(8);
  showLabel();
  // Needs both buttons, so it comes after they are made.
  setArrows();
}

// A list that is not an array counts as empty, so press cannot move forward and the right arrow
// stays hidden.
int StepperObjects::count() const { return labels.is_array() ? static_cast<int>(labels.size()) : 0; }

// Indexes start at 1, and one outside the list gives an empty text. An entry that is itself an
// array shows its first element: ["Small", 3] reads "Small".
std::string StepperObjects::labelAt(const Value& labels, int index) {
  if (!labels.is_array() || index < 1 || index > static_cast<int>(labels.size())) return "";
  const Value& e = labels[static_cast<size_t>(index - 1)];
  if (e.is_array()) return e.empty() ? "" : toText(e[0]);
  return toText(e);
}

// Builds a new text for the current label, taking the old one out first so that a single "Digit"
// remains. At width 320 the label gets 300 - 2 * (60 + 20) = 140, which leaves 20 beside each
// arrow's fifth.
void StepperObjects::showLabel() {
  if (digit_) removeChild(digit_);
  const double W = w_ - 2 * kInset;
  auto t = std::make_unique<Text>(app_, labelAt(labels, cur), W - 2 * (W / 5 + 20), style.counterText,
                                  HAlign::Center);
  t->x = (w_ - t->width()) / 2;
  t->y = (h_ - t->height()) / 2;
  digit_ = &insert(std::move(t), "Digit");
}

// With three entries, position 1 shows only the right arrow, 2 shows both and 3 only the left.
void StepperObjects::setArrows() {
  bMinus_->isVisible = cur > 1;
  bPlus_->isVisible = cur < count();
  markDirty();
}

void StepperObjects::press(int step) {
  if (step > 0 && cur < count()) ++cur;
  if (step < 0 && cur > 1) --cur;
  // The caller may take the stepper away: it is looked at again after.
  eng::Weak<StepperObjects> self(this);
  if (onChange_) {
    auto cb = onChange_;
    cb(cur);
  }
  if (!self) return;
  // cur and the labels are read after the callback, so whatever it changed in them is what gets
  // drawn.
  showLabel();
  setArrows();
}

}  // namespace app
