/*
 * Holds the current index and turns taps into steps of one: step() checks the range, stores the
 * index, tells the caller, then refreshes the fades through setButtons.
 */
#include "view/ui/panel/SideButtons.h"

#include "engine/host/Runtime.h"
#include "run/App.h"
#include "view/ui/UiKit.h"
#include "view/ui/button/Button.h"

namespace app {

SideButtons::SideButtons(App& app, double width, double height, int current, int count,
                         std::function<void(int)> onChange, const std::string& styleId)
    : cur(current), len(count), app_(app), onChange_(std::move(onChange)) {
  const double w = uikit::layoutOf(app).getScreenW() / 6;
  left_ = &insert(std::make_unique<eng::Group>(), "bLeft");
  leftBtn_ = &left_->insert(
      std::make_unique<Button>(app, "<", w, height, styleId, [this](const Value&) { step(-1); }), "left_btn");
  right_ = &insert(std::make_unique<eng::Group>(), "bRight");
  rightBtn_ = &right_->insert(
      std::make_unique<Button>(app, ">", w, height, styleId, [this](const Value&) { step(1); }), "right_btn");
  right_->x = width - rightBtn_->buttonWidth();
  // At index 1 "<" starts invisible, so the fade below has nothing to show on screen.
  if (cur == 1) left_->alpha = 0;
  setButtons(cur);
}

// Changes only the look: cur stays as it is, whatever index is passed.
void SideButtons::setButtons(int index) {
  auto fade = [this](eng::Group& g, double to) {
    eng::TweenSpec s;
    s.set(eng::Prop::Alpha, to);
    s.time = 300;
    return app_.rt.tweens.to(g, s);
  };
  fadeL_ = fade(*left_, index == 1 ? 0 : 1);
  fadeR_ = fade(*right_, index == len ? 0 : 1);
}

void SideButtons::step(int delta) {
  const int next = cur + delta;
  // The caller may take the buttons away: they are looked at again after.
  eng::Weak<SideButtons> self(this);
  // With cur 3 of 3, ">" gives 4, so the index stays and the caller hears nothing. The index is
  // stored before the call, so a callback that reads cur sees the new one.
  if (next >= 1 && next <= len) {
    cur = next;
    if (onChange_) onChange_(cur);
  }
  if (self) setButtons(cur);
}

}  // namespace app
