/*
 * Builds three stacked rounded rectangles and shows progress by tweening only the x scale of the
 * front one. setValue turns a finite number into a scale and starts a tween from wherever the bar
 * stands.
 */
#include "view/ui/cont/LoadBar.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Easing.h"
#include "engine/host/Runtime.h"
#include "run/App.h"
#include "view/ui/UiKit.h"

namespace app {
namespace {

constexpr double kLeast = 0.001;  // the bar never vanishes: a zero scale cannot be drawn or grown back

}  // namespace

LoadBar::LoadBar(App& app, double width, double height, const std::string& colorId) : app_(app) {
  const double m = height / 4;
  subBg_ = &insert(std::make_unique<eng::Rect>(width, height, m), "subBg");
  subBg_->fill = eng::Paint::solid({0.5, 0.5, 0.5, 1});
  subBg_->alpha = 0.3;
  // A 200 x 20 bar gives m = 5 and an inner size of 190 x 10; the max stops a very narrow box from
  // yielding a negative size.
  const double w = std::max(0.0, width - 2 * m), h = std::max(0.0, height - 2 * m);
  auto inner = [&](const char* name) -> eng::Rect& {
    auto& r = insert(std::make_unique<eng::Rect>(w, h, h / 4), name);
    r.x = r.y = m;
    r.fill = uikit::colorPaint(app, colorId);
    return r;
  };
  bg_ = &inner("bg");
  bg_->alpha = 0.4;
  bar_ = &inner("bar");
  bar_->xScale = kLeast;
}

void LoadBar::setValue(double value) {
  if (!std::isfinite(value)) return;
  // Exactly 1 means full, not one percent: 50 becomes 0.5, 1.5 becomes 0.015, and 250 becomes 2.5
  // and is then clamped to 1.
  if (value > 1) value /= 100;
  value = std::clamp(value, kLeast, 1.0);
  eng::TweenSpec s;
  s.set(eng::Prop::XScale, value);
  s.time = 1200;
  s.easing = eng::easing::outExpo;
  tween_ = app_.rt.tweens.to(*bar_, s);
}

}  // namespace app
