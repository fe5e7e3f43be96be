/*
 * Creates the sparks with random size and turn, and gives each a fresh random flight from the
 * centre for every round.
 */
#include "view/ui/effect/FlyingSparks.h"

#include "engine/host/Runtime.h"
#include "run/App.h"
#include "main/Random.h"
#include "view/ui/UiKit.h"

namespace app {

FlyingSparks::FlyingSparks(App& app, double width, double height, int count, const std::string& colorId)
    : SparkField(app, width, height), grows_(app.rt.system.facts().model != "iPad") {
  const eng::Paint paint = uikit::colorPaint(app, colorId);
  for (int i = 1; i <= count; ++i) {
    const double side = rand(2, 22);
    auto r = std::make_unique<eng::Rect>(side, side, side / 3);
    r->fill = paint;
    r->rotation = rand(20, 360);
    r->anchorX = r->anchorY = 0.5;
    add(std::move(r), "spark" + std::to_string(i));
  }
  // Started here and not in the base constructor, where round() would not yet reach this class and
  // grows_ would be unset.
  startAll();
}

eng::TweenSpec FlyingSparks::round(eng::Rect& r, Spark& s) {
  r.x = boxW / 2;
  r.y = boxH / 2;
  r.xScale = rand(50, 100) / 100.0;
  r.yScale = rand(50, 100) / 100.0;
  r.alpha = rand(50, 90) / 100.0;
  s.xPos = rand(0, static_cast<int>(boxW));
  s.yPos = rand(0, static_cast<int>(boxH));
  // Time and delay are left in `s`; the tween returned here does not carry them.
  s.time = rand(4000, 7000);
  s.delay = rand(0, 4000);
  eng::TweenSpec t;
  t.set(eng::Prop::X, s.xPos).set(eng::Prop::Y, s.yPos).set(eng::Prop::Alpha, 0);
  if (grows_) t.set(eng::Prop::XScale, 1.2).set(eng::Prop::YScale, 1.2);
  return t;
}

}  // namespace app
