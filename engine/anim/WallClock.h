#pragma once
// The run's wall clock: the date and time of day that the application shows.
// In the window it is the real time. A headless run starts it at the real
// time (or at the time given with --now) and moves it with the virtual clock,
// so a scripted run sees the day and the hour it was told, second by second.
#include <ctime>
#include <optional>
#include <string>

#include "engine/anim/Clock.h"

namespace eng {

class WallClock {
 public:
  // follow: moves with `clock` from the moment it is set (headless); without
  // it the wall clock is the real time, whatever is set.
  WallClock(const Clock& clock, bool follow);

  // Milliseconds since 1970-01-01 UTC now.
  double nowMs() const;
  std::time_t now() const { return static_cast<std::time_t>(nowMs() / 1000); }
  // From now on the wall clock reads `t` at this instant of the run's clock.
  void set(std::time_t t);
  bool follows() const { return follow_; }

 private:
  const Clock& clock_;
  bool follow_;
  double baseMs_ = 0;  // wall time at the run clock's clockAt_
  double clockAt_ = 0;
};

// "YYYY-MM-DDTHH:MM[:SS]" in local time as seconds since the epoch; nothing
// for any other text or a date that does not exist.
std::optional<std::time_t> parseLocalTime(const std::string& text);

}  // namespace eng
