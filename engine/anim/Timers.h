#pragma once
// One-shot and repeating timers and per-frame listeners on the run's clock.
// Each start answers a handle; dropping the handle cancels, detach() leaves
// the work bound only to its owner, whose death drops it unfired.
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/Clock.h"
#include "engine/core/Lifetime.h"

namespace eng {

struct TimerEntry;

class [[nodiscard]] TimerHandle {
 public:
  TimerHandle() = default;
  explicit TimerHandle(std::shared_ptr<TimerEntry> e) : e_(std::move(e)) {}
  TimerHandle(TimerHandle&&) noexcept = default;
  TimerHandle& operator=(TimerHandle&& o) noexcept;
  ~TimerHandle() { cancel(); }

  void cancel();
  void detach() { e_.reset(); }
  void pause();
  void resume();
  bool active() const;

 private:
  std::shared_ptr<TimerEntry> e_;
};

class Timers {
 public:
  explicit Timers(const Clock& clock) : clock_(clock) {}

  // Calls fn once after ms.
  TimerHandle after(double ms, std::function<void()> fn, std::weak_ptr<void> owner = {});
  // Calls fn every ms, `iterations` times (0 or -1: for ever). fn gets the count so far.
  TimerHandle every(double ms, std::function<void(int count)> fn, int iterations = 0,
                    std::weak_ptr<void> owner = {});
  // Calls fn on every frame step with the app time.
  Handle onFrame(std::function<void(double now)> fn, std::weak_ptr<void> owner = {});

  // Fires every timer that is due, earliest first; then the frame listeners.
  void update();
  void updateTimers();
  void updateFrame();
  // App time of the next due timer, or a negative value when none waits.
  double nextDue() const;
  size_t pending() const;

 private:
  struct Frame;
  const Clock& clock_;
  std::vector<std::shared_ptr<TimerEntry>> timers_;
  unsigned long long nextSeq_ = 0;
  std::vector<std::shared_ptr<Frame>> frames_;
};

}  // namespace eng
