#pragma once
// The "place" page's asking for the user's position: at once, then every
// 1000 ms after each failure, until a fix comes or the 101st failure in a
// row gives up. A fix of exactly 0, 0 counts as a failure. One loop at a
// time: start() begins a new one, stop() ends it, and so does destroying
// the asker.
#include <functional>

#include "engine/anim/Timers.h"
#include "engine/core/Lifetime.h"

namespace app::leisure {

struct PositionFix {
  double latitude = 0, longitude = 0;
  bool error = false;
};

class PositionAsker : public eng::Tracked {
 public:
  static constexpr int kMaxFailures = 101;
  static constexpr double kRetryMs = 1000;

  // ask: asks the platform once and answers through the callback (maybe later).
  using Ask = std::function<void(std::function<void(const PositionFix&)>)>;
  PositionAsker(eng::Timers& timers, Ask ask, std::function<void(double lat, double lon)> onFix,
                std::function<void()> onGiveUp);

  void start();
  void stop();
  bool running() const { return running_; }
  int failures() const { return failures_; }

 private:
  void askOnce();
  void answered(unsigned loop, const PositionFix& fix);

  eng::Timers& timers_;
  Ask ask_;
  std::function<void(double, double)> onFix_;
  std::function<void()> onGiveUp_;
  bool running_ = false;
  int failures_ = 0;
  unsigned loop_ = 0;  // answers of an ended loop are ignored
  eng::TimerHandle retry_;
};

}  // namespace app::leisure
