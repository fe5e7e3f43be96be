/*
 * Wraps an object's touch listener so that a stroke is also measured from start to end and
 * reported as a word. The earlier listener runs first and alone decides whether the touch counts
 * as handled. The detector takes the stage focus when a stroke begins, passes later events to
 * listeners under the finger, and gives the focus back at the end, on cancel or on destruction.
 */
#include "controller/gesture/Swipe.h"

#include "engine/display/Group.h"
#include "engine/display/Stage.h"
#include "main/RunContext.h"

namespace app {

Swipe::Swipe(RunContext& app, eng::DisplayObject& obj, Callback callback, bool horizontal)
    : horizontalOnly(horizontal),
      vThreshold(obj.height() * obj.yScale / 3),
      app_(app),
      obj_(&obj),
      callback_(std::move(callback)) {
  previous_ = obj.onTouch;
  // The object's own listener runs on after the swipe has gone.
  obj.onTouch = [swipe = eng::live(this, &Swipe::onTouch), previous = previous_](const eng::TouchEvent& e) {
    bool handled = previous ? previous(e) : false;
    swipe(e);
    return handled;
  };
}

Swipe::~Swipe() {
  if (watching_) {
    watching_ = false;
    if (auto* o = obj_.get()) {
      if (auto* st = o->stage(); st && st->focus() == o) st->setFocus(nullptr);
    }
  }
}

// Nothing sets watching_ back to true, so a cancelled detector stays silent for good.
void Swipe::cancel() {
  app_.console("S.cancel.");
  if (!watching_) return;
  watching_ = false;
  if (auto* o = obj_.get()) {
    if (auto* st = o->stage(); st && st->focus() == o) st->setFocus(nullptr);
  }
}

// Limits are strict: dx of exactly 10 gives no word. With dx 25, dy 40 and vThreshold 30 the word
// is "down", or "left" when horizontalOnly is set.
std::string Swipe::judge(double dx, double dy, bool horizontalOnly, double vThreshold) {
  if (!horizontalOnly) {
    if (dy > vThreshold) return "down";
    if (dy < -vThreshold) return "up";
  }
  if (dx > kThreshold) return "left";
  if (dx < -kThreshold) return "right";
  return "";
}

// While the detector holds the focus the stroke reaches only its object; the
// listeners under the finger hear it all the same.
void Swipe::passBelow(const eng::TouchEvent& e) const {
  eng::DisplayObject* o = obj_.get();
  eng::Stage* st = o ? o->stage() : nullptr;
  if (!st) return;
  auto inside = [o](const eng::DisplayObject* x) {
    for (; x; x = x->parent())
      if (x == o) return true;
    return false;
  };
  for (auto& w : st->hitTest(e.x, e.y, false)) {
    eng::DisplayObject* below = w.get();
    // The object itself must be skipped: its listener leads back into onTouch and from there here
    // again, without end. Its children are left out too.
    if (!below || inside(below) || !below->onTouch) continue;
    auto fn = below->onTouch;
    // The first listener that handles the event ends the search, so those after it do not hear it.
    if (fn(e)) return;
  }
}

bool Swipe::onTouch(const eng::TouchEvent& e) {
  using P = eng::TouchEvent::Phase;
  eng::DisplayObject* o = obj_.get();
  if (!watching_ || !o) return false;
  eng::Stage* st = o->stage();
  if (e.phase == P::Began) {
    // Began is not passed below: the focus is only being taken now, and returning false leaves the
    // event free to travel on.
    if (st) st->setFocus(o);
    return false;
  }
  const bool focused = st && st->focus() == o;
  if (focused) passBelow(e);
  if (e.phase == P::Moved) return false;
  if (focused) st->setFocus(nullptr);
  std::string word = judge(e.x - e.xStart, e.y - e.yStart, horizontalOnly, vThreshold);
  if (!word.empty() && callback_) {
    auto cb = callback_;  // the owner may drop this detector from inside
    cb(word);
  }
  return false;
}

}  // namespace app
