#pragma once
// Days, spans and date texts. Day arithmetic counts civil days, so a change of
// the clock (summer time) never moves a date.
#include <array>
#include <ctime>
#include <optional>
#include <string>

#include "engine/core/Trace.h"

namespace eng {
class Runtime;
}

namespace app {

struct DateTriple {
  int day = 1;
  int month = 1;  // 1..12
  int year = 1970;
  bool operator==(const DateTriple&) const = default;
};

// Local time broken down; second 0..60.
struct LocalTime {
  int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

LocalTime localTime(std::time_t t);
// The run's wall clock (the real time in the window; settable and moving
// with the virtual clock in headless runs); the real time when no run stands.
std::time_t wallNow();
LocalTime localNow();
DateTriple today();
// Sets the run's wall clock to that local time (tests; --now does it for scripts).
void setLocalNow(eng::Runtime& rt, const LocalTime& t);

// Days since 1970-01-01 of a civil date (any month/day overflow is carried).
long long daysFromCivil(int year, int month, int day);
DateTriple civilFromDays(long long days);

// Month arithmetic of the month grids, by the Gregorian rule.
bool isLeapYear(int year);
// Days of the month (1..12) of that year; 0 for a month outside 1..12.
int daysInMonth(int month, int year);
// Weekday of a civil date, Monday = 1 ... Sunday = 7.
int weekdayOf(int year, int month, int day);
// The month after / before, carried across the year.
DateTriple nextMonth(const DateTriple& d);
DateTriple previousMonth(const DateTriple& d);

DateTriple nextDate(const DateTriple& d, long long days);
long long daysBetweenDates(const DateTriple& from, const DateTriple& to);
// True when the day is `now` or later; writes "@ isBeforeDate: d,m,y".
bool isBeforeDate(int day, int month, int year, const DateTriple& now, eng::Trace* trace = nullptr);
bool isBeforeDate(int day, int month, int year, eng::Trace* trace = nullptr);

// Full genitive month names, January first ("Марта" for March), shared by
// every feature that writes a date in words.
extern const std::array<const char*, 12> monthNames;
// The name of month 1..12; the empty text for any other.
const char* monthName(int month);

// "mm:ss", or "hh:mm:ss" from one hour up.
std::string formatDate(double ms);
// "h:m:s" or "m:s" to seconds; nothing when it is not two or three numbers.
std::optional<double> reformatDate(const std::string& text);
// year_month_dd_unixtime, e.g. 2026_3_09_1773046800.
std::string dateTail(std::time_t t);
std::string dateTail();
// Below 10 with a leading "0" ("07"); otherwise the number's text.
std::string toTen(double n);
// Console line "// date:<label> y_m_d h:m".
void printDate(eng::Trace& trace, std::time_t t, const std::string& label = "");

}  // namespace app
