/*
 * Shows a percentage as the width of a rectangle drawn over a slightly larger one. The constructor
 * leaves the inner bar at full width; setValue then resizes it, at once or through a tween whose
 * handle is kept so that the next value can replace it.
 */
#include "view/ui/panel/SoundBar.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Easing.h"
#include "engine/host/Runtime.h"
#include "run/App.h"
#include "view/ui/UiKit.h"

namespace app {

SoundBar::SoundBar(App& app, double width, double height, const std::string& bgColorId,
                   const std::string& barColorId)
    : W(width), app_(app) {
  bg_ = &insert(std::make_unique<eng::Rect>(width, height, 16), "bg");
  bg_->fill = uikit::colorPaint(app, bgColorId);
  uikit::makeFoo(*bg_);
  progress_ =
      &insert(std::make_unique<eng::Rect>(std::max(0.0, width - 12), std::max(0.0, height - 12)), "progress");
  progress_->x = progress_->y = 6;
  progress_->fill = uikit::colorPaint(app, barColorId);
}

void SoundBar::setValue(double percent, bool instant) {
  // NaN would pass through the clamp below and reach the width.
  if (!std::isfinite(percent)) return;
  percent = std::clamp(percent, 0.0, 100.0);
  // With W = 212, 25 percent gives 200 * 0.25 = 50.
  const double w = std::max(0.0, W - 12) * percent / 100;
  // Cancelled for an instant change too, or the old tween would go on changing the width.
  tween_.cancel();
  if (instant) {
    progress_->setWidth(w);
    return;
  }
  eng::TweenSpec s;
  s.set(eng::Prop::Width, w);
  s.time = 300;
  s.easing = eng::easing::outExpo;
  tween_ = app_.rt.tweens.to(*progress_, s);
}

}  // namespace app
