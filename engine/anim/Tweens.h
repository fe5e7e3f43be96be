#pragma once
// Tweens of display-object properties on the run's clock. A tween holds only
// a weak link to its target (and optionally to a separate owner): once either
// dies the tween is dropped and never calls back. Starting one answers a
// move-only handle; dropping it cancels, detach() lets the tween run on.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/anim/Clock.h"
#include "engine/anim/Easing.h"
#include "engine/core/Lifetime.h"
#include "engine/display/DisplayObject.h"

namespace eng {

struct TweenSpec {
  std::vector<std::pair<Prop, double>> props;  // target values (from(): start values)
  double time = 500;                           // ms per iteration
  double delay = 0;                            // ms before the first iteration
  int iterations = 1;                          // 0 or -1: for ever
  EasingFn easing;                             // empty: linear
  std::function<void()> onStart;               // when the delay has passed
  std::function<void()> onComplete;            // once, after the final values are set
  std::weak_ptr<void> owner;                   // optional: the tween dies with it too

  TweenSpec& set(Prop p, double v) {
    props.emplace_back(p, v);
    return *this;
  }
};

struct TweenEntry;

class [[nodiscard]] TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::shared_ptr<TweenEntry> e) : e_(std::move(e)) {}
  TweenHandle(TweenHandle&&) noexcept = default;
  TweenHandle& operator=(TweenHandle&& o) noexcept;
  ~TweenHandle() { cancel(); }

  // Stops the tween where it stands; its completion is never called.
  void cancel();
  // Lets the tween run to its end without this handle.
  void detach() { e_.reset(); }
  // Still running (or waiting for its delay).
  bool active() const;

 private:
  std::shared_ptr<TweenEntry> e_;
};

class Tweens {
 public:
  explicit Tweens(const Clock& clock) : clock_(clock) {}
  Tweens(const Tweens&) = delete;
  Tweens& operator=(const Tweens&) = delete;

  // From the values at the start (after the delay) to the TweenSpec's values.
  TweenHandle to(DisplayObject& target, TweenSpec spec);
  // From the TweenSpec's values (set at once) to the values the target has now.
  TweenHandle from(DisplayObject& target, TweenSpec spec);
  // Cancels every tween of this target; none of them completes.
  void cancelAll(const DisplayObject& target);
  void cancelAll();

  // Advances every tween to the clock's now, in the order they were started.
  void update();
  // Tweens still running or waiting.
  size_t running() const;

 private:
  TweenHandle start(DisplayObject& target, TweenSpec spec, bool fromValues);
  const Clock& clock_;
  std::vector<std::shared_ptr<TweenEntry>> entries_;
  int depth_ = 0;  // update() nesting: only the outermost compacts the list
};

}  // namespace eng
