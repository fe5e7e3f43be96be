#pragma once
// One page leaving and the next coming in, as the pagers slide them. A new
// slide while one runs stops the old one first and puts its leaving page
// where it was going, so pages never overlap or stay half way.
#include <functional>

#include "engine/anim/Easing.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Lifetime.h"
#include "engine/display/DisplayObject.h"

namespace app {

class PageSlide {
 public:
  explicit PageSlide(eng::Tweens& tweens) : tweens_(tweens) {}
  PageSlide(const PageSlide&) = delete;
  PageSlide& operator=(const PageSlide&) = delete;

  // `leaving` tweens to x = leaveX; `coming` is placed at fromX and tweens to
  // toX; onArrived runs when the coming page is in place.
  void start(eng::DisplayObject& leaving, double leaveX, eng::DisplayObject& coming, double fromX, double toX,
             double time, const eng::EasingFn& easing, std::function<void()> onArrived = nullptr);
  // Stops a running slide; the leaving page goes to its target at once.
  void stop();
  bool running() const { return in_.active(); }

 private:
  eng::Tweens& tweens_;
  eng::TweenHandle out_, in_;
  eng::Weak<eng::DisplayObject> leaving_;
  double leaveX_ = 0;
};

}  // namespace app
