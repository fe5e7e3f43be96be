#include "model/leisure/Moon.h"

#include <cmath>
#include <memory>

#include "engine/core/Trace.h"
#include "engine/native/Alerts.h"
#include "engine/plugins/Sensors.h"
#include "main/Value.h"

namespace app {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDeg = kPi / 180;

// Halves go upwards for negative values too: -2.5 gives -2, where std::round would give -3.
double roundHalfUp(double x) { return std::floor(x + 0.5); }
double frac(double x) { return x - std::floor(x); }
// Into 0..360: a value left negative would match no sign and flip the phase text.
double reduce(double deg) { return deg - 360 * std::floor(deg / 360); }

// Expects 0..360, as reduce() and the rounding leave it. Each sign spans 30 degrees: 95.2 / 30
// cuts to 3, " в Раке".
const char* signOf(double lon) {
  static const char* signs[] = {" в Овне",     " в Тельце",   " в Близнецах", " в Раке",
                                " во Льве",    " в Деве",     " в Весах",     " в Скорпионе",
                                " в Стрельце", " в Козероге", " в Водолее",   " в Рыбах"};
  if (lon >= 360) return signs[0];  // a longitude rounded up to 360.0
  return signs[static_cast<int>(lon / 30)];
}

}  // namespace

Moon::Moon(eng::Sensors& sensors, eng::Alerts& alerts, eng::Trace& trace)
    : sensors_(sensors), alerts_(alerts), trace_(trace) {}

double Moon::julianDay(int year, int month, int day, double minutes, double hours) {
  double Y = year, M = month;
  // January and February count as months 13 and 14 of the year before, which puts the leap day at
  // the end of the counted year.
  if (month <= 2) {
    Y = year - 1;
    M = month + 12;
  }
  double B = 0;
  // The date is packed as year.mmdd, so 4 March 2024 compares as 2024.0304. Later dates get the
  // Gregorian century correction B; dates before the calendar change stay Julian with B = 0.
  if (year + month / 100.0 + day / 10000.0 > 1582.1015) {
    const double A = std::floor(Y / 100);
    B = 2 - A + std::floor(A / 4);
  }
  // For noon on 1 January 2000, Y = 1999, M = 13 and B = -13: -13 + 730134 + 428 + 1 + 1720994.5 +
  // 0.5 = 2451545.
  return B + std::floor(365.25 * Y) + std::floor(30.6001 * (M + 1)) + day + 1720994.5 +
         (minutes / 60 + hours) / 24;
}

MoonReading Moon::reading(int year, int month, int day, double minutes, double hours) {
  MoonReading r;
  r.jd = julianDay(year, month, day, minutes, hours);
  // Centuries of 36525 days since noon of 1 January 2000, negative before it. The angles below
  // therefore run over many turns either way and need frac() or reduce().
  const double T = (r.jd - 2451545) / 36525;

  // The Sun, in radians inside.
  const double m = 2 * kPi * frac(0.993133 + 99.997361 * T);
  // L is a fraction of a full turn; the corrections are in arcseconds, 1296000 to the turn.
  const double L =
      frac(0.7859453 + m / (2 * kPi) + (6893 * std::sin(m) + 72 * std::sin(2 * m) + 6191.2 * T) / 1296000);
  r.sunLon = roundHalfUp(100 * 360 * L) / 100;

  const double T2 = T * T;
  const double D = 297.85027 + 445267.11135 * T + 5.15 * T2 / 3600;
  const double Mm = 134.96292 + 477198.86753 * T + 33.25 * T2 / 3600;
  const double F = 93.27283 + 483202.01873 * T - 11.56 * T2 / 3600;
  const double Lm = 218.31617 + 481267.88088 * T - 4.06 * T2 / 3600;
  const double Ms = 357.52543 + 35999.04944 * T - 0.58 * T2 / 3600;
  auto s = [](double deg) { return std::sin(deg * kDeg); };
  // The sum is in arcseconds, hence the division by 3600 before it is added to the degrees of Lm.
  const double terms = 22640 * s(Mm) - 4586 * s(Mm - 2 * D) + 2370 * s(2 * D) + 769 * s(2 * Mm) -
                       668 * s(Ms) - 412 * s(2 * F) - 212 * s(2 * Mm - 2 * D) - 206 * s(Mm + Ms - 2 * D) +
                       192 * s(Mm + 2 * D) - 165 * s(Ms - 2 * D) + 148 * s(Mm - Ms) - 125 * s(D) -
                       110 * s(Mm + Ms) - 55 * s(2 * F - 2 * D);
  // Rounding follows the reduction, so 359.96 becomes 360.0; signOf() has a case for that.
  r.moonLon = roundHalfUp(10 * reduce(Lm + terms / 3600)) / 10;
  r.elongation = reduce(D);

  MoonState& st = r.state;
  st.lmoon = r.moonLon;
  // A difference of 0 degrees from the Sun gives 0, 90 gives 50 and 180 gives 100. The cosine
  // repeats every turn, so the raw difference needs no reduction.
  st.faz = static_cast<int>(roundHalfUp((1 - std::cos((r.moonLon - r.sunLon) * kDeg)) / 2 * 100));
  st.rost = r.elongation >= 180 ? "Луна убывает" : "Луна растёт";
  // These two override the waxing or waning text, so they must come after it. Because faz is
  // rounded, 0 already holds within about 8 degrees of the Sun.
  if (st.faz == 0) st.rost = "День новолуния";
  if (st.faz == 100) st.rost = "День полнолуния";
  st.op = signOf(r.moonLon);

  // The age of the Moon from its lit part, over a synodic month of 29.53 days.
  constexpr double k = 29.53 / 2 / 100;
  // One percent is worth 0.14765 days. At 50 percent a waxing Moon gets 7.38, day 7; a waning one
  // counts 200 - 50 = 150, 22.15, day 22. Full Moon gives 14.77, day 15.
  double age = k * st.faz;
  // The display texts double as the state here, so a change of wording above must be repeated in
  // these comparisons.
  if (st.rost == "Луна убывает") age = k * (200 - st.faz);
  if (st.rost == "День новолуния") age = 1;
  if (st.rost == "День полнолуния") age = k * 100;
  st.day = static_cast<int>(roundHalfUp(age));
  return r;
}

MoonState Moon::sss(int year, int month, int day, double minutes, double hours, double longitude,
                    double latitude) {
  trace_.console("dolg=" + numberText(longitude));
  trace_.console("shir=" + numberText(latitude));
  return reading(year, month, day, minutes, hours).state;
}

MoonState Moon::getQuickDay(int year, int month, int day, double minutes, double hours, double longitude,
                            double latitude) {
  MoonState st = sss(year, month, day, minutes, hours, longitude, latitude);
  st.day = getMoonDay(day, month, year);
  return st;
}

// For 6 January 2000 the month becomes 13 and the year 1999: k = 6 + 4 + 6 - 19 = -3, g = 11 × 4 =
// 44, v = 44 + 13 + 6 - 3 = 60, which gives day 1.
int Moon::getMoonDay(int day, int month, int year) {
  if (month <= 2) {
    month += 12;
    year -= 1;
  }
  const int c = year / 100;
  const int k = c / 3 + c / 4 + 6 - c;
  // 11 × (y mod 19) is the exact value of frac(y / 19) × 209; in whole numbers
  // a sum that is a multiple of 30 gives day 1, never a floating-point 31.
  const int g = 11 * (((year % 19) + 19) % 19);
  const int v = g + month + day + k;
  return ((v % 30) + 30) % 30 + 1;
}

void Moon::getDay(int year, int month, int day, double minutes, double hours,
                  std::function<void(const MoonState&)> callback) {
  if (isPosition) {
    MoonState st = sss(year, month, day, minutes, hours, lon, lat);
    st.day = getMoonDay(day, month, year);
    if (callback) callback(st);
    return;
  }
  // Each call counts its own fixes and ends its own listener at the third.
  auto fixes = std::make_shared<int>(0);
  auto slot = std::make_shared<size_t>(listeners_.size());
  // The listener is held in listeners_ and bound to the life token.
  listeners_.push_back(sensors_.onLocation(
      [this, fixes, slot, year, month, day, minutes, hours, callback](const eng::LocationEvent& e) {
        if (e.isError()) {
          locationError(e.errorCode, e.errorMessage);
          return;
        }
        lat = e.latitude;
        lon = e.longitude;
        if (++*fixes < 3) return;
        trace_.console("DONE");
        eng::Handle done = std::move(listeners_[*slot]);
        MoonState st = sss(year, month, day, minutes, hours, lon, lat);
        isPosition = true;
        if (callback) callback(st);
        // `done` goes last: it removes this very listener.
      },
      lifeToken()));
}

// Codes -1 and 1 point the user to the main location switch, 2 to this application's permission;
// other codes are only logged.
void Moon::locationError(int code, const std::string& message) {
  isPosition = false;
  if (code == -1 || code == 1) {
    alerts_.show(
        "Это важно",
        "Зайдите в 'Настройки > Конфиденциальность > Службы геолокации' и включите там самый верхний "
        "рубильник. Затем найдите наше приложение в появившемся списке и разрешите ему получать "
        "координаты. Иначе - расчеты фаз Луны будут так себе :)",
        {"Сейчас включу"});
  } else if (code == 2) {
    alerts_.show(
        "Разрешить позицию",
        "Зайдите в 'Настройки > Конфиденциальность > Службы геолокации' и разрешите нашему приложению "
        "получить местополжение.\nИначе расчеты фаз Луны будут так себе.",
        {"Сейчас посмотрю"});
  }
  trace_.console("Location error: " + message);
}

}  // namespace app
