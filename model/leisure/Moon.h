#pragma once
// Leisure features (model): the moon calculator. For a local date and time it
// works out the Moon's phase text, ecliptic longitude, lit percentage, zodiac
// sign and day of the lunar month by the low-precision series of Montenbruck
// and Pfleger. getDay first waits for three position fixes of the device and
// explains a refused permission with a native alert.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"

namespace eng {
class Alerts;
class Sensors;
class Trace;
}  // namespace eng

namespace app {

struct MoonState {
  std::string rost;  // "Луна растёт", "Луна убывает", "День новолуния" or "День полнолуния"
  double lmoon = 0;  // the Moon's ecliptic longitude, degrees, one decimal
  int faz = 0;       // lit percentage, 0..100
  std::optional<std::string> op;  // " в Овне" ... " в Рыбах"
  int day = 0;                    // day of the lunar month
  bool operator==(const MoonState&) const = default;
};

// The pieces of one reading, for tests and the quick day.
struct MoonReading {
  double jd = 0;          // Julian day
  double sunLon = 0;      // the Sun's longitude, two decimals
  double moonLon = 0;     // the Moon's longitude, in 0..360, one decimal
  double elongation = 0;  // mean elongation D, in 0..360
  MoonState state;
};

class Moon : public eng::Tracked {
 public:
  Moon(eng::Sensors& sensors, eng::Alerts& alerts, eng::Trace& trace);

  double lon = 0, lat = 0;  // of the last position fix
  bool isPosition = false;  // a third fix has arrived

  // Julian day of a date and time (minutes before hours, as the callers pass them).
  static double julianDay(int year, int month, int day, double minutes, double hours);
  static MoonReading reading(int year, int month, int day, double minutes, double hours);
  // The reading, its day from the Moon's age. The position is only logged.
  MoonState sss(int year, int month, int day, double minutes, double hours, double longitude,
                double latitude);
  // The reading of sss with the day of the quick formula.
  MoonState getQuickDay(int year, int month, int day, double minutes, double hours, double longitude,
                        double latitude);
  // The day of the lunar month by the quick formula, 1..30 (day first).
  static int getMoonDay(int day, int month, int year);
  // With a position: the quick-day reading at once. Without: listens for
  // position fixes and calls back once, at the third, with the age-based
  // reading. The listeners end with the calculator.
  void getDay(int year, int month, int day, double minutes, double hours,
              std::function<void(const MoonState&)> callback);

 private:
  void locationError(int code, const std::string& message);

  eng::Sensors& sensors_;
  eng::Alerts& alerts_;
  eng::Trace& trace_;
  std::vector<eng::Handle> listeners_;
};

}  // namespace app
