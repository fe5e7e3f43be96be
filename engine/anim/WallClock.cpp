/*
 * Keeps a wall time in milliseconds on top of another clock and turns local date text into epoch
 * seconds. The constructor and set both record a pair, a wall time and the run clock's reading at
 * that moment, and nowMs works from that pair when following. parseLocalTime yields seconds in the
 * form that set takes.
 */
#include "engine/anim/WallClock.h"

#include <chrono>
#include <cstdio>

namespace eng {

namespace {
double realMs() {
  using namespace std::chrono;
  return static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}
}  // namespace

WallClock::WallClock(const Clock& clock, bool follow) : clock_(clock), follow_(follow) {
  baseMs_ = realMs();
  clockAt_ = clock_.now();
}

double WallClock::nowMs() const {
  if (!follow_) return realMs();
  // With a base of 5000 taken at clock 200, a clock of 450 reads 5250.
  return baseMs_ + (clock_.now() - clockAt_);
}

void WallClock::set(std::time_t t) {
  baseMs_ = static_cast<double>(t) * 1000;
  clockAt_ = clock_.now();
}

std::optional<std::time_t> parseLocalTime(const std::string& text) {
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, used = 0;
  // %n stores how many characters were consumed, so comparing it with the size refuses trailing
  // text.
  bool withSeconds =
      std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &y, &mo, &d, &h, &mi, &s, &used) == 6 &&
      used == static_cast<int>(text.size());
  if (!withSeconds) {
    s = 0;
    used = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d%n", &y, &mo, &d, &h, &mi, &used) != 5 ||
        used != static_cast<int>(text.size()))
      return std::nullopt;
  }
  if (mo < 1 || mo > 12 || d < 1 || d > 31 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59)
    return std::nullopt;
  std::tm tm{};
  tm.tm_year = y - 1900;
  tm.tm_mon = mo - 1;
  tm.tm_mday = d;
  tm.tm_hour = h;
  tm.tm_min = mi;
  tm.tm_sec = s;
  // A negative value lets mktime decide whether summer time applies on that date.
  tm.tm_isdst = -1;
  std::time_t t = std::mktime(&tm);
  // mktime carries 31 April into May: such a day does not exist.
  if (t == static_cast<std::time_t>(-1) || tm.tm_mday != d || tm.tm_mon != mo - 1) return std::nullopt;
  return t;
}

}  // namespace eng
