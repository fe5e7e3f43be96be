/*
 * Runs one ask-and-retry loop at a time: answered() either finishes the loop or arms the timer for
 * the next askOnce(), and the number raised by stop() lets start() begin afresh while an older
 * answer is still on its way.
 */
#include "model/leisure/PositionAsker.h"

namespace app::leisure {

PositionAsker::PositionAsker(eng::Timers& timers, Ask ask, std::function<void(double, double)> onFix,
                             std::function<void()> onGiveUp)
    : timers_(timers), ask_(std::move(ask)), onFix_(std::move(onFix)), onGiveUp_(std::move(onGiveUp)) {}

void PositionAsker::start() {
  stop();
  running_ = true;
  failures_ = 0;
  askOnce();
}

void PositionAsker::stop() {
  running_ = false;
  ++loop_;
  retry_.cancel();
}

void PositionAsker::askOnce() {
  if (!ask_) return;
  const unsigned loop = loop_;
  ask_(eng::live(this, [loop](PositionAsker& a, const PositionFix& fix) { a.answered(loop, fix); }));
}

void PositionAsker::answered(unsigned loop, const PositionFix& fix) {
  if (loop != loop_ || !running_) return;
  if (!fix.error && !(fix.latitude == 0 && fix.longitude == 0)) {
    // Cleared before the callback runs, so a callback that calls start() does not have its new
    // loop switched off here.
    running_ = false;
    if (auto cb = onFix_) cb(fix.latitude, fix.longitude);
    return;
  }
  if (++failures_ >= kMaxFailures) {
    running_ = false;
    if (auto cb = onGiveUp_) cb();
    return;
  }
  retry_ = timers_.after(kRetryMs, [this] { askOnce(); }, lifeToken());
}

}  // namespace app::leisure
