/*
 * Turns clock readings and civil dates into one another and into text. The clock side starts at
 * wallNow, which today, localNow and the short dateTail read, so setting the run's clock moves
 * them together. The calendar side goes through day numbers: daysFromCivil counts from 1970-01-01
 * as 0, civilFromDays turns the count back, and nextDate, weekdayOf and daysBetweenDates do plain
 * arithmetic on it.
 */
#include "main/Dates.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/host/Runtime.h"
#include "main/RunContext.h"
#include "main/Value.h"

namespace app {

LocalTime localTime(std::time_t t) {
  std::tm tm{};
  localtime_r(&t, &tm);
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

std::time_t wallNow() {
  if (RunContext* a = RunContext::current()) return a->rt.wall.now();
  return std::time(nullptr);
}

LocalTime localNow() { return localTime(wallNow()); }

void setLocalNow(eng::Runtime& rt, const LocalTime& t) {
  std::tm tm{};
  tm.tm_year = t.year - 1900;
  tm.tm_mon = t.month - 1;
  tm.tm_mday = t.day;
  tm.tm_hour = t.hour;
  tm.tm_min = t.minute;
  tm.tm_sec = t.second;
  // -1 lets mktime work out whether summer time holds on that date; a fixed 0 would read a summer
  // hour as winter time.
  tm.tm_isdst = -1;
  rt.wall.set(std::mktime(&tm));
}

DateTriple today() {
  LocalTime lt = localNow();
  return {lt.day, lt.month, lt.year};
}

// Howard Hinnant's days_from_civil; a month outside 1..12 is carried into the year.
long long daysFromCivil(int year, int month, int day) {
  long long m0 = month - 1;
  // Rounds the carry down for months below 1: month 13 gives the next year and month 1, month 0
  // the year before and month 12.
  long long y = year + (m0 >= 0 ? m0 / 12 : -((11 - m0) / 12));
  long long m = m0 - (y - year) * 12 + 1;
  // Years run from March here, so a leap day comes last; January 1970 counts to 1969.
  y -= m <= 2;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long yoe = y - era * 400;
  const long long doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5;
  const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // The day is added last and unchecked, so day 0 is the last day of the month before.
  return era * 146097 + doe - 719468 + (day - 1);
}

DateTriple civilFromDays(long long z) {
  z += 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const long long doe = z - era * 146097;
  // Takes the leap days out before dividing: 1970-01-01 has doe 135080, and (135080 - 92 + 3 - 0)
  // / 365 = 369, the year 1969 counted from March.
  const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long y = yoe + era * 400;
  const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long long mp = (5 * doy + 2) / 153;
  const long long d = doy - (153 * mp + 2) / 5 + 1;
  const long long m = mp < 10 ? mp + 3 : mp - 9;
  return {static_cast<int>(d), static_cast<int>(m), static_cast<int>(y + (m <= 2))};
}

const std::array<const char*, 12> monthNames = {"Января", "Февраля", "Марта",    "Апреля",  "Мая",    "Июня",
                                                "Июля",   "Августа", "Сентября", "Октября", "Ноября", "Декабря"};

const char* monthName(int month) { return month >= 1 && month <= 12 ? monthNames[month - 1] : ""; }

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int month, int year) {
  static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

int weekdayOf(int year, int month, int day) {
  // 1970-01-01 was a Thursday (4).
  long long z = daysFromCivil(year, month, day);
  // Adding 7 lifts the negative remainder of days before 1970: day -1 gives (-1 + 7 + 3) % 7 = 2,
  // a Wednesday.
  long long w = ((z % 7) + 7 + 3) % 7;  // 0 = Monday
  return static_cast<int>(w) + 1;
}

// The day is kept as it stands: 31 January becomes 31 February, which daysFromCivil counts as 3
// March in a common year.
DateTriple nextMonth(const DateTriple& d) {
  return d.month >= 12 ? DateTriple{d.day, 1, d.year + 1} : DateTriple{d.day, d.month + 1, d.year};
}

DateTriple previousMonth(const DateTriple& d) {
  return d.month <= 1 ? DateTriple{d.day, 12, d.year - 1} : DateTriple{d.day, d.month - 1, d.year};
}

DateTriple nextDate(const DateTriple& d, long long days) {
  return civilFromDays(daysFromCivil(d.year, d.month, d.day) + days);
}

long long daysBetweenDates(const DateTriple& from, const DateTriple& to) {
  return daysFromCivil(to.year, to.month, to.day) - daysFromCivil(from.year, from.month, from.day);
}

bool isBeforeDate(int day, int month, int year, const DateTriple& now, eng::Trace* trace) {
  if (trace)
    trace->console("@ isBeforeDate: " + std::to_string(day) + "," + std::to_string(month) + "," +
                   std::to_string(year));
  return daysBetweenDates(now, {day, month, year}) >= 0;
}

bool isBeforeDate(int day, int month, int year, eng::Trace* trace) {
  return isBeforeDate(day, month, year, today(), trace);
}

static std::string two(long long n) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "%02lld", n);
  return buf;
}

std::string formatDate(double ms) {
  long long s = static_cast<long long>(std::floor(ms / 1000));
  long long m = s / 60;
  s %= 60;
  long long h = m / 60;
  m %= 60;
  // The larger units need their own test: -60 s leaves s at 0 and shows only as m = -1.
  if (s < 0 || m < 0 || h < 0) return "00:00";  // a negative span has no reading
  if (h == 0) return two(m) + ":" + two(s);
  return two(h) + ":" + two(m) + ":" + two(s);
}

std::optional<double> reformatDate(const std::string& text) {
  std::vector<double> parts;
  size_t start = 0;
  while (true) {
    size_t p = text.find(':', start);
    auto n = parseNumber(text.substr(start, p == std::string::npos ? std::string::npos : p - start));
    if (!n) return std::nullopt;
    parts.push_back(*n);
    if (p == std::string::npos) break;
    start = p + 1;
  }
  // The parts are not held to 0..59: "1:00:05" gives 3605 and "0:75" gives 75.
  if (parts.size() == 3) return parts[0] * 3600 + parts[1] * 60 + parts[2];
  if (parts.size() == 2) return parts[0] * 60 + parts[1];
  return std::nullopt;
}

std::string dateTail(std::time_t t) {
  LocalTime lt = localTime(t);
  return std::to_string(lt.year) + "_" + std::to_string(lt.month) + "_" + two(lt.day) + "_" +
         std::to_string(static_cast<long long>(t));
}

std::string dateTail() { return dateTail(wallNow()); }

std::string toTen(double n) {
  if (n < 10) return "0" + numberText(n);
  return numberText(n);
}

void printDate(eng::Trace& trace, std::time_t t, const std::string& label) {
  LocalTime lt = localTime(t);
  trace.console("// date:" + label + " " + std::to_string(lt.year) + "_" + std::to_string(lt.month) + "_" +
                std::to_string(lt.day) + " " + std::to_string(lt.hour) + ":" + std::to_string(lt.minute));
}

}  // namespace app
