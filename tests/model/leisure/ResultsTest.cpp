/*
 * Exercises the store of runs, wrong answers and named counters through a database registry and a
 * clock that the tests can move. They add rows through a Results object and read them back as raw
 * rows, day totals or active days. The clock callback returns the fixture's now, so raising it
 * between two adds files the later row under another day.
 */
#include <gtest/gtest.h>

#include "controller/db/DbRegistry.h"
#include "engine/data/Db.h"
#include "model/leisure/Results.h"
#include "tests/main/AppRun.h"

namespace app::test {
namespace {

// 25 January 2026, 09:05 local time.
std::time_t jan25() {
  std::tm tm{};
  // tm_year counts from 1900 and tm_mon from 0, so 126 and 0 give January 2026.
  tm.tm_year = 126;
  tm.tm_mon = 0;
  tm.tm_mday = 25;
  tm.tm_hour = 9;
  tm.tm_min = 5;
  // -1 lets mktime decide about daylight saving; a fixed value could shift the hour in some zones.
  tm.tm_isdst = -1;
  return std::mktime(&tm);
}

class ResultsTest : public ::testing::Test {
 protected:
  // Must happen before make(), which passes on a raw pointer while the registry stays with app.
  ResultsTest() { run.app->dbs = std::make_unique<DbRegistry>(run.rt->trace); }
  AppRun run;
  std::time_t now = jan25();
  Results make() {
    return Results(*run.app, run.app->dbs.get(), [this] { return now; });
  }
};

TEST_F(ResultsTest, CountersAddSetAndReadZeroWhenAbsent) {
  Results r = make();
  for (int i = 0; i < 3; ++i) r.addScore("init");
  EXPECT_EQ(r.getScore("init"), 3);
  // A given value replaces the count and a call without one adds 1: 3 becomes 7, then 8.
  r.addScore("init", 7);
  r.addScore("init");
  EXPECT_EQ(r.getScore("init"), 8);
  EXPECT_EQ(r.getScore("unknown"), 0);
  // A name is kept as text, whatever it holds.
  const std::string hostile = "x'); DROP TABLE score; --\"";
  r.addScore(hostile, 5);
  EXPECT_EQ(r.getScore(hostile), 5);
  EXPECT_EQ(r.getScore("init"), 8);
  r.resetScores();
  EXPECT_EQ(r.getScore("init"), 0);
}

TEST_F(ResultsTest, RunsAreStoredAsTextWithTheDateAndTime) {
  Results r = make();
  // Milliseconds are stored as whole seconds, rounded down: 59999 becomes "59".
  r.addResult(50, 2, 59999, true, false, true, true, true);
  Value runs = r.getRecsByDay(25, 1, 2026);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0], (Value{{"day", "25"},
                            {"month", "1"},
                            {"year", "2026"},
                            {"time", "09:05"},
                            {"recordsTotal", "50"},
                            {"recordsWrong", "2"},
                            {"totalTime", "59"},
                            {"isMultiplication", "true"},
                            {"isDivision", "false"},
                            {"isAddition", "true"},
                            {"isSubtraction", "true"},
                            {"isCompleted", "true"}}));
  EXPECT_EQ(r.getRecsByDay(), runs) << "today by default";
  EXPECT_EQ(r.getRecsByDay(26, 1, 2026), Value::array());
}

TEST_F(ResultsTest, ADaysTotals) {
  Results r = make();
  r.addResult(50, 0, 61000, true, true, true, true, true);
  r.addResult(150, 4, 30500, false, true, true, false, false);
  r.addResult(100, 1, 10000, true, false, true, true, true);  // no size of the statistics
  for (const char* a : {"*", "+", "?"}) r.addFail(3, 4, a);
  DayResults d = r.getResultsByDay(25, 1, 2026);
  DayResults want;
  want.totalTime = 61 + 30 + 10;
  // Success follows the last argument, not the wrong answers: the runs of 50 and 100 count, the
  // latter with one wrong answer, and the run of 150 is the failed one.
  want.triesSuccess = 2;
  want.triesFail = 1;
  want.test50 = want.test50ok = 1;
  want.test150 = 1;
  want.isMultiplicationOff = 1;
  want.isDivisionOff = 1;
  want.isSubtractionOff = 1;
  // The action "?" belongs to no operation and raises no counter, yet it is one of the three rows
  // read back below.
  want.isMultiplicationFail = 1;
  want.isAdditionFail = 1;
  EXPECT_EQ(d, want);
  // The order here is year, month, day, while the other day queries take day, month, year.
  EXPECT_EQ(r.getFailsByDay(2026, 1, 25).size(), 3u);
  EXPECT_EQ(r.getResultsByDay(1, 1, 2026), DayResults{});
}

TEST_F(ResultsTest, ResettingADayTakesItsRunsAndWrongAnswers) {
  Results r = make();
  r.addResult(50, 1, 1000, true, true, true, true, true);
  r.addFail(2, 2, "*");
  now += 86400;
  r.addResult(50, 0, 1000, true, true, true, true, true);
  // The result is the number of deleted rows, here one run plus one wrong answer.
  EXPECT_EQ(r.resetDay(25, 1, 2026), 2);
  EXPECT_EQ(r.getRecsByDay(25, 1, 2026), Value::array());
  EXPECT_EQ(r.getFailsByDay(2026, 1, 25), Value::array());
  EXPECT_EQ(r.getResultsByDay(25, 1, 2026), DayResults{});
  EXPECT_EQ(r.getRecsByDay(26, 1, 2026).size(), 1u) << "another day stays";
  // now stands on the 26th, so the default day holds the one run that is left.
  EXPECT_EQ(r.resetDay(), 1) << "today without a date";
  EXPECT_EQ(r.resetDay(), 0);
  int ok = 0;
  for (auto& e : run.rt->trace.eventsOf("console")) ok += e.value("line", "") == "reset ok";
  EXPECT_EQ(ok, 2) << "no \"reset ok\" after a reset that deleted nothing";
}

TEST_F(ResultsTest, ActiveDaysOfAMonthAndYear) {
  Results r = make();
  r.addResult(50, 0, 1000, true, true, true, true, true);
  r.addResult(50, 0, 1000, true, true, true, true, true);
  // 25 + 5 gives the 30th. The two runs of the 25th must come back as a single day.
  now += 5 * 86400;
  r.addResult(50, 0, 1000, true, true, true, true, true);
  now += 365 * 86400;  // January 2027
  r.addResult(50, 0, 1000, true, true, true, true, true);
  EXPECT_EQ(r.getActiveDays(1, 2026), (Value::array({Value{{"day", "25"}}, Value{{"day", "30"}}})));
  EXPECT_EQ(r.getActiveDays(1, 2027), (Value::array({Value{{"day", "30"}}})));
  EXPECT_EQ(r.getActiveDays(1), r.getActiveDays(1, 2027)) << "the current year by default";
  EXPECT_EQ(r.getActiveDays(2, 2026), Value::array());
}

TEST_F(ResultsTest, TwoInstancesShareTheRunsConnection) {
  Results a = make();
  Results b = make();
  a.addResult(250, 0, 1000, true, true, true, true, true);
  EXPECT_EQ(b.getResultsByDay(25, 1, 2026).test250, 1);
  EXPECT_EQ(run.app->dbs->connectionCount(), 1u);
  // Both objects borrow the registry's one connection, so closing it there cuts off a as well.
  run.app->dbs->closeAll();
  EXPECT_EQ(a.getRecsByDay(25, 1, 2026), Value::array()) << "closed: answers nothing";
}

}  // namespace
}  // namespace app::test
