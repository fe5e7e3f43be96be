// The trainer statistics: "stats" on an empty day and on a day with runs,
// the reset, and the date picker of "calendar".
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "model/leisure/Results.h"
#include "tests/e2e/leisure/LeisureRun.h"
#include "view/screens/leisure/DatePicker.h"
#include "view/screens/leisure/stats.h"
#include "view/ui/button/Button.h"
#include "view/ui/cont/Calendar.h"
#include "view/ui/cont/ScrollBox.h"

namespace app::e2e {
namespace {

// Holds the non-empty lines of the quote file as a set, so a shown quote can be checked without
// knowing which one was picked. A file that can't be opened gives an empty set, and the membership
// check in the empty-day test then fails.
std::set<std::string> quotes() {
  std::ifstream in(std::string(LIVENTA_SOURCE_DIR) + "/data/ru/texts/nullRes.txt");
  std::set<std::string> out;
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) out.insert(line);
  return out;
}

// Gives null both when the view has no such name and when the object found is not a Button, so
// callers must check the result before they use it.
Button* button(LeisureRun& run, const std::string& name) {
  return dynamic_cast<Button*>(run.rt->currentView()->find(name));
}

TEST(StatsDate, TitlesAndParameters) {
  EXPECT_EQ(screens::statsDateTitle({25, 1, 2024}), "25 января 2024");
  EXPECT_EQ(screens::statsDateTitle({1, 12, 2025}), "1 декабря 2025");
  // The fallback date, in the order day, month, year. Each field falls back on its own: with just
  // a day of 5 the month and year come from here, giving 5, 3, 2026. Numbers given as text count
  // as numbers, while 2.5, -1 and "x" are refused one by one. Parameters that are no object give
  // this date whole.
  const DateTriple today{7, 3, 2026};
  struct Case {
    const char* params;
    DateTriple want;
  } cases[] = {
      {R"({"day": 5, "month": 1, "year": 2024})", {5, 1, 2024}},
      {R"({"day": "5", "month": "1", "year": "2024"})", {5, 1, 2024}},
      {R"({"day": 5})", {5, 3, 2026}},
      {R"({"day": 2.5, "month": -1, "year": "x"})", {7, 3, 2026}},
      {R"([1, 2])", {7, 3, 2026}},
      {R"(null)", {7, 3, 2026}},
  };
  for (auto& c : cases) {
    auto d = screens::statsDate(Value::parse(c.params), today);
    EXPECT_EQ(d, c.want) << c.params;
  }
}

TEST(Stats, AnEmptyDayShowsTodayAQuoteAndNoReset) {
  LeisureRun run;
  ASSERT_TRUE(run.script({R"(open stats {"targ":"menu"})", "wait 700", "expect screen stats",
                          R"(expect text "Сегодня")", R"(expect no-text "o")",
                          R"(expect no-text "Завершено тестов")"}));
  auto* sw = button(run, "switch");
  ASSERT_NE(sw, nullptr);
  EXPECT_TRUE(sw->disabled);
  auto* cite = dynamic_cast<Text*>(run.rt->currentView()->find("cite"));
  ASSERT_NE(cite, nullptr);
  // Any line of the file will do, since the test does not fix which quote is drawn.
  EXPECT_TRUE(quotes().count(cite->txt)) << cite->txt;
  EXPECT_EQ(run.console("1) recs=0"), 1);
  run.shot("stats-empty.png");
  ASSERT_TRUE(run.script({R"(tap "←")", "wait 700", "expect screen preStats"}));
}

TEST(Stats, WithoutADateTheHeaderShowsToday) {
  LeisureRun run;
  // The parameters hold no date, yet the title is written out in full where "menu" gives
  // "Сегодня". The same "targ" also decides where the back arrow leads: to the calendar here, to
  // preStats for "menu".
  ASSERT_TRUE(run.script({R"(open stats {"targ":"calendar"})", "wait 700", R"(expect text "7 марта 2026")"}));
  ASSERT_TRUE(run.script({R"(tap "←")", "wait 700", "expect screen calendar"}));
}

TEST(Stats, ADayWithRunsShowsTheSummaryAndTheRuns) {
  LeisureRun run;
  auto& db = *run.app->leisure->resultsDB;
  // The third argument is the time in milliseconds. The three add up to 3840999, that is 3840
  // whole seconds or 01:04:00; rounding up instead of cutting off would show 01:04:01. In the list
  // of runs 3661000 reads 01:01:01, and 59999 reads 00:59, without hours.
  db.addResult(50, 0, 3661000, true, false, true, false, true);
  db.addResult(150, 2, 59999, false, true, true, true, false);
  db.addResult(50, 1, 120000, true, true, true, true, true);
  db.addFail(3, 4, "*");
  db.addFail(8, 2, ":");
  ASSERT_TRUE(
      run.script({R"(open stats {"targ":"menu"})", "wait 700", R"(expect text "Сегодня")",
                  R"(expect text "Завершено тестов")", R"(expect text "Сброшено тестов")",
                  R"(expect text "Потрачено времени")", R"(expect text "01:04:00")",
                  R"(expect text "Тестов пройдено")", R"(expect text "Выключенные действия")",
                  R"(expect text "Без умножения")", R"(expect text "Ошибки")", R"(expect text "o")"}));
  EXPECT_EQ(run.console("1) recs=3"), 1);
  run.shot("stats-summary.png");
  // The "=" button swaps the summary for the list of runs, so the summary's heading must be gone.
  // The notice about no finished tests must stay away as well, because this day has finished ones.
  // A second tap below brings the summary back.
  ASSERT_TRUE(run.script({R"(tap "=")", "wait 300", R"(expect text "01:01:01")", R"(expect text "00:59")",
                          R"(expect text "150")", R"(expect no-text "Завершено тестов")",
                          R"(expect no-text "Нет завершенных тестов.")"}));
  run.shot("stats-runs.png");
  ASSERT_TRUE(run.script({R"(tap "=")", "wait 300", R"(expect text "Завершено тестов")"}));
}

TEST(Stats, WithoutWrongAnswersThereIsNoFailBlock) {
  LeisureRun run;
  // A run is stored but no addFail follows, so the summary has to appear while the block of errors
  // is left out.
  run.app->leisure->resultsDB->addResult(250, 0, 1000, true, true, true, true, true);
  ASSERT_TRUE(run.script({R"(open stats {"targ":"menu"})", "wait 700", R"(expect text "Тестов пройдено")",
                          R"(expect no-text "Ошибки")"}));
}

TEST(Stats, AllAbandonedSaysSoAboveTheRuns) {
  LeisureRun run;
  run.app->leisure->resultsDB->addResult(50, 3, 10000, true, false, false, false, false);
  run.app->leisure->resultsDB->addResult(350, 0, 20000, false, false, true, false, false);
  ASSERT_TRUE(run.script({R"(open stats {"targ":"menu"})", "wait 700", R"(tap "=")", "wait 300",
                          R"(expect text "Нет завершенных тестов.")", R"(expect text "350")"}));
  auto* runs = dynamic_cast<ScrollBox*>(run.rt->currentView()->find("runs"));
  ASSERT_NE(runs, nullptr);
  // The entries sit in the scroll box's content and are looked up there by name. Both must have
  // their markers dimmed to 0.3, whatever flags the run was stored with.
  for (const char* rec : {"rec1", "rec2"}) {
    auto* entry = dynamic_cast<eng::Group*>(runs->content().find(rec));
    ASSERT_NE(entry, nullptr) << rec;
    ASSERT_NE(entry->find("markers"), nullptr);
    EXPECT_DOUBLE_EQ(entry->find("markers")->alpha, 0.3);
  }
}

TEST(Stats, TheResetEmptiesTheShownDayThenTheQuoteShows) {
  LeisureRun run;
  auto& db = *run.app->leisure->resultsDB;
  db.addResult(50, 1, 5000, true, true, true, true, true);
  db.addFail(2, 2, "+");
  // Another day's run stays.
  setLocalNow(*run.rt, {2026, 3, 6, 9, 0, 0});
  db.addResult(150, 0, 5000, true, true, true, true, true);
  setLocalNow(*run.rt, {2026, 3, 7, 10, 0, 0});
  // The reset leads to preStats even though the screen was opened with "calendar" as its "targ",
  // unlike the back arrow.
  ASSERT_TRUE(
      run.script({R"(open stats {"targ":"calendar","day":7,"month":3,"year":2026})", "wait 700",
                  R"(expect text "7 марта 2026")", R"(tap "o")", "wait 700", "expect screen preStats"}));
  EXPECT_EQ(run.console("@ resetStats OK"), 1);
  EXPECT_EQ(run.console("reset ok"), 1);
  // Mind the argument order: getRecsByDay takes day, month, year, while getFailsByDay on the next
  // line takes year, month, day.
  EXPECT_TRUE(db.getRecsByDay(7, 3, 2026).empty());
  EXPECT_TRUE(db.getFailsByDay(2026, 3, 7).empty());
  EXPECT_EQ(db.getRecsByDay(6, 3, 2026).size(), 1u);
  ASSERT_TRUE(run.script({R"(tap "Сегодня")", "wait 700", "expect screen stats", R"(expect no-text "o")",
                          R"(expect no-text "Ошибки")"}));
  EXPECT_NE(run.rt->currentView()->find("cite"), nullptr);
}

TEST(DatePicker, TurnsFromJanuaryBackToDecemberWithThatYearsDays) {
  // One run goes to 15 December 2025 and one to 20 January 2026. The different day numbers show
  // whether the picker marks the days of the month in view or keeps those of the month it left.
  LeisureRun run({2026, 1, 20, 10, 0, 0});
  auto& db = *run.app->leisure->resultsDB;
  setLocalNow(*run.rt, {2025, 12, 15, 9, 0, 0});
  db.addResult(50, 0, 5000, true, true, true, true, true);
  setLocalNow(*run.rt, {2026, 1, 20, 10, 0, 0});
  db.addResult(50, 0, 5000, true, true, true, true, true);
  ASSERT_TRUE(run.script({"open preStats", "wait 700", R"(tap "Календарь")", "wait 1200",
                          "expect screen calendar", R"(expect text "Январь 2026")"}));
  auto* picker = dynamic_cast<DatePicker*>(run.rt->currentView()->find("datePicker"));
  ASSERT_NE(picker, nullptr);
  ASSERT_NE(picker->calendar(), nullptr);
  EXPECT_EQ(picker->calendar()->cell(20)->look(), "active");
  EXPECT_NE(picker->calendar()->cell(15)->look(), "active");
  run.shot("datepicker-january.png");

  // A stroke to the right: the previous month.
  ASSERT_TRUE(run.script({"drag 100 250 600 250 200", "wait 1000"}));
  EXPECT_EQ(picker->month, 12);
  EXPECT_EQ(picker->year, 2025);
  // The stroke logs "back" once; a second line would mean that one swipe was handled twice.
  EXPECT_EQ(run.console("back"), 1);
  ASSERT_NE(picker->calendar(), nullptr);
  EXPECT_EQ(picker->calendar()->cell(15)->look(), "active");
  EXPECT_NE(picker->calendar()->cell(20)->look(), "active");
  ASSERT_TRUE(run.line(R"(expect text "Декабрь 2025")"));
  run.shot("datepicker-december.png");
  // And back to January.
  ASSERT_TRUE(run.script({"drag 600 250 100 250 200", "wait 1000", R"(expect text "Январь 2026")"}));
  EXPECT_EQ(picker->calendar()->cell(20)->look(), "active");
  // December has to be in view again, because the tap on "15" below must open the day in 2025 that
  // has a run.
  ASSERT_TRUE(run.script({"drag 100 250 600 250 200", "wait 1000"}));

  // A tapped day opens its statistics.
  ASSERT_TRUE(
      run.script({R"(tap "15")", "wait 1200", "expect screen stats", R"(expect text "15 декабря 2025")",
                  R"(expect text "Завершено тестов")", R"(tap "←")", "wait 700", "expect screen calendar"}));
}

TEST(DatePicker, TheCrossFadesItOutAndLeadsBack) {
  LeisureRun run;
  ASSERT_TRUE(run.script({"open calendar", "wait 1200"}));
  auto* picker = dynamic_cast<DatePicker*>(run.rt->currentView()->find("datePicker"));
  ASSERT_NE(picker, nullptr);
  // After 300 ms the calendar must still be the current screen, as the cross first fades the
  // picker out and changes the screen afterwards.
  ASSERT_TRUE(run.script({"tap @datePicker.close", "wait 300", "expect screen calendar"}));
  ASSERT_TRUE(run.script({"wait 1200", "expect screen preStats"}));
}

TEST(DatePicker, GoneWhileItsTweensAndSwipeWaitNothingRuns) {
  LeisureRun run;
  ASSERT_TRUE(run.script({"open calendar", "wait 100", "drag 100 250 600 250 100"}));
  // The screen changes while the slide and the fade run.
  ASSERT_TRUE(run.script({"open preStats", "wait 2000", "expect screen preStats"}));
  // The same stroke on the new screen must reach no leftover swipe handler. The count of "back"
  // therefore stays at the one logged by the first stroke.
  ASSERT_TRUE(run.script({"drag 100 250 600 250 100", "wait 1000", "expect screen preStats"}));
  EXPECT_EQ(run.console("back"), 1);
}

}  // namespace
}  // namespace app::e2e
