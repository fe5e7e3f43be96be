/*
 * Exercises a month calendar whose weeks start on Sunday, under a clock set by the test. It opens
 * on the clock's month, and paging changes the month, the number of rows and their height. Cells
 * are numbered from 1 through the whole grid, including days of the neighbouring months.
 */
#include <gtest/gtest.h>

#include "engine/display/TextObject.h"
#include "engine/native/PushButton.h"
#include "tests/view/ui/UiRun.h"
#include "view/ui/cont/SundayCalendar.h"

namespace app::test {
namespace {

std::string cellText(const SundayCalendar& s, int k) {
  auto* t = s.findAs<eng::TextObject>("grid.cell" + std::to_string(k) + ".label");
  // The "?" makes a missing cell fail the comparison instead of following a null pointer.
  return t ? t->text() : "?";
}

int cells(const SundayCalendar& s) {
  auto* g = s.findAs<eng::Group>("grid");
  return g ? g->numChildren() : 0;
}

TEST(SundayCalendar, RowsAndFirstCells) {
  UiRun run;
  // The clock has to be set before the calendar is built, since the opening month comes from it.
  setLocalNow(*run.rt, {2026, 2, 10, 9, 0, 0});
  auto& s = run.scene().insert(std::make_unique<SundayCalendar>(*run.app));
  EXPECT_EQ(s.month, 2);
  EXPECT_EQ(s.rows, 5);  // February 2026: 28 days from a Sunday
  // The rows share a fixed height of 330: 5 * 66 here and 6 * 55 in May.
  EXPECT_DOUBLE_EQ(s.rowHeight, 66);
  EXPECT_EQ(cells(s), 35);
  EXPECT_EQ(cellText(s, 1), "1 feb");
  EXPECT_EQ(cellText(s, 29), "1 mar");  // the fifth row: the next month's 1 to 7
  EXPECT_EQ(cellText(s, 35), "7");
  // Today in bold red.
  auto* today = s.findAs<eng::TextObject>("grid.cell10.label");
  ASSERT_TRUE(today);
  EXPECT_EQ(today->text(), "10");
  EXPECT_TRUE(today->style().bold);
  EXPECT_EQ(today->fill.color, (eng::Color{1, 51 / 255.0, 51 / 255.0, 1}));
  EXPECT_FALSE(s.findAs<eng::TextObject>("grid.cell11.label")->style().bold);

  // ">>" on release: March, then April, then May 2026: 6 rows of 55 from 26 apr.
  for (int i = 0; i < 3; ++i) {
    // The button is looked up anew in each round, so no pointer is carried across a month change.
    auto* next = s.findAs<eng::PushButton>("btnNext");
    ASSERT_TRUE(next);
    ASSERT_TRUE(run.tapOn(next->face()));
    run.run(40);
  }
  EXPECT_EQ(s.month, 5);
  EXPECT_EQ(s.rows, 6);
  EXPECT_DOUBLE_EQ(s.rowHeight, 55);
  EXPECT_EQ(cells(s), 42);
  EXPECT_EQ(cellText(s, 1), "26 apr");
  EXPECT_EQ(cellText(s, 6), "1 may");
  // Five April cells come first, so cell 15 is 10 May: today's day number in another month, and
  // not bold.
  EXPECT_FALSE(s.findAs<eng::TextObject>("grid.cell15.label")->style().bold);
}

TEST(SundayCalendar, YearTurnsAndTheRowRule) {
  UiRun run;
  setLocalNow(*run.rt, {2027, 1, 5, 9, 0, 0});
  auto& s = run.scene().insert(std::make_unique<SundayCalendar>(*run.app, 400, 300));
  s.previous();
  EXPECT_EQ(s.month, 12);
  EXPECT_EQ(s.year, 2026);
  s.next();
  s.next();
  EXPECT_EQ(s.month, 2);
  EXPECT_EQ(s.year, 2027);
  EXPECT_EQ(SundayCalendar::rowsFor(3, 2026), 5);  // 31 days from a Sunday
  // Five cells before the 1st plus 31 days make 36, one more than five rows hold.
  EXPECT_EQ(SundayCalendar::rowsFor(5, 2026), 6);  // 31 days from a Friday
  EXPECT_EQ(SundayCalendar::rowsFor(2, 2026), 5);
  EXPECT_EQ(SundayCalendar::firstColumn(3, 2026), 1);
  EXPECT_EQ(SundayCalendar::firstColumn(5, 2026), 6);
}

}  // namespace
}  // namespace app::test
