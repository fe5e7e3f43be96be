/*
 * Tests a month grid and the two components that page through months, one of them a page closed by
 * the back key and the other a pager with dots. The grid is compared with Python's calendar, then
 * its day operations and date comparisons are checked. The paging tests send scripted strokes and
 * watch the month, the year, the slide and the callbacks. Tests that depend on today's date set
 * the simulated clock before building anything, because the looks of the days and the default
 * month are taken from it.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <vector>

#include "tests/view/ui/UiRun.h"
#include "view/ui/cont/Calendar.h"
#include "view/ui/cont/CalendarCol.h"
#include "view/ui/cont/CalendarCont.h"
#include "view/ui/panel/Dots.h"
#include "view/ui/panel/TextBar.h"

namespace app::test {
namespace {

// The caller owns the result, and it is not in a scene yet. A test that taps it has to insert it
// first.
std::unique_ptr<Calendar> month(UiRun& run, int m, int y, Calendar::OnDayTap tap = nullptr) {
  return std::make_unique<Calendar>(*run.app, 700, 900, std::move(tap), m, y);
}

int columnOf(const Calendar& c, int day) {
  // Works the column back out of the cell's x, counting from 1. With a cell and gap of 100
  // together, x 600 gives 6 + 1 = 7; rounding absorbs small floating-point differences. The day
  // must exist in the month.
  return static_cast<int>(std::lround(c.cell(day)->x / (c.cellWidth() + Calendar::kGap))) + 1;
}

int weeksOf(const Calendar& c) {
  // Cells of one week share a y, so the number of distinct rounded tops is the number of weeks.
  std::set<long> tops;
  for (int d = 1; d <= c.getCount(); ++d) tops.insert(std::lround(c.cell(d)->y));
  return static_cast<int>(tops.size());
}

// Python's calendar module is the reference: the weekday of the 1st and the
// month's length, for every month of 2024 to 2028.
TEST(Calendar, GridsAgreeWithPythonsCalendar) {
  UiRun run;
  // Python's monthrange counts Monday as 0, so the script prints w + 1 to match columnOf.
  // Calendar(0) likewise starts its weeks on Monday.
  FILE* p = popen(
      "/usr/bin/python3 -c \"import calendar\n"
      "for y in range(2024, 2029):\n"
      "  for m in range(1, 13):\n"
      "    w, n = calendar.monthrange(y, m)\n"
      "    weeks = len(calendar.Calendar(0).monthdayscalendar(y, m))\n"
      "    print(y, m, w + 1, n, weeks)\"",
      "r");
  // popen can succeed even when the command itself fails, because a shell starts it. The line
  // count at the end catches that case.
  ASSERT_NE(p, nullptr);
  int y, m, w, n, weeks, lines = 0;
  while (std::fscanf(p, "%d %d %d %d %d", &y, &m, &w, &n, &weeks) == 5) {
    ++lines;
    auto c = month(run, m, y);
    EXPECT_EQ(columnOf(*c, 1), w) << y << "-" << m;
    EXPECT_EQ(c->getCount(), n) << y << "-" << m;
    EXPECT_EQ(c->cell(n + 1), nullptr);
    EXPECT_NE(c->find("r" + std::to_string(n)), nullptr);
    EXPECT_EQ(weeksOf(*c), weeks) << y << "-" << m;
  }
  pclose(p);
  // Five years of twelve months. Without this check an empty output would skip the loop and pass.
  EXPECT_EQ(lines, 60);
}

TEST(Calendar, March2026LayoutAndNames) {
  UiRun run;
  auto c = month(run, 3, 2026);
  EXPECT_EQ(columnOf(*c, 1), 7);  // the 1st alone in the first week
  EXPECT_EQ(columnOf(*c, 2), 1);
  EXPECT_GT(c->cell(2)->y, c->cell(1)->y);
  EXPECT_EQ(c->cell(30)->y, c->cell(31)->y);
  // One day in the first week, 28 in the next four and the 30th and 31st in the last make six
  // rows.
  EXPECT_EQ(weeksOf(*c), 6);
  EXPECT_DOUBLE_EQ(c->cell(1)->alpha, 0.8);  // Sunday
  EXPECT_DOUBLE_EQ(c->cell(7)->alpha, 0.8);  // Saturday
  EXPECT_DOUBLE_EQ(c->cell(2)->alpha, 1);
  auto* title = c->findAs<Text>("topHeader.topHeader");
  ASSERT_TRUE(title);
  EXPECT_EQ(title->getText(), "Март 2026");
  auto* sunday = c->findAs<Text>("daysHeader.day7.label");
  ASSERT_TRUE(sunday);
  EXPECT_EQ(sunday->getText(), "Вс");
  EXPECT_EQ(c->getData(), Value::parse(R"({"month":3,"year":2026})"));
  // 2028 is a leap year and 2027 is not.
  EXPECT_EQ(month(run, 2, 2028)->getCount(), 29);
  EXPECT_EQ(month(run, 2, 2027)->getCount(), 28);
}

TEST(Calendar, ATapWritesTheIdAndHandsTheDateOn) {
  UiRun run;
  std::vector<DateTriple> got;
  auto& c = run.scene().insert(month(run, 3, 2026, [&](const DateTriple& d) { got.push_back(d); }));
  std::string before = c.cell(15)->look();
  ASSERT_TRUE(run.tapOn(c.cell(15)->bg()));
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], (DateTriple{15, 3, 2026}));
  EXPECT_TRUE(run.consoleHas("id=15"));
  // Marking a chosen day is left to the receiver of the tap.
  EXPECT_EQ(c.cell(15)->look(), before);  // the tap changes no look
}

TEST(Calendar, DayOperationsAndTheirArguments) {
  UiRun run;
  auto c = month(run, 3, 2026);
  CalendarDay& d7 = *c->cell(7);
  const std::string look = d7.look();
  // Days may be given as text or as a number. The mark is a separate layer, so removing it must
  // bring back the same look.
  c->markDay("7");
  EXPECT_DOUBLE_EQ(d7.boxSelected().alpha, 1);
  c->unmarkDay(7);
  EXPECT_DOUBLE_EQ(d7.boxSelected().alpha, 0);
  EXPECT_EQ(d7.look(), look);
  c->setDay(Value("12"));
  EXPECT_EQ(c->cell(12)->look(), "active");
  // Values that are not a whole day of this month must be ignored, not rounded: 7.5 must not touch
  // day 7. The last value would turn into 7 if it were cut to 32 bits.
  for (const Value& bad :
       {Value("x7"), Value(0), Value(32), Value("7.5"), Value(7.5), Value(nullptr), Value(""),
        Value(4294967303LL)})  // 2^32 + 7: no day 7
    c->setDay(bad), c->markDay(bad);
  int active = 0, marked = 0;
  for (int d = 1; d <= 31; ++d) {
    active += c->cell(d)->look() == "active";
    marked += c->cell(d)->boxSelected().alpha > 0;
  }
  // The one active day is the 12th set above. Counting over the whole month shows that no bad
  // value landed on another day.
  EXPECT_EQ(active, 1);
  EXPECT_EQ(marked, 0);
  // The marker appears at full alpha at once and fades out by itself.
  c->bump(3);
  EXPECT_DOUBLE_EQ(c->cell(3)->boxMarker().alpha, 1);
  run.run(1200);
  EXPECT_DOUBLE_EQ(c->cell(3)->boxMarker().alpha, 0);
}

TEST(Calendar, StartingLooksCompareFullDates) {
  UiRun run;
  setLocalNow(*run.rt, {2026, 3, 15, 10, 0, 0});
  struct Case {
    int m, y;
    int normalUpTo;  // days 1..normalUpTo normal, the rest inactive
  };
  // Today, the 15th, still counts as normal. March 2025 is wholly normal and March 2027 wholly
  // inactive, which a comparison of day and month without the year would get wrong.
  const Case cases[] = {{3, 2026, 15}, {2, 2026, 28}, {4, 2026, 0},
                        {3, 2025, 31}, {3, 2027, 0},  {12, 2025, 31}};
  for (auto& k : cases) {
    auto c = month(run, k.m, k.y);
    for (int d = 1; d <= c->getCount(); ++d)
      EXPECT_EQ(c->cell(d)->look(), d <= k.normalUpTo ? "normal" : "inactive")
          << k.m << "/" << k.y << " " << d;
  }
  // Without a month and year the calendar opens on the month of the simulated clock.
  auto now = std::make_unique<Calendar>(*run.app, 700, 900, nullptr);
  EXPECT_EQ(now->month, 3);
  EXPECT_EQ(now->year, 2026);
}

class CalendarColRun : public ::testing::Test {
 protected:
  ::testing::AssertionResult line(const std::string& l) {
    auto r = run.rt->harness.runLine(l);
    if (r.ok()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << l << ": " << r.error();
  }
  UiRun run;
};

TEST_F(CalendarColRun, SwipesMonthsMarksTheDateAndClosesOnBack) {
  std::vector<std::optional<DateTriple>> taps;
  std::vector<std::pair<int, int>> made;
  auto& col = run.scene().insert(std::make_unique<CalendarCol>(
      *run.app, Value::parse(R"({"day":5,"month":12,"year":2026})"),
      [&](std::optional<DateTriple> d) { taps.push_back(d); },
      [&](Calendar& c) { made.emplace_back(c.month, c.year); }));
  EXPECT_TRUE(run.consoleHas("CalendarCol"));
  ASSERT_TRUE(col.cal());
  EXPECT_EQ(col.cal()->cell(5)->look(), "active");
  ASSERT_TRUE(line("drag 600 900 200 900 200"));  // leftward: the next month
  // Paging past December must also move the year on.
  EXPECT_EQ(col.month, 1);
  EXPECT_EQ(col.year, 2027);
  run.run(800);
  EXPECT_EQ(made, (std::vector<std::pair<int, int>>{{12, 2026}, {1, 2027}}));
  // The given date is 5 December, so day 5 of January must not be marked. The mark returns when
  // December is shown again.
  for (int d = 1; d <= 31; ++d) EXPECT_NE(col.cal()->cell(d)->look(), "active");
  ASSERT_TRUE(run.tapOn(col.cal()->cell(9)->bg()));
  ASSERT_EQ(taps.size(), 1u);
  EXPECT_EQ(taps[0], (DateTriple{9, 1, 2027}));
  ASSERT_TRUE(line("drag 200 900 600 900 200"));  // back to December
  run.run(800);
  EXPECT_EQ(col.month, 12);
  EXPECT_EQ(col.cal()->cell(5)->look(), "active");
  eng::Weak<CalendarCol> w(&col);
  ASSERT_TRUE(line("key back"));
  ASSERT_EQ(taps.size(), 2u);
  // The back key reports an empty optional, which tells the receiver that the page closed without
  // a choice, and the page is destroyed.
  EXPECT_FALSE(taps[1].has_value());
  EXPECT_FALSE(w);
  ASSERT_TRUE(line("drag 600 900 200 900 200"));  // gone: nothing more
  // The three calendars are December, January and December again; the stroke after closing builds
  // none.
  EXPECT_EQ(made.size(), 3u);
}

TEST_F(CalendarColRun, WithoutMonthItOpensOnTheCurrentOneAndRemoveStopsEverything) {
  setLocalNow(*run.rt, {2026, 3, 7, 7, 3, 0});
  auto& col = run.scene().insert(std::make_unique<CalendarCol>(*run.app, Value::object(), nullptr));
  EXPECT_EQ(col.month, 3);
  EXPECT_EQ(col.year, 2026);
  for (int d = 1; d <= 31; ++d) EXPECT_NE(col.cal()->cell(d)->look(), "active");
  ASSERT_TRUE(line("drag 600 900 200 900 200"));
  // The month changes with the stroke itself, so remove() below comes without waiting for the
  // slide to end.
  EXPECT_EQ(col.month, 4);
  const size_t keys = run.rt->input.keyListeners();
  col.remove();
  // The page holds one key listener and must give it up at once, or the back key would still reach
  // a removed page.
  EXPECT_EQ(run.rt->input.keyListeners(), keys - 1);
  run.run(1000);
}

TEST_F(CalendarColRun, ATapOnTheEmptyPageReachesNothingBelow) {
  int below = 0;
  // Inserted before the page, so it lies beneath it and counts the taps that get through.
  auto& floor = run.scene().insert(std::make_unique<eng::Rect>(720, 1280), "floor");
  floor.onTap = [&](const eng::TapEvent&) {
    ++below;
    return true;
  };
  std::vector<std::optional<DateTriple>> taps;
  auto& col = run.scene().insert(std::make_unique<CalendarCol>(
      *run.app, Value::parse(R"({"day":5,"month":12,"year":2026})"),
      [&](std::optional<DateTriple> d) { taps.push_back(d); }));
  // These points hit the page near its top, left and bottom edges, away from the days.
  for (const char* at : {"tap 360 60", "tap 20 640", "tap 360 1240"}) {
    ASSERT_TRUE(line(at));
    EXPECT_EQ(below, 0) << at;
  }
  EXPECT_TRUE(taps.empty());
  ASSERT_TRUE(line("drag 600 1200 200 1200 200"));  // the page still swipes
  EXPECT_EQ(col.month, 1);
  EXPECT_EQ(below, 0);
}

TEST_F(CalendarColRun, CalendarContPagesFromTheCurrentMonthWithFixedDots) {
  setLocalNow(*run.rt, {2026, 12, 7, 7, 3, 0});
  std::vector<DateTriple> taps;
  auto& pager = run.scene().insert(
      std::make_unique<CalendarCont>(*run.app, 700, 800, [&](const DateTriple& d) { taps.push_back(d); }));
  ASSERT_TRUE(pager.cal());
  EXPECT_EQ(pager.cal()->month, 12);
  EXPECT_EQ(pager.cal()->year, 2026);
  Dots& dots = pager.dots();
  EXPECT_EQ(dots.count, 3);
  // The middle dot differs from the outer two. The count is checked again at the end, since paging
  // must not change it.
  EXPECT_DOUBLE_EQ(dots.dot(1)->xScale, 1.7);
  EXPECT_DOUBLE_EQ(dots.dot(2)->xScale, 1);
  EXPECT_DOUBLE_EQ(dots.dot(3)->xScale, 1.7);
  EXPECT_DOUBLE_EQ(dots.x, 400);
  EXPECT_GT(pager.indexOf(&pager.swipeArea()), pager.indexOf(pager.calendar()));
  EXPECT_DOUBLE_EQ(pager.swipeArea().alpha, 0.01);

  ASSERT_TRUE(line("drag 600 900 200 900 200"));  // leftward: January of the next year
  EXPECT_EQ(pager.month, 1);
  EXPECT_EQ(pager.year, 2027);
  eng::Group* g = pager.calendar();
  ASSERT_TRUE(g);
  EXPECT_DOUBLE_EQ(g->x, 800 - 350);
  EXPECT_DOUBLE_EQ(g->alpha, 0.3);
  // The new calendar must go in below the swipe area, or the child order would change after the
  // first page.
  EXPECT_LT(pager.indexOf(g), pager.indexOf(&pager.swipeArea()));
  run.run(800);
  EXPECT_DOUBLE_EQ(g->x, 0);
  EXPECT_DOUBLE_EQ(g->alpha, 1);
  EXPECT_EQ(pager.cal()->month, 1);
  // The swipe area lies above the calendar, yet a tap on a day must still reach its cell.
  ASSERT_TRUE(run.tapOn(pager.cal()->cell(9)->bg()));
  ASSERT_EQ(taps.size(), 1u);
  EXPECT_EQ(taps[0], (DateTriple{9, 1, 2027}));
  ASSERT_TRUE(line("drag 200 900 600 900 200"));
  ASSERT_TRUE(line("drag 200 900 600 900 200"));  // during the slide: December, then November
  // Two strokes without a wait between them count as two months, from January 2027 back to
  // November 2026. The pointer g belongs to the January calendar and must not be used from here
  // on.
  EXPECT_EQ(pager.month, 11);
  EXPECT_EQ(pager.year, 2026);
  EXPECT_DOUBLE_EQ(pager.calendar()->x, -350);
  // The calendar of the interrupted slide has been removed, leaving one.
  EXPECT_EQ(pager.numChildren(), 3);  // one calendar, the dots, the swipe area
  run.run(800);
  EXPECT_DOUBLE_EQ(pager.calendar()->x, 0);
  EXPECT_EQ(dots.count, 3);
}

TEST_F(CalendarColRun, CalendarContRemovedWhileSlidingStopsEverything) {
  auto& pager = run.scene().insert(std::make_unique<CalendarCont>(*run.app, 700, 800, nullptr));
  ASSERT_TRUE(line("drag 600 900 200 900 200"));
  eng::Weak<CalendarCont> w(&pager);
  pager.remove();
  // remove() takes effect at the flush, so the weak pointer is checked after it.
  eng::flushRemoved();
  EXPECT_FALSE(w);
  run.run(1000);
  ASSERT_TRUE(line("drag 600 900 200 900 200"));
}

}  // namespace
}  // namespace app::test
