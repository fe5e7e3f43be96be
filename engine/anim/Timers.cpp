/*
 * Runs timers and per-frame listeners whenever update() is called, with times read from one Clock.
 * Each start puts a shared entry in a list; a handle marks it cancelled or an owner's death makes
 * it dead, and the next step erases it after its callbacks. Timers fire before frame listeners
 * within an update.
 */
#include "engine/anim/Timers.h"

#include <algorithm>

namespace eng {

struct TimerEntry {
  double due = 0, period = 0;
  int iterations = 1, count = 0;
  // An empty weak_ptr also counts as expired, so ownerBound is needed to tell a timer without an
  // owner from one whose owner died.
  bool cancelled = false, paused = false, ownerBound = false;
  double remainingWhenPaused = 0;
  unsigned long long seq = 0;  // start order
  const Clock* clock = nullptr;
  std::weak_ptr<void> owner;
  std::function<void(int)> fn;
  bool dead() const { return cancelled || (ownerBound && owner.expired()); }
};

struct Timers::Frame {
  bool cancelled = false, ownerBound = false;
  std::weak_ptr<void> owner;
  std::function<void(double)> fn;
  bool dead() const { return cancelled || (ownerBound && owner.expired()); }
};

TimerHandle& TimerHandle::operator=(TimerHandle&& o) noexcept {
  if (this != &o) {
    cancel();
    e_ = std::move(o.e_);
  }
  return *this;
}
void TimerHandle::cancel() {
  if (e_) e_->cancelled = true;
  e_.reset();
}
void TimerHandle::pause() {
  if (!e_ || e_->paused || e_->dead()) return;
  e_->paused = true;
  // Due at 1000 and paused at 300 leaves 700; resumed at 5000 it is due at 5700. An overdue timer
  // keeps 0 and fires in the first update after resuming.
  e_->remainingWhenPaused = std::max(0.0, e_->due - e_->clock->now());
}
void TimerHandle::resume() {
  if (!e_ || !e_->paused) return;
  e_->paused = false;
  e_->due = e_->clock->now() + e_->remainingWhenPaused;
}
bool TimerHandle::active() const {
  return e_ && !e_->dead() && (e_->iterations <= 0 || e_->count < e_->iterations);
}

TimerHandle Timers::after(double ms, std::function<void()> fn, std::weak_ptr<void> owner) {
  return every(
      ms, [f = std::move(fn)](int) { f(); }, 1, std::move(owner));
}

TimerHandle Timers::every(double ms, std::function<void(int)> fn, int iterations, std::weak_ptr<void> owner) {
  auto e = std::make_shared<TimerEntry>();
  e->period = std::max(0.0, ms);
  e->due = clock_.now() + e->period;
  e->iterations = iterations;
  e->clock = &clock_;
  // Must be worked out before the next line moves owner away.
  e->ownerBound = boundToOwner(owner);
  e->owner = std::move(owner);
  e->fn = std::move(fn);
  e->seq = nextSeq_++;
  timers_.push_back(e);
  return TimerHandle(e);
}

Handle Timers::onFrame(std::function<void(double)> fn, std::weak_ptr<void> owner) {
  auto f = std::make_shared<Frame>();
  f->ownerBound = boundToOwner(owner);
  f->owner = std::move(owner);
  f->fn = std::move(fn);
  frames_.push_back(f);
  std::weak_ptr<Frame> w = f;
  return Handle([w] {
    if (auto p = w.lock()) p->cancelled = true;
  });
}

void Timers::update() {
  updateTimers();
  updateFrame();
}

void Timers::updateTimers() {
  double now = clock_.now();
  // Timers started by callbacks of this step wait for the next one; otherwise a
  // callback that re-arms itself with 0 ms would spin here.
  const unsigned long long limit = nextSeq_;
  // Fire in due order; a callback may start or cancel timers, so pick afresh each time.
  for (int guard = 0; guard < 100000; ++guard) {
    std::shared_ptr<TimerEntry> next;
    // The strict comparison of due times keeps timers due at the same moment in start order.
    for (auto& t : timers_)
      if (t->seq < limit && !t->dead() && !t->paused && t->due <= now && (!next || t->due < next->due))
        next = t;
    if (!next) break;
    ++next->count;
    bool last = next->iterations > 0 && next->count >= next->iterations;
    // The due time advances from the old due time, not from now, so missed periods are made up:
    // with period 100 and first due at 100, an update at 350 fires three times and leaves it due
    // at 400. At least 1 ms is added so that a 0 ms repeat gets past now and the loop can end.
    if (last)
      next->cancelled = true;
    else
      next->due += std::max(next->period, 1.0);
    auto fn = next->fn;  // keep it alive even if the callback cancels its own timer
    fn(next->count);
  }
  std::erase_if(timers_, [](auto& t) { return t->dead(); });
}

void Timers::updateFrame() {
  double now = clock_.now();
  auto frames = frames_;  // listeners added now start next frame
  for (auto& f : frames)
    if (!f->dead()) {
      auto fn = f->fn;
      fn(now);
    }
  std::erase_if(frames_, [](auto& f) { return f->dead(); });
}

double Timers::nextDue() const {
  double best = -1;
  // Paused timers are passed over here, though pending() still counts them.
  for (auto& t : timers_)
    if (!t->dead() && !t->paused && (best < 0 || t->due < best)) best = t->due;
  return best;
}

size_t Timers::pending() const {
  size_t n = 0;
  for (auto& t : timers_) n += !t->dead();
  return n;
}

}  // namespace eng
