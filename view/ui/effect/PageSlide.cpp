/*
 * Runs two tweens side by side, one for each page, and remembers the leaving page with its target
 * so that stop() can finish its move.
 */
#include "view/ui/effect/PageSlide.h"

namespace app {

void PageSlide::stop() {
  out_.cancel();
  in_.cancel();
  if (auto* l = leaving_.get()) l->set(eng::Prop::X, leaveX_);
  leaving_.reset();
}

void PageSlide::start(eng::DisplayObject& leaving, double leaveX, eng::DisplayObject& coming, double fromX,
                      double toX, double time, const eng::EasingFn& easing, std::function<void()> onArrived) {
  // Must come before leaving_ and leaveX_ are overwritten: stop() still needs the old page and its
  // target.
  stop();
  leaving_ = &leaving;
  leaveX_ = leaveX;
  eng::TweenSpec o;
  o.set(eng::Prop::X, leaveX);
  o.time = time;
  o.easing = easing;
  o.onComplete = [this] { leaving_.reset(); };
  out_ = tweens_.to(leaving, std::move(o));
  coming.set(eng::Prop::X, fromX);
  eng::TweenSpec i;
  i.set(eng::Prop::X, toX);
  i.time = time;
  i.easing = easing;
  i.onComplete = std::move(onArrived);
  in_ = tweens_.to(coming, std::move(i));
}

}  // namespace app
