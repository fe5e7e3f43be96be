/*
 * Puts a shade and a ring of dots into the stage's native layer and turns the ring from a frame
 * timer until it is hidden. The weak group reference doubles as the shown flag, so a second show
 * does nothing.
 */
#include "engine/native/ActivityIndicator.h"

#include <cmath>

#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"

namespace eng {

ActivityIndicator::ActivityIndicator(Stage& stage, Timers& timers) : stage_(stage), timers_(timers) {}

ActivityIndicator::~ActivityIndicator() { hide(); }

void ActivityIndicator::show() {
  if (group_) return;
  double cw = stage_.contentWidth(), ch = stage_.contentHeight();
  auto g = std::make_unique<Group>();
  auto& shade = g->insert(std::make_unique<Rect>(cw, ch), "shade");
  shade.fill = Paint::solid({0, 0, 0, 0.01});  // nearly clear, but it still takes touches
  shade.onTouch = [](const TouchEvent&) { return true; };
  shade.onTap = [](const TapEvent&) { return true; };
  auto ring = std::make_unique<Group>();
  for (int i = 0; i < 12; ++i) {
    double a = i * 2 * M_PI / 12;
    auto& dot = ring->insert(std::make_unique<Circle>(7));
    dot.x = 40 * std::sin(a);
    dot.y = -40 * std::cos(a);
    // Opacity climbs with i from 0.15 at the first dot to 1.0 at the twelfth, which gives the ring
    // its fading tail.
    dot.fill = Paint::solid({0.3, 0.3, 0.3, 0.15 + 0.85 * i / 11.0});
  }
  ring->x = cw / 2;
  ring->y = ch / 2;
  Group* ringPtr = &g->insert(std::move(ring), "ring");
  group_ = &stage_.nativeLayer().insert(std::move(g), "activity");
  Weak<Group> w(ringPtr);
  // One step of a twelfth of a turn every 80 ms, like the platform's spinner.
  spin_ = timers_.onFrame(
      [w](double now) {
        if (auto* r = w.get()) {
          // The angle comes from the clock, not from a count of frames, so a slow frame rate
          // doesn't slow the turn: at now = 1000, step is 12 and 12 * 30 = 360 wraps to 0.
          double step = std::floor(now / 80);
          r->rotation = std::fmod(step * 30, 360);
          DisplayObject::markDirty();
        }
      },
      ringPtr->lifeToken());
}

void ActivityIndicator::hide() {
  spin_.cancel();
  if (auto* g = group_.get()) g->removeSelf();
  group_.reset();
}

}  // namespace eng
