/*
 * Checks calendar arithmetic, duration texts and month grids. Expected values are written out by
 * hand, except for the grids of 2024 to 2028, which are compared with what a Python child process
 * prints. Two tests switch the process-wide TZ variable, so no other thread may rely on local time
 * while they run.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "main/Dates.h"

namespace app {

TEST(Dates, NextDateAcrossYearEndAndLeapDay) {
  // Each row is checked both ways: nextDate must reach "to", and daysBetweenDates must give the
  // same signed count back. 2100 is divisible by 100 but not by 400, so the day before 1 March is
  // the 28th.
  struct Case {
    DateTriple from;
    long long days;
    DateTriple to;
  } cases[] = {{{31, 12, 2025}, 1, {1, 1, 2026}},   {{1, 3, 2024}, -1, {29, 2, 2024}},
               {{28, 2, 2024}, 1, {29, 2, 2024}},   {{28, 2, 2025}, 1, {1, 3, 2025}},
               {{1, 1, 2026}, -1, {31, 12, 2025}},  {{1, 3, 2100}, -1, {28, 2, 2100}},
               {{15, 6, 2025}, 365, {15, 6, 2026}}, {{10, 10, 2025}, 0, {10, 10, 2025}}};
  for (const auto& c : cases) {
    EXPECT_EQ(nextDate(c.from, c.days), c.to) << c.from.day << "." << c.from.month << "." << c.from.year;
    EXPECT_EQ(daysBetweenDates(c.from, c.to), c.days);
  }
  EXPECT_EQ(daysBetweenDates({1, 1, 2026}, {31, 12, 2025}), -1);
  EXPECT_EQ(daysBetweenDates({1, 1, 2024}, {1, 1, 2025}), 366);
}

TEST(Dates, SummerTimeChangeMovesNoDate) {
  // Days of 23 and 25 hours: whole-day steps must still land on the next date.
  const char* old = std::getenv("TZ");
  // Copied before setenv, which may overwrite or free the text getenv points to.
  std::string saved = old ? old : "";
  setenv("TZ", "Europe/Berlin", 1);
  tzset();
  EXPECT_EQ(nextDate({29, 3, 2025}, 1), (DateTriple{30, 3, 2025}));
  EXPECT_EQ(nextDate({30, 3, 2025}, 1), (DateTriple{31, 3, 2025}));
  EXPECT_EQ(nextDate({26, 10, 2025}, -1), (DateTriple{25, 10, 2025}));
  // From midnight to midnight this is 47 hours, which whole division by 24 would count as one day
  // instead of two.
  EXPECT_EQ(daysBetweenDates({29, 3, 2025}, {31, 3, 2025}), 2);
  if (old)
    setenv("TZ", saved.c_str(), 1);
  else
    unsetenv("TZ");
  tzset();
}

TEST(Dates, IsBeforeDateIsTodayOrLater) {
  eng::Trace trace;
  const DateTriple now{15, 3, 2026};
  EXPECT_TRUE(isBeforeDate(15, 3, 2026, now, &trace));
  EXPECT_TRUE(isBeforeDate(1, 1, 2027, now));
  EXPECT_FALSE(isBeforeDate(14, 3, 2026, now));
  ASSERT_FALSE(trace.eventsOf("console").empty());
  EXPECT_EQ(trace.eventsOf("console")[0]["line"], "@ isBeforeDate: 15,3,2026");
}

TEST(Dates, SpansAndTexts) {
  // formatDate takes milliseconds and drops the remainder, so 59999 is 59 seconds. reformatDate
  // answers in seconds: 3600 + 60 + 1 = 3661.
  EXPECT_EQ(formatDate(59999), "00:59");
  EXPECT_EQ(formatDate(60000), "01:00");
  EXPECT_EQ(formatDate(3661000), "01:01:01");
  EXPECT_EQ(reformatDate("01:01:01"), 3661);
  EXPECT_EQ(reformatDate("2:05"), 125);
  EXPECT_FALSE(reformatDate("abc"));
  EXPECT_FALSE(reformatDate("1:2:3:4"));
  EXPECT_EQ(toTen(7), "07");
  EXPECT_EQ(toTen(10), "10");
}

TEST(Dates, TailAndPrintedDateUseLocalTime) {
  setenv("TZ", "UTC", 1);
  tzset();
  const std::time_t t = 1773046800;  // 2026-03-09 09:00:00 UTC
  // The tail pads the day but not the month; printDate below pads nothing, hence 9:0 for nine
  // o'clock.
  EXPECT_EQ(dateTail(t), "2026_3_09_1773046800");
  eng::Trace trace;
  printDate(trace, t, "x");
  EXPECT_EQ(trace.eventsOf("console").at(0)["line"], "// date:x 2026_3_9 9:0");
  unsetenv("TZ");
  tzset();
}

}  // namespace app

namespace {

// Month grids against Python's own calendar module (an independent reference).
TEST(MonthArithmetic, AgreesWithPythonsCalendarFor2024To2028) {
  // monthrange counts weekdays from Monday as 0; w + 1 turns that into 1 to 7 with Sunday as 7,
  // the numbering of weekdayOf.
  FILE* p = popen(
      "/usr/bin/python3 -c \"import calendar\n"
      "for y in range(2024, 2029):\n"
      "  for m in range(1, 13):\n"
      "    w, n = calendar.monthrange(y, m)\n"
      "    print(y, m, w + 1, n)\"",
      "r");
  // popen succeeds even when its shell finds no python3, and the loop would then compare nothing.
  // The count of 60 (5 years of 12 months) at the end catches that.
  ASSERT_NE(p, nullptr);
  int y, m, w, n, lines = 0;
  while (std::fscanf(p, "%d %d %d %d", &y, &m, &w, &n) == 4) {
    ++lines;
    EXPECT_EQ(app::weekdayOf(y, m, 1), w) << y << "-" << m;
    EXPECT_EQ(app::daysInMonth(m, y), n) << y << "-" << m;
  }
  pclose(p);
  EXPECT_EQ(lines, 60) << "python3 (package python3-minimal) must answer";
}

TEST(MonthArithmetic, LeapYearsAndTheYearsTurn) {
  EXPECT_TRUE(app::isLeapYear(2028));
  EXPECT_TRUE(app::isLeapYear(2000));
  EXPECT_FALSE(app::isLeapYear(1900));
  EXPECT_FALSE(app::isLeapYear(2027));
  EXPECT_EQ(app::daysInMonth(2, 2028), 29);
  EXPECT_EQ(app::daysInMonth(2, 2027), 28);
  EXPECT_EQ(app::daysInMonth(13, 2027), 0);
  EXPECT_EQ(app::weekdayOf(2026, 3, 1), 7);  // a Sunday
  EXPECT_EQ(app::nextMonth({5, 12, 2026}), (app::DateTriple{5, 1, 2027}));
  EXPECT_EQ(app::previousMonth({5, 1, 2027}), (app::DateTriple{5, 12, 2026}));
}

}  // namespace
