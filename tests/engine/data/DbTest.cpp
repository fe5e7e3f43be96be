/*
 * Exercises the SQLite wrapper on a real database file in a temporary directory. Values travel as
 * bound parameters, apart from the SQL text, and failures come back as results to be tested, not
 * as exceptions. run() reports the number of changed rows, query() returns all rows at once, and
 * prepare() gives a statement to step through by hand. Table and column names cannot be bound, so
 * they have their own check before they are quoted.
 */
#include "engine/data/Db.h"

#include <gtest/gtest.h>

#include "tests/support/HttpPeer.h"

namespace {

using namespace eng;

class DbTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto d = Db::open(box / "settings.db");
    ASSERT_TRUE(d) << d.error();
    db = std::move(d.value());
    // The name and value columns have no declared type, so SQLite keeps each value in the kind it
    // was bound with.
    ASSERT_TRUE(db.exec("CREATE TABLE IF NOT EXISTS settings (id INTEGER PRIMARY KEY, name, value);"));
  }
  // Declared before db, so the connection is closed before the directory goes away.
  testsup::TempSandbox box;
  Db db;
};

TEST_F(DbTest, ValuesWithQuotesAndSqlRoundTripUnchanged) {
  // Texts that would change or break a statement if they were pasted into it. The one with a zero
  // byte is given its length, 8, because the constructor would otherwise stop after "nul".
  const std::string hostile[] = {
      "O'Brien",
      "a\"b",
      "x'); DROP TABLE settings; --",
      "1; DELETE FROM settings",
      "' OR '1'='1",
      "SELECT * FROM settings",
      "Ливента; ₽ 500",
      std::string("nul\0byte", 8),
      "",
  };
  for (auto& v : hostile) {
    SCOPED_TRACE(v);
    ASSERT_TRUE(db.run("INSERT INTO settings (id, name, value) VALUES (NULL, ?, ?)", {v, v}));
    // Each text is also its own search key. Had the OR text been read as SQL, it would match the
    // earlier rows too, and not just one.
    auto rows = db.query("SELECT value FROM settings WHERE name = ?", {v});
    ASSERT_TRUE(rows) << rows.error();
    ASSERT_EQ(rows->size(), 1u);
    EXPECT_EQ(dbText(rows.value()[0][0]), v);
  }
  auto all = db.query("SELECT count(*) FROM settings");
  ASSERT_TRUE(all);
  EXPECT_EQ(std::get<int64_t>(all.value()[0][0]), static_cast<int64_t>(std::size(hostile))) << "the table is whole";
}

TEST_F(DbTest, ValueKindsComeBackAsStored) {
  ASSERT_TRUE(db.run("INSERT INTO settings (name, value) VALUES (?, ?)", {"n", int64_t{5}}));
  ASSERT_TRUE(db.run("INSERT INTO settings (name, value) VALUES (?, ?)", {"d", 2.5}));
  ASSERT_TRUE(db.run("INSERT INTO settings (name, value) VALUES (?, ?)", {"z", DbValue{}}));
  auto st = db.prepare("SELECT value FROM settings WHERE name = ?");
  ASSERT_TRUE(st);
  struct {
    const char* name;
    std::optional<std::string> text;
  } cases[] = {{"n", "5"}, {"d", "2.5"}, {"z", std::nullopt}};
  for (auto& c : cases) {
    // The statement is used again for each case, so it has to be reset before a new value is
    // bound. Parameters count from 1 and columns from 0.
    st->reset();
    ASSERT_TRUE(st->bind(1, std::string(c.name)));
    auto r = st->step();
    // Two questions in one: did the step succeed, and did it yield a row. The step after the last
    // row succeeds as well, but with false.
    ASSERT_TRUE(r && r.value());
    EXPECT_EQ(st->columnText(0), c.text) << c.name;
    EXPECT_EQ(st->columnName(0), "value");
    auto done = st->step();
    ASSERT_TRUE(done);
    EXPECT_FALSE(done.value());
  }
}

TEST_F(DbTest, ChangesAndIdsAreReported) {
  ASSERT_TRUE(db.run("INSERT INTO settings (name, value) VALUES (?, ?)", {"a", "1"}));
  EXPECT_EQ(db.lastInsertId(), 1);
  ASSERT_TRUE(db.run("INSERT INTO settings (name, value) VALUES (?, ?)", {"a", "2"}));
  auto changed = db.run("UPDATE settings SET value = ? WHERE name = ?", {"3", "a"});
  ASSERT_TRUE(changed);
  EXPECT_EQ(changed.value(), 2);
  // Matching no row is a success with a count of 0, not an error.
  auto gone = db.run("DELETE FROM settings WHERE name = ?", {"missing"});
  ASSERT_TRUE(gone);
  EXPECT_EQ(gone.value(), 0);
}

TEST_F(DbTest, MisuseIsAnErrorNotACrash) {
  EXPECT_FALSE(db.run("INSERT INTO nowhere VALUES (?)", {"x"}).ok());
  // Two placeholders with one value must fail; SQLite itself would treat the unbound one as NULL.
  EXPECT_FALSE(db.run("INSERT INTO settings (name, value) VALUES (?, ?)", {"only one"}).ok()) << "count mismatch";
  EXPECT_FALSE(db.prepare("SELECT 1; DROP TABLE settings").ok()) << "one statement per call";
  EXPECT_FALSE(db.exec("NOT SQL").ok());
  EXPECT_TRUE(db.query("SELECT * FROM settings").ok()) << "the table is still there";
  // A Db that was never opened must answer with an error as well.
  Db closed;
  EXPECT_FALSE(closed.run("SELECT 1").ok());
  EXPECT_FALSE(Db::open(box / "no" / "such" / "dir.db").ok());
}

TEST_F(DbTest, TwoConnectionsShareOneFile) {
  // A second connection to the same file. No transaction is open on the first, so its insert is
  // committed at once and the other can read it.
  auto other = Db::open(box / "settings.db");
  ASSERT_TRUE(other);
  ASSERT_TRUE(db.run("INSERT INTO settings (name, value) VALUES (?, ?)", {"date", "2024-05-01"}));
  auto rows = other->query("SELECT value FROM settings WHERE name = ?", {"date"});
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->size(), 1u);
  EXPECT_EQ(dbText(rows.value()[0][0]), "2024-05-01");
}

TEST(IdentifierTest, OnlyPlainIdentifiersAreQuoted) {
  // Accepted names use ASCII letters, digits and underscores and do not begin with a digit. Names
  // that would be legal inside quotes, such as one with a space or Cyrillic letters, are still
  // refused.
  struct {
    std::string name;
    bool ok;
  } cases[] = {{"settings", true}, {"_t1", true},  {"T_2b", true},           {"", false},
               {"1abc", false},    {"a-b", false}, {"a b", false},           {"a\"b", false},
               {"x;DROP", false},  {"таблица", false}, {"a.b", false}};
  for (auto& c : cases) {
    EXPECT_EQ(isIdentifier(c.name), c.ok) << c.name;
    auto q = quoteIdentifier(c.name);
    EXPECT_EQ(q.ok(), c.ok) << c.name;
    if (c.ok) {
      EXPECT_EQ(q.value(), "\"" + c.name + "\"");
    }
  }
}

}  // namespace
