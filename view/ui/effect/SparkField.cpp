/*
 * Holds the parts of a spark field that do not depend on the spark's type: building its area and
 * launching one flight.
 */
#include "view/ui/effect/SparkField.h"

#include "engine/host/Runtime.h"
#include "run/App.h"
#include "view/ui/UiKit.h"

namespace app::detail {

void makeSparkArea(App& app, eng::Group& area, double width, double height, eng::Rect*& bg,
                   eng::Group*& cont) {
  auto rect = std::make_unique<eng::Rect>(width, height, 5);
  rect->fill = uikit::colorPaint(app, "red");
  rect->alpha = 0.01;
  bg = &area.insert(std::move(rect), "bg");
  cont = &area.insert(std::make_unique<eng::Group>(), "cont");
}

// `again` replaces any onComplete already in `round`, so the next round must be started from
// `again`.
eng::TweenHandle flySpark(App& app, eng::DisplayObject& spark, eng::TweenSpec round,
                          std::function<void()> again) {
  round.onComplete = std::move(again);
  return app.rt.tweens.to(spark, std::move(round));
}

}  // namespace app::detail
