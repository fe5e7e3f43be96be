/*
 * Turns accelerometer events into object positions: a shake first runs its callback, then setItems
 * places the registered objects by the event's gravity.
 */
#include "controller/gesture/Parallax.h"

#include "engine/host/Runtime.h"
#include "main/RunContext.h"

namespace app {

Parallax::Parallax(RunContext& app, double screenWidth) : W(screenWidth), app_(app) {
  listener_ = app.rt.plugins.sensors().onAccelerometer(
      [this](const eng::AccelEvent& e) {
        Parallax* p = this;
        if (e.isShake && p->shakeFunc_) {
          // The shake's taker may end the parallax: it is looked at again after.
          eng::Weak<Parallax> alive(p);
          // A copy, so that a callback calling setShake does not destroy the function it is
          // running in.
          auto cb = p->shakeFunc_;
          cb();
          if (!alive) return;
        }
        p->setItems(e.xGravity, e.yGravity);
      },
      lifeToken());
}

void Parallax::add(eng::DisplayObject& obj, double delta, bool allowY) {
  items.push_back({&obj, obj.x, obj.y, delta, allowY});
}

void Parallax::setItems(double xg, double yg) {
  std::erase_if(items, [](const Item& i) { return !i.targ; });
  for (auto& i : items) {
    eng::DisplayObject* o = i.targ.get();
    // Counted from startX, so tilts do not add up. With W 320, width 400, delta 0.5 and xg 0.5 the
    // shift is -10.
    o->x = i.startX + (W - o->width()) / 2 * i.delta * xg;
    if (i.allowY) o->y = i.startY - o->height() * i.delta * yg;
    o->markDirty();
  }
}

void Parallax::setShake(std::function<void()> callback) {
  shakeFunc_ = std::move(callback);
  app_.console("Встряхивание!");
}

}  // namespace app
