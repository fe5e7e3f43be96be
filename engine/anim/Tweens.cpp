#include "engine/anim/Tweens.h"

#include <algorithm>
#include <cmath>

namespace eng {

struct TweenEntry {
  struct Track {
    Prop prop;
    double start, end;
  };
  Weak<DisplayObject> target;
  std::weak_ptr<void> owner;
  bool ownerBound = false;
  std::vector<Track> tracks;
  double begin = 0, time = 0;
  int iterations = 1;
  EasingFn easing;
  std::function<void()> onStart, onComplete;
  bool startsTaken = false;  // start values known
  bool started = false;      // onStart has been called
  bool finished = false, cancelled = false;

  bool dead() const { return cancelled || finished || !target || (ownerBound && owner.expired()); }

  void captureStarts(const DisplayObject& t) {
    for (auto& k : tracks) k.start = t.get(k.prop);
  }
  double valueAt(const Track& k, double elapsed) const {
    if (time <= 0) return k.end;
    double c = k.end - k.start;
    double v = easing ? easing(elapsed, time, k.start, c) : k.start + c * (elapsed / time);
    return v;
  }
  // The curve's own value at the very end (a loop curve ends at its start);
  // rounding noise of a standard curve is snapped to the exact target.
  double finalValue(const Track& k) const {
    double v = valueAt(k, time);
    if (std::abs(v - k.end) <= 1e-9 * std::max(1.0, std::abs(k.end - k.start))) v = k.end;
    return v;
  }
};

TweenHandle& TweenHandle::operator=(TweenHandle&& o) noexcept {
  if (this != &o) {
    cancel();
    e_ = std::move(o.e_);
  }
  return *this;
}

void TweenHandle::cancel() {
  if (e_ && !e_->finished) e_->cancelled = true;
  e_.reset();
}

bool TweenHandle::active() const { return e_ && !e_->dead(); }

TweenHandle Tweens::to(DisplayObject& target, TweenSpec spec) {
  return start(target, std::move(spec), false);
}
TweenHandle Tweens::from(DisplayObject& target, TweenSpec spec) {
  return start(target, std::move(spec), true);
}

TweenHandle Tweens::start(DisplayObject& target, TweenSpec spec, bool fromValues) {
  auto e = std::make_shared<TweenEntry>();
  e->target = &target;
  e->ownerBound = boundToOwner(spec.owner);
  e->owner = std::move(spec.owner);
  e->begin = clock_.now() + std::max(0.0, spec.delay);
  e->time = std::isfinite(spec.time) ? std::max(0.0, spec.time) : 0;
  e->iterations = spec.iterations;
  e->easing = std::move(spec.easing);
  e->onStart = std::move(spec.onStart);
  e->onComplete = std::move(spec.onComplete);
  for (auto& [p, v] : spec.props) {
    if (fromValues)
      e->tracks.push_back({p, v, target.get(p)});
    else
      e->tracks.push_back({p, target.get(p), v});
  }
  if (fromValues) {
    // Shown at the start values during the delay too, so nothing flashes.
    for (auto& k : e->tracks) target.set(k.prop, k.start);
    e->startsTaken = true;
  } else {
    // Without a delay it starts from the values it has now; with one, from
    // those it has when the delay ends (the tracks above hold them already).
    e->startsTaken = spec.delay <= 0;
  }
  entries_.push_back(e);
  return TweenHandle(std::move(e));
}

void Tweens::cancelAll(const DisplayObject& target) {
  for (auto& e : entries_)
    if (e->target.get() == &target) e->cancelled = true;
}

void Tweens::cancelAll() {
  for (auto& e : entries_) e->cancelled = true;
}

void Tweens::update() {
  struct Depth {
    int& d;
    explicit Depth(int& x) : d(x) { ++d; }
    ~Depth() { --d; }
  } depth(depth_);
  const double now = clock_.now();
  // Tweens started by callbacks of this step are appended and wait for the next.
  const size_t n = entries_.size();
  for (size_t i = 0; i < n; ++i) {
    TweenEntry* e = entries_[i].get();  // the list keeps it alive: nothing is erased mid-step
    if (e->dead()) continue;
    double elapsed = now - e->begin;
    if (elapsed < 0) continue;
    if (!e->startsTaken) {
      e->captureStarts(*e->target.get());
      e->startsTaken = true;
    }
    if (!e->started) {
      e->started = true;
      if (e->onStart) {
        auto fn = e->onStart;
        fn();
        if (e->dead()) continue;
      }
    }
    DisplayObject* t = e->target.get();
    bool forEver = e->iterations <= 0;
    bool done = e->time <= 0 || (!forEver && elapsed >= e->time * e->iterations);
    if (done) {
      for (auto& k : e->tracks) t->set(k.prop, e->finalValue(k));
      e->finished = true;
      if (e->onComplete) {
        auto fn = std::move(e->onComplete);
        fn();
      }
    } else {
      double local = std::fmod(elapsed, e->time);
      for (auto& k : e->tracks) t->set(k.prop, e->valueAt(k, local));
    }
  }
  if (depth_ == 1) std::erase_if(entries_, [](auto& e) { return e->dead(); });
}

size_t Tweens::running() const {
  return static_cast<size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](auto& e) { return !e->dead(); }));
}

}  // namespace eng
