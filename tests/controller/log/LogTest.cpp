/*
 * Checks the dated log on disk: each entry is a JSON file named by its time, inside a folder named
 * by its day under Logs. The fixture gives Log a clock that reads now, so a test picks the file
 * name by setting that field. Entries are read back through the file system or through getList(),
 * and the last test covers the helpers that convert between dates, times and names.
 */
#include "controller/log/Log.h"

#include <gtest/gtest.h>

#include "tests/support/HttpPeer.h"

namespace app {
namespace {

// Builds the moment in local time, so the expected names hold in any time zone. tm counts years
// from 1900 and months from 0: December 2026 becomes 126 and 11. The -1 lets mktime find out
// whether summer time applies.
std::time_t localMoment(int y, int mo, int d, int h, int mi, int s) {
  std::tm tm{};
  tm.tm_year = y - 1900;
  tm.tm_mon = mo - 1;
  tm.tm_mday = d;
  tm.tm_hour = h;
  tm.tm_min = mi;
  tm.tm_sec = s;
  tm.tm_isdst = -1;
  return std::mktime(&tm);
}

struct LogTest : ::testing::Test {
  testsup::TempSandbox box;
  eng::Fs fs{box / "res", box.path()};
  eng::Trace trace;
  std::time_t now = localMoment(2026, 12, 20, 9, 5, 7);
  // Declared last because making the Log already uses fs and trace. The lambda reads now afresh
  // for each entry.
  Log log{fs, trace, [this] { return now; }};

  // Empty both for a missing file and for one that does not parse, so comparing it with a value
  // checks both at once.
  std::optional<Value> entry(const std::string& rel) {
    auto t = fs.read(fs.path(rel, eng::Dir::Documents));
    return t ? parseJson(*t) : std::nullopt;
  }
};

TEST_F(LogTest, MakingTheLogMakesItsFolder) {
  EXPECT_TRUE(std::filesystem::is_directory(fs.path("Logs", eng::Dir::Documents)));
  EXPECT_EQ(trace.eventsOf("console").front()["line"], "Logs:init");
}

TEST_F(LogTest, TwoEntriesInOneSecondBothSurvive) {
  auto a = log.add("throw", Value{{"layout", "three"}});
  auto b = log.add("throw", Value{{"layout", "five"}});
  ASSERT_TRUE(a && b);
  EXPECT_EQ(*a, "Logs/20261220/090507.txt");
  // The name 090507 is taken within this second, so a counter is added: _2 here and _3 for the
  // third entry. Without it the later entry would overwrite the earlier one.
  EXPECT_EQ(*b, "Logs/20261220/090507_2.txt");
  EXPECT_EQ(entry(*a), (Value{{"id", "throw"}, {"obj", {{"layout", "three"}}}}));
  EXPECT_EQ(entry(*b), (Value{{"id", "throw"}, {"obj", {{"layout", "five"}}}}));
  EXPECT_EQ(log.getList("Logs/20261220/").size(), 2u);
  EXPECT_EQ(*log.add("x", 3), "Logs/20261220/090507_3.txt");
}

TEST_F(LogTest, ListsDayFoldersAndTheirEntries) {
  log.add("a", 1);
  now = localMoment(2026, 12, 21, 23, 59, 58);
  log.add("b", "two");
  // 23:59:58 becomes 23:59:59, still the same day, so both entries share a folder. One more second
  // would open 20261222.
  now += 1;
  log.add("c", Value::array({1, 2}));

  Value days = log.getList();
  ASSERT_EQ(days.size(), 2u);
  EXPECT_EQ(days[0], (Value{{"id", "20261220"}, {"type", "directory"}, {"date", "20.12.2026"}}));
  EXPECT_EQ(days[1]["date"], "21.12.2026");

  Value files = log.getList("Logs/20261221/");
  ASSERT_EQ(files.size(), 2u);
  // A file's date is split into hour, minute and second, while a day folder has a single readable
  // text. Both are derived from the name: 235958 gives 23, 59 and 58.
  EXPECT_EQ(files[0], (Value{{"id", "235958.txt"}, {"type", "file"}, {"date", {{"hour", "23"}, {"min", "59"}, {"sec", "58"}}}}));
  EXPECT_EQ(files[1]["date"]["sec"], "59");
}

TEST_F(LogTest, MissingOrOutsideFolderListsNothing) {
  trace.clearKept();
  EXPECT_TRUE(log.getList("Logs/19990101/").empty());
  EXPECT_EQ(trace.eventsOf("console").back()["line"], "---- директории нет");
  // Neither the parent directory nor an absolute path may be listed.
  EXPECT_TRUE(log.getList("../").empty());
  EXPECT_TRUE(log.getList("/etc/").empty());
}

TEST_F(LogTest, MakeDirReportsItsSteps) {
  trace.clearKept();
  // A folder that already exists counts as success.
  EXPECT_TRUE(log.makeDir("Logs"));
  EXPECT_EQ(trace.eventsOf("console").back()["line"], "1.1 Папка Logs существует");
  auto made = log.makeDir("Logs/x");
  ASSERT_TRUE(made);
  EXPECT_EQ(*made, fs.path("Logs/x", eng::Dir::Documents).string());
  EXPECT_EQ(trace.eventsOf("console").back()["line"], "1.2 Создание новой папки Logs/x");
  EXPECT_FALSE(log.makeDir("no/such/level"));  // only the last level is made
}

TEST(LogHelpersTest, DatesAndWeekdays) {
  EXPECT_EQ(string2Readable("20261220"), "20.12.2026");
  EXPECT_EQ(string2date("20260105"), (Value{{"year", "2026"}, {"month", "01"}, {"day", "05"}}));
  EXPECT_EQ(string2time("090507"), (Value{{"hour", "09"}, {"min", "05"}, {"sec", "07"}}));
  // Month and day are padded to two digits. string2date() above splits eight digits, so "202639"
  // would not fit it.
  EXPECT_EQ(date2string(localMoment(2026, 3, 9, 0, 0, 0)), "20260309");
  EXPECT_EQ(time2string(localMoment(2026, 3, 9, 9, 5, 7)), "090507");
  struct Case {
    int d, m, y;
    const char* name;
  };
  // The dates include a leap day and a first of January, where month arithmetic slips most easily.
  for (auto c : {Case{20, 12, 2026, "Вс"}, Case{1, 1, 2026, "Чт"}, Case{29, 2, 2024, "Чт"}, Case{14, 3, 2026, "Сб"},
                 Case{16, 3, 2026, "Пн"}})
    EXPECT_EQ(get_day_of_week(c.d, c.m, c.y), c.name) << c.d << "." << c.m << "." << c.y;
}

}  // namespace
}  // namespace app
