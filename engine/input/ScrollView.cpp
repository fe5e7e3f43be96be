/*
 * Scrolls by moving content_ inside a clipped group; its x and y, less the padding, are the scroll
 * offset. Touches arrive at handleTouch: a start is noted, a move past the threshold becomes a
 * drag that takes the stage focus, and the end goes to release, which may start a fling. Flings
 * and scrolls asked for by code both run through scrollToPosition and share the one tween handle
 * scroll_, which a new touch or scroll cancels first.
 */
#include "engine/input/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Stage.h"

namespace eng {
namespace {
constexpr double kFlingWindowMs = 100;  // speed is measured over the last moves only
constexpr double kFlingMinSpeed = 0.1;  // units per ms
constexpr double kFlingMs = 600;
constexpr double kFlingReach = 300;  // ms of travel at the release speed
}  // namespace

ScrollView::ScrollView(Tweens& tweens, const ScrollViewOptions& options)
    : tweens_(tweens), options_(options) {
  clipWidth = options_.width;
  clipHeight = options_.height;
  // The background gives the whole window its touch area, even where no row lies.
  auto bg = std::make_unique<Rect>(options_.width, options_.height);
  bg->fill = options_.background;
  bg_ = &insert(std::move(bg), "bg");
  content_ = &make<Group>();
  content_->x = options_.leftPadding;
  content_->y = options_.topPadding;
  onTouch = [this](const TouchEvent& e) { return handleTouch(e); };
}

Point ScrollView::contentPosition() const {
  return {content_->x - options_.leftPadding, content_->y - options_.topPadding};
}

// A width of 300, paddings of 10 and 10 and an extent of 500 give 300 - 520 = -220. An extent of
// 200 would give +80, which the min turns into 0, so content that fits cannot move.
double ScrollView::minX() const {
  double extent = scrollWidth_ > 0 ? scrollWidth_ : std::max(0.0, content_->localBounds().xMax);
  return std::min(0.0, options_.width - (options_.leftPadding + extent + options_.rightPadding));
}

double ScrollView::minY() const {
  double extent = scrollHeight_ > 0 ? scrollHeight_ : std::max(0.0, content_->localBounds().yMax);
  return std::min(0.0, options_.height - (options_.topPadding + extent + options_.bottomPadding));
}

// std::clamp needs its lower bound not to exceed the upper one; minX() and minY() ensure this by
// never going above 0.
void ScrollView::setPosition(double x, double y) {
  content_->set(Prop::X, options_.leftPadding + std::clamp(x, minX(), 0.0));
  content_->set(Prop::Y, options_.topPadding + std::clamp(y, minY(), 0.0));
}

void ScrollView::scrollToPosition(std::optional<double> x, std::optional<double> y, double ms,
                                  std::function<void()> onComplete) {
  scroll_.cancel();
  Point p = contentPosition();
  double tx = x ? std::clamp(*x, minX(), 0.0) : p.x;
  double ty = y ? std::clamp(*y, minY(), 0.0) : p.y;
  // Written as a negation so that NaN, like zero or a negative time, jumps at once. The completion
  // then runs before this call returns.
  if (!(ms > 0)) {
    setPosition(tx, ty);
    if (onComplete) onComplete();
    return;
  }
  TweenSpec s;
  s.time = ms;
  s.easing = easing::outQuad;
  // The tween writes the group's own coordinates and bypasses setPosition, so the padding is added
  // here.
  s.set(Prop::X, options_.leftPadding + tx).set(Prop::Y, options_.topPadding + ty);
  s.onComplete = std::move(onComplete);
  // One tween for both axes, so the completion comes once.
  scroll_ = tweens_.to(*content_, std::move(s));
}

void ScrollView::scrollToBottom(double ms) { scrollToPosition(std::nullopt, minY(), ms); }

void ScrollView::startTouch(const TouchEvent& e, double refX, double refY) {
  // A finger put down halts a running fling or scroll, and the drag is measured from the offset
  // reached.
  scroll_.cancel();
  touching_ = true;
  dragging_ = false;
  startPos_ = contentPosition();
  ref_ = {refX, refY};
  samples_.clear();
  samples_.push_back({e.time, startPos_});
}

void ScrollView::takeFocus(const TouchEvent& e) {
  if (options_.locked) return;
  // Measured from where the finger is now, not from where it began on the row, so the content does
  // not jump by the distance already travelled.
  startTouch(e, e.x, e.y);
  dragging_ = true;
  if (Stage* s = stage()) s->setFocus(this);
}

bool ScrollView::handleTouch(const TouchEvent& e) {
  using P = TouchEvent::Phase;
  switch (e.phase) {
    case P::Began:
      startTouch(e, e.x, e.y);
      break;
    case P::Moved: {
      // A touch that began on a row that kept its start: drag from where it began.
      if (!touching_) startTouch(e, e.xStart, e.yStart);
      // A disabled axis counts as no movement, so it can neither start a drag nor shift the
      // content.
      double dx = options_.horizontalScroll ? e.x - ref_.x : 0;
      double dy = options_.verticalScroll ? e.y - ref_.y : 0;
      if (!dragging_ && !options_.locked &&
          (std::abs(dx) > kDragThreshold || std::abs(dy) > kDragThreshold)) {
        dragging_ = true;
        // From now on the whole touch is ours, wherever the finger goes.
        if (Stage* s = stage()) s->setFocus(this);
      }
      if (dragging_) {
        // Start offset plus the whole distance, not step by step: a finger that overshoots an edge
        // by 50 units must come back those 50 before the content moves again.
        setPosition(startPos_.x + dx, startPos_.y + dy);
        // The clamped offset is sampled, not the finger, so pulling against an edge builds up no
        // fling speed.
        samples_.push_back({e.time, contentPosition()});
        while (samples_.size() > 2 && e.time - samples_.front().t > kFlingWindowMs) samples_.pop_front();
      }
      break;
    }
    case P::Ended:
    case P::Cancelled:
      release(e);
      break;
  }
  if (listener) {
    // Called through a copy, because the listener may replace itself while it runs.
    auto fn = listener;
    fn(e);
  }
  return true;
}

void ScrollView::release(const TouchEvent& e) {
  bool wasDragging = dragging_;
  touching_ = dragging_ = false;
  if (Stage* s = stage(); s && s->focus() == this) s->setFocus(nullptr);
  if (!wasDragging || !options_.fling || e.phase == TouchEvent::Phase::Cancelled || samples_.empty()) return;
  // Speed over the last moves; a finger that rested before lifting gives none.
  while (!samples_.empty() && e.time - samples_.front().t > kFlingWindowMs) samples_.pop_front();
  if (samples_.size() < 2) return;
  const Sample& a = samples_.front();
  const Sample& b = samples_.back();
  // At least 1 ms, so two samples with the same time cannot divide by zero.
  double dt = std::max(1.0, b.t - a.t);
  double vx = (b.pos.x - a.pos.x) / dt, vy = (b.pos.y - a.pos.y) / dt;
  if (std::hypot(vx, vy) < kFlingMinSpeed) return;
  Point p = contentPosition();
  // Content that moved -50 units in 50 ms has a speed of -1 and aims 300 units further over 600
  // ms. Since outQuad starts at twice its average speed, an unclamped fling sets off at exactly
  // the release speed.
  scrollToPosition(p.x + vx * kFlingReach, p.y + vy * kFlingReach, kFlingMs);
}

}  // namespace eng
