/*
 * Moves a list's content group with the finger and tweens it after release. Touches enter through
 * the handler set on the touch surface: begin records where and when the drag started, moves are
 * measured from there, and release turns distance and time into a fling or a spring back. The
 * single tween handle is shared by both, so a new touch can stop either.
 */
#include "controller/gesture/Scroll.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Stage.h"
#include "engine/host/Runtime.h"
#include "main/RunContext.h"

namespace app {

Scroll::Scroll(RunContext& app, Scrollable& targ) : app_(app), targ_(targ) {
  cont_ = &targ.cont();
  btn_ = &targ.touchArea();
  restY = targ.cont().y;
  // Not live(): the surface takes every touch, also once the scroller has gone.
  targ.touchArea().onTouch = [self = eng::Weak<Scroll>(this)](const eng::TouchEvent& e) {
    if (auto* s = self.get()) return s->onTouch(e);
    return true;
  };
}

Scroll::~Scroll() {
  if (auto* b = btn_.get()) {
    if (auto* st = b->stage(); st && st->focus() == b) st->setFocus(nullptr);
  }
}

double Scroll::endY() const {
  auto* c = cont_.get();
  if (!c) return restY;
  // With restY 0 and boxH 300, content 500 high ends at -200; content 200 high would give 100,
  // which min holds at 0.
  return std::min(restY, restY - (c->height() - targ_.boxH()));
}

double Scroll::barPercent(double contentY) const {
  auto* c = cont_.get();
  if (!c) return 0;
  const double divisor = targ_.startY() - (c->height() - targ_.boxH());
  if (divisor == 0) return 0;
  // With startY 0, height 500 and boxH 300 the divisor is -200, so content at -100 gives 50.
  return std::ceil(contentY / divisor * 100);
}

void Scroll::begin(const eng::TouchEvent& e) {
  // A finger on a running fling holds the content where it is.
  tween.cancel();
  dragStartY_ = cont_->y;
  dragStartTime_ = e.time;
  isBegin = true;
  if (auto* b = btn_.get())
    if (auto* st = b->stage()) st->setFocus(b);
}

bool Scroll::onTouch(const eng::TouchEvent& e) {
  using P = eng::TouchEvent::Phase;
  eng::Group* c = cont_.get();
  if (!c) return true;
  if (e.phase == P::Began) {
    begin(e);
    return true;
  }
  if (e.phase == P::Moved) {
    // A touch that began elsewhere starts the drag here.
    if (!isBegin) begin(e);
    // No limit is applied while dragging; content pulled past an end is brought back by release.
    c->y = dragStartY_ + (e.y - e.yStart);
    targ_.scrollBar().setPos(barPercent(c->y));
    c->markDirty();
    return true;
  }
  release(e);
  return true;
}

void Scroll::release(const eng::TouchEvent& e) {
  eng::Group* c = cont_.get();
  isBegin = false;
  const double d = std::ceil(c->y - dragStartY_);
  double t = e.time - dragStartTime_;
  // A drag of -100 in 200 ms runs on by -100 in 400 ms. One held for 2000 ms or more counts as
  // 600, so its fling takes 1200 ms, not 4000 or longer.
  if (t >= 2000) t = kTweenMs;
  if (d == 0) t = 0;
  eng::TweenSpec fling;
  fling.set(eng::Prop::Y, c->y + d);
  fling.time = 2 * t;
  fling.easing = ease.easeOut;
  tween = app_.rt.tweens.to(*c, std::move(fling));
  const double end = c->y + d;
  auto springTo = [&](double y, double percent) {
    tween.cancel();
    eng::TweenSpec s;
    s.set(eng::Prop::Y, y);
    s.time = kTweenMs;
    s.easing = ease.easeOut;
    tween = app_.rt.tweens.to(*c, std::move(s));
    targ_.scrollBar().setPos(percent);
  };
  // Judged by where the fling would end, so an overshooting one is replaced at once and not played
  // out first.
  if (end > restY)
    springTo(restY, 0);
  else if (end < endY())
    springTo(endY(), endY() == restY ? 0 : 100);
  if (auto* b = btn_.get())
    if (auto* st = b->stage(); st && st->focus() == b) st->setFocus(nullptr);
}

}  // namespace app
