/*
 * Adds a right-aligned value to the base button, whose constructor has already reserved the column
 * and set the width, height and style used here.
 */
#include "view/ui/button/Button2.h"

#include "engine/host/Runtime.h"
#include "run/App.h"

namespace app {

Button2::Button2(App& app, const Value& label, const Value& value, std::optional<double> width,
                 std::optional<double> height, const std::string& sid, Action action, Value p, Action pre,
                 Value preP)
    : Button(app, label, width, height, sid, std::move(action), std::move(p), std::move(pre), std::move(preP),
             0.25) {
  count_ = &insert(std::make_unique<Text>(app, value, column_, style.font, HAlign::Right), "txtCount");
  placeCount();
}

// With width 400, hSpace 20 and column 100 the value spans 280 to 380, starting where the label's
// wrap width ends.
void Button2::placeCount() {
  count_->x = w_ - style.hSpace - column_;
  count_->y = (h_ - count_->height()) / 2;
}

void Button2::count(const Value& value) {
  count_->updateTxt(value);
  placeCount();
}

void Button2::blink() {
  eng::TweenSpec s;
  s.set(eng::Prop::Alpha, 1);
  s.time = 800;
  blink_ = app_.rt.tweens.from(bgOver(), s);
}

}  // namespace app
