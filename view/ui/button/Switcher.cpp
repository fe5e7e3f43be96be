/*
 * Both faces exist from construction on, and setState shows one and hides the other, so the
 * constructor can call it only once both are inserted. A tap goes through flip, which sets the
 * state first and then reports it; a direct setState call changes the faces without running the
 * callback.
 */
#include "view/ui/button/Switcher.h"

#include "engine/host/Runtime.h"
#include "run/App.h"
#include "view/ui/button/Button.h"

namespace app {

Switcher::Switcher(App& app, const Value& label, double width, double height, const std::string& onStyle,
                   const std::string& offStyle)
    : app_(app) {
  off_ =
      &insert(std::make_unique<Button>(app, label, width, height, offStyle, [this](const Value&) { flip(); }),
              "btn_off");
  off_->alpha = 0.4;
  off_->inactiveLook = true;  // the off face is dimmed to say "off"
  on_ =
      &insert(std::make_unique<Button>(app, label, width, height, onStyle, [this](const Value&) { flip(); }),
              "btn_on");
  setState(true);
}

void Switcher::setState(const Value& s) {
  state = s.is_boolean() && s.get<bool>();
  on_->isVisible = state;
  off_->isVisible = !state;
  markDirty();
}

void Switcher::flip() {
  setState(!state);
  if (callback) callback(state);
}

void Switcher::blink(double time) {
  eng::TweenSpec out;
  out.set(eng::Prop::Alpha, 0.01);
  out.time = time;
  // The fade back starts from the first fade's completion, so the default 600 makes a blink of 600
  // + 1200 = 1800 ms.
  out.onComplete = eng::live(this, [time](Switcher& s) {
    eng::TweenSpec in;
    in.set(eng::Prop::Alpha, 1);
    in.time = 2 * time;
    s.blinkIn_ = s.app_.rt.tweens.to(*s.on_, in);
  });

  blinkOut_ = app_.rt.tweens.to(*on_, out);
}

void Switcher::setCallback(std::function<void(bool)> fn) { callback = std::move(fn); }

}  // namespace app
