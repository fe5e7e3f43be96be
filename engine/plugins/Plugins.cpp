/*
 * Builds the plug-ins and maps text commands of the harness onto them. Each handler checks its
 * word count, parses numbers through number() where it needs them, and then calls one plug-in
 * method; a wrong word count or number is returned as an Error before that call.
 */
#include "engine/plugins/Plugins.h"

#include <charconv>
#include <cmath>

namespace eng {
namespace {
Result<double> number(const std::string& s, const char* what) {
  double v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The whole text has to be used up: "12x" stops at the x and fails, as does an empty text.
  // from_chars accepts "inf" and "nan", so these are turned away by isfinite.
  if (ec != std::errc() || p != s.data() + s.size() || !std::isfinite(v))
    return Error{std::string(what) + ": not a number: " + s};
  return v;
}
}  // namespace

Plugins::Plugins(Trace& trace, Timers& timers, const Clock& clock, bool desktop)
    : nfc_(trace, timers, desktop ? Nfc::Mode::Desktop : Nfc::Mode::Scripted),
      scanner_(trace, timers, desktop ? CodeScanner::Mode::Desktop : CodeScanner::Mode::Scripted),
      sensors_(timers),
      notifications_(trace, timers, clock),
      analytics_(trace, timers),
      social_(trace, timers),
      printer_(trace, timers),
      toast_(trace),
      speech_(trace, timers) {}

void registerPluginCommands(Plugins& p, const CommandRegistrar& add) {
  Plugins* pl = &p;  // the host keeps its plug-ins as long as its harness
  using Args = Words;

  add("nfc", [pl](const Args& a) -> Result<void> {
    if (a.size() != 1) return Error{"usage: nfc HEX"};
    return pl->nfc().presentTag(a[0]);
  });
  add("nfc-error", [pl](const Args& a) -> Result<void> {
    if (a.size() != 1) return Error{"usage: nfc-error \"TEXT\""};
    return pl->nfc().reportError(a[0]);
  });
  add("nfc-unavailable", [pl](const Args& a) -> Result<void> {
    if (!a.empty()) return Error{"usage: nfc-unavailable"};
    pl->nfc().setUnavailable();
    return okResult();
  });

  // Each handler keeps its own copy of kind, since the loop variable is gone by the time the
  // command runs.
  for (std::string kind : {"qr", "bar"})
    add("scan " + kind, [pl, kind](const Args& a) -> Result<void> {
      if (a.size() != 1) return Error{"usage: scan " + kind + " \"TEXT\""};
      return pl->scanner().answerCode(kind, a[0]);
    });
  add("scan-image", [pl](const Args& a) -> Result<void> {
    if (a.size() != 1) return Error{"usage: scan-image FILE"};
    return pl->scanner().answerImage(std::string(a[0]));
  });
  add("scan-cancel", [pl](const Args& a) -> Result<void> {
    if (!a.empty()) return Error{"usage: scan-cancel"};
    return pl->scanner().cancel();
  });

  add("location", [pl](const Args& a) -> Result<void> {
    if (a.size() != 2) return Error{"usage: location LAT LON"};
    auto lat = number(a[0], "location"), lon = number(a[1], "location");
    if (!lat) return Error{lat.error()};
    if (!lon) return Error{lon.error()};
    // The limits themselves are allowed: 90 and -180 pass, 90.5 as a latitude does not.
    if (std::abs(lat.value()) > 90 || std::abs(lon.value()) > 180) return Error{"location: out of range"};
    LocationEvent e;
    e.latitude = lat.value();
    e.longitude = lon.value();
    pl->sensors().feedLocation(e);
    return okResult();
  });
  add("location-error", [pl](const Args& a) -> Result<void> {
    if (a.size() > 1) return Error{"usage: location-error [CODE]"};
    LocationEvent e;
    e.errorCode = 1;
    if (a.size() == 1) {
      auto code = number(a[0], "location-error");
      if (!code) return Error{code.error()};
      // Checked before the cast, so the int conversion is exact: whole numbers from -1000 to 1000
      // except 0 pass, 2.5 does not. Without an argument the code stays 1.
      if (code.value() == 0 || code.value() != std::floor(code.value()) || std::abs(code.value()) > 1000)
        return Error{"location-error: the code is a whole number other than 0"};
      e.errorCode = static_cast<int>(code.value());
    }
    e.errorMessage = "Location unavailable";
    pl->sensors().feedLocation(e);
    return okResult();
  });
  add("heading", [pl](const Args& a) -> Result<void> {
    if (a.size() != 1) return Error{"usage: heading DEG"};
    auto d = number(a[0], "heading");
    if (!d) return Error{d.error()};
    // Brings any angle into 0 up to but not including 360. The inner fmod keeps the sign, so -90
    // becomes 270 through the added 360, and 725 goes 5, 365, 5.
    double deg = std::fmod(std::fmod(d.value(), 360) + 360, 360);
    pl->sensors().feedHeading({deg, deg});
    return okResult();
  });
  add("accel", [pl](const Args& a) -> Result<void> {
    // a[2] is read just when there are three words; a third word other than shake is a usage
    // error.
    if (a.size() < 2 || a.size() > 3 || (a.size() == 3 && a[2] != "shake"))
      return Error{"usage: accel X Y [shake]"};
    auto x = number(a[0], "accel"), y = number(a[1], "accel");
    if (!x) return Error{x.error()};
    if (!y) return Error{y.error()};
    AccelEvent e;
    e.xGravity = x.value();
    e.yGravity = y.value();
    e.isShake = a.size() == 3;
    pl->sensors().feedAccel(e);
    return okResult();
  });

  add("notification fire", [pl](const Args& a) -> Result<void> {
    if (a.size() > 1) return Error{"usage: notification fire [ID]"};
    int id = 0;
    if (a.size() == 1) {
      auto n = number(a[0], "notification fire");
      // fire() takes 0 as the one due first, so a typed 0 is refused and that choice is made by
      // leaving the id out.
      if (!n || n.value() < 1 || n.value() != std::floor(n.value())) return Error{"notification fire: not an id: " + a[0]};
      id = static_cast<int>(n.value());
    }
    return pl->notifications().fire(id);
  });
}

}  // namespace eng
