/*
 * Checks the name/value settings store, and the named database wrapper beside it, against real
 * SQLite files in a temporary sandbox. Tests write through Settings or DB and read back either
 * through the same interface or by plain SQL on the registry's connection, which shows rows and
 * tables the interface hides. Several also read the trace, because a refusal or a broken file is
 * reported as a console line.
 */
#include "controller/db/Settings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "controller/db/DB.h"
#include "tests/support/HttpPeer.h"

namespace app::db {
namespace {

// The order of the members matters: fs is built from box and dbs from trace, and destruction in
// reverse takes the registry down before the trace and the sandbox.
struct SettingsDbTest : ::testing::Test {
  testsup::TempSandbox box;
  eng::Fs fs{box / "res", box.path()};
  eng::Trace trace;
  DbRegistry dbs{trace};

  // Counts in the table itself, because Settings.get returns one value and could not show a second
  // row under the same name.
  long long rowsNamed(const std::string& name) {
    auto rows = dbs.open(fs.path("settings.db", eng::Dir::Documents))
                    ->query("SELECT COUNT(*) FROM settings WHERE name = ?;", {name});
    return std::get<int64_t>(rows->at(0).at(0));
  }
  std::vector<std::string> tables(const std::string& file) {
    std::vector<std::string> out;
    // There is no filter on type, so indexes and SQLite's own tables would be listed too. A test
    // expecting exactly "settings" also fails if the schema gains one of those.
    auto rows = dbs.open(fs.path(file, eng::Dir::Documents))->query("SELECT name FROM sqlite_master ORDER BY name;");
    for (auto& r : rows.value()) out.push_back(eng::dbText(r.at(0)));
    return out;
  }
};

TEST_F(SettingsDbTest, ValuesComeBackUnchanged) {
  Settings s(fs, dbs, trace);
  const std::vector<std::pair<std::string, Value>> cases = {
      {"userName", "O'Brien"},
      {"userAddress", "ул. Ленина; д. 5"},
      {"order", "x'); DROP TABLE settings; --"},
      {"quote", "say \"hi\" -- SELECT * FROM settings"},
      {"date", 5},
      {"sum", 2.5},
      {"empty", ""},
      {"'; DELETE FROM settings; --", "name with SQL"},
  };
  // All values are written before the first is read, so a name or value that ran as SQL would show
  // up as the loss of an earlier one.
  for (auto& [name, value] : cases) ASSERT_TRUE(s.set(name, value)) << name;
  for (auto& [name, value] : cases) EXPECT_EQ(s.get(name), toText(value)) << name;
  EXPECT_EQ(s.get("date"), "5");
  EXPECT_EQ(tables("settings.db"), std::vector<std::string>{"settings"});
}

TEST_F(SettingsDbTest, OneRowPerNameAndDeleteRemovesIt) {
  Settings s(fs, dbs, trace);
  EXPECT_EQ(s.get("date"), std::nullopt);  // never set: nothing, not ""
  s.set("date", "1.1.2026");
  s.set("date", "2.1.2026");
  EXPECT_EQ(rowsNamed("date"), 1);
  EXPECT_EQ(s.get("date"), "2.1.2026");
  EXPECT_TRUE(s.del("date"));
  EXPECT_EQ(s.get("date"), std::nullopt);
}

TEST_F(SettingsDbTest, NullValueReadsAsEmptyText) {
  Settings s(fs, dbs, trace);
  // The row goes in by plain SQL, past Settings.set, to get a real NULL into the value column. The
  // Settings above must exist first, as it makes the table. A row holding NULL gives "", while a
  // missing row gives nothing.
  dbs.open(fs.path("settings.db", eng::Dir::Documents))->run("INSERT INTO settings VALUES (NULL, 'n', NULL);");
  EXPECT_EQ(s.get("n"), "");
}

TEST_F(SettingsDbTest, InstancesShareTheRunsConnection) {
  Settings basket(fs, dbs, trace);
  Settings checkout(fs, dbs, trace);
  EXPECT_EQ(dbs.connectionCount(), 1u);
  basket.set("userPhone", "+7 900");
  EXPECT_EQ(checkout.get("userPhone"), "+7 900");
}

TEST_F(SettingsDbTest, ValuesSurviveARestartAndClosedDatabaseAnswersNothing) {
  {
    DbRegistry first(trace);
    Settings s(fs, first, trace);
    s.set("date", "20.12.2026");
    first.closeAll();  // the application-exit event
    EXPECT_EQ(s.get("date"), std::nullopt);
    // The refused write must not reach the file either: the reopened store below still reads
    // 20.12.2026, not "x".
    EXPECT_FALSE(s.set("date", "x"));
  }
  Settings again(fs, dbs, trace);
  EXPECT_EQ(again.get("date"), "20.12.2026");
}

// The table made on a worker (the basket's, at start-up) answers as one made at
// once; a file that is no database says so by the first use, in either way.
TEST_F(SettingsDbTest, ATableMadeBesideAnswersAsOneMadeAtOnce) {
  for (auto table : {Settings::Table::Now, Settings::Table::Beside}) {
    SCOPED_TRACE(table == Settings::Table::Now ? "now" : "beside");
    // Each round gets its own sandbox; in the fixture's, the second mode would find the table and
    // date left by the first.
    testsup::TempSandbox other;
    eng::Fs ofs{other / "res", other.path()};
    DbRegistry odbs{trace};
    {
      Settings s(ofs, odbs, trace, table);
      // This stands before any get or set, since a first use could hide a file that was made late.
      EXPECT_TRUE(ofs.exists(ofs.path("settings.db", eng::Dir::Documents))) << "the file is made at once";
      EXPECT_EQ(s.get("date"), std::nullopt);
      ASSERT_TRUE(s.set("date", "3.1.2027"));
      Settings checkout(ofs, odbs, trace);
      EXPECT_EQ(checkout.get("date"), "3.1.2027");
    }
    std::filesystem::create_directories(ofs.path("", eng::Dir::Documents));
    // 4096 letters "x" lack the header SQLite expects. They are written under another name and
    // renamed into place, because odbs still has settings.db open and writing into it would change
    // the file under that connection.
    std::ofstream(ofs.path("bad.db", eng::Dir::Documents)) << std::string(4096, 'x');
    std::filesystem::rename(ofs.path("bad.db", eng::Dir::Documents), ofs.path("settings.db", eng::Dir::Documents));
    // A new registry is needed to meet the bad file: odbs keeps one connection per file and would
    // hand back the old one.
    DbRegistry broken{trace};
    trace.clearKept();
    Settings s(ofs, broken, trace, table);
    EXPECT_EQ(s.get("date"), std::nullopt);
    std::vector<std::string> lines;
    // Twelve characters are enough to tell the two sources apart, "@ Settings: " and "@
    // Settings.g" from get, and they leave out the error wording. Exactly two lines are expected,
    // in this order, in both modes.
    for (auto& e : trace.eventsOf("console")) lines.push_back(std::string(e["line"]).substr(0, 12));
    EXPECT_EQ(lines, (std::vector<std::string>{"@ Settings: ", "@ Settings.g"}));
  }
}

TEST_F(SettingsDbTest, BadTableNameIsRefusedWithoutTouchingTheDatabase) {
  Settings s(fs, dbs, trace);
  s.set("keep", "me");
  // This opens the same settings.db that s uses, so a bad name that ran as SQL would hit the table
  // holding "keep".
  DB db(fs, dbs, trace, "settings");
  const auto before = tables("settings.db");
  for (std::string bad : {"x; DROP TABLE settings", "settings; --", "a b", "1abc", "", "t\"x", "t'x", "Логи",
                          "x(id)", "settings--"}) {
    trace.clearKept();
    EXPECT_FALSE(db.addTable(bad)) << bad;
    EXPECT_FALSE(trace.eventsOf("console").empty());
  }
  EXPECT_EQ(tables("settings.db"), before);
  EXPECT_EQ(s.get("keep"), "me");

  EXPECT_TRUE(db.addTable("orders_2"));
  EXPECT_TRUE(db.addTable("orders_2"));  // already there: no error
  auto after = tables("settings.db");
  EXPECT_NE(std::find(after.begin(), after.end(), "orders_2"), after.end());
}

TEST_F(SettingsDbTest, DbOpensNamedFileAndRefusesPathNames) {
  DB results(fs, dbs, trace, "results");
  ASSERT_TRUE(results.connection());
  EXPECT_TRUE(fs.exists(fs.path("results.db", eng::Dir::Documents)));
  // front() is the first console line of the whole test, so nothing that writes to the console may
  // come before `results` is opened.
  EXPECT_EQ(trace.eventsOf("console").front()["line"], "localDB:results");

  DB escape(fs, dbs, trace, "../outside");
  EXPECT_FALSE(escape.connection());
  EXPECT_FALSE(escape.addTable("t"));
  // From the documents folder "../outside" leads up into the sandbox root, which is where a file
  // would have appeared.
  EXPECT_FALSE(std::filesystem::exists(box / "outside.db"));
}

}  // namespace
}  // namespace app::db
