/*
 * Keeps trainer runs, wrong answers and named counters in an SQL database and sums a day back up
 * for the statistics. Access to the database goes through isOpen(), which opens it on the first
 * call; without one, writes are dropped and reads answer empty or zero. Each run or wrong answer
 * carries its date as separate text fields, and the date queries bind their numbers as text to
 * match. The two day listings share rows(), and getResultsByDay counts over the text records they
 * return.
 */
#include "model/leisure/Results.h"

#include <cmath>
#include <cstdio>

#include "controller/db/DbRegistry.h"
#include "engine/data/Db.h"
#include "engine/host/Runtime.h"
#include "main/RunContext.h"
#include "main/Dates.h"
#include "main/Narrow.h"

namespace app {
namespace {

// The order matters: resetScores() recreates the counter table from entry 3, so a new table
// belongs at the end.
const char* const kSchema[] = {
    "CREATE TABLE IF NOT EXISTS results (id INTEGER PRIMARY KEY, year, month, day, time, recordsTotal, "
    "recordsWrong, totalTime, isMultiplication, isDivision, isAddition, isSubtraction, isCompleted)",
    "CREATE TABLE IF NOT EXISTS fails (id INTEGER PRIMARY KEY, year, month, day, time, numberOne, numberTwo, "
    "action)",
    "CREATE TABLE IF NOT EXISTS scores (id INTEGER PRIMARY KEY, score, value)",
    "CREATE TABLE IF NOT EXISTS score (id STRING PRIMARY KEY, value INTEGER)",
};

std::string flag(bool b) { return b ? "true" : "false"; }
std::string num(int n) { return std::to_string(n); }

// Must keep the order of the SELECT list in getRecsByDay(), because rows() pairs names with values
// by position alone.
const std::vector<std::string> kRunColumns = {
    "day",          "month",        "year",          "time",
    "recordsTotal", "recordsWrong", "totalTime",     "isMultiplication",
    "isDivision",   "isAddition",   "isSubtraction", "isCompleted"};
// Tied in the same way to the SELECT list in getFailsByDay().
const std::vector<std::string> kFailColumns = {"day",       "month",     "year",  "time",
                                               "numberOne", "numberTwo", "action"};

}  // namespace

Results::Results(RunContext& app, DbRegistry* dbs, Now now) : app_(app), dbs_(dbs), now_(std::move(now)) {
  // The run's wall clock, so a settable clock dates runs and readings alike.
  if (!now_) now_ = [] { return wallNow(); };
}

// The file is opened, and its tables made, at the first use: a fresh run
// then starts without the syncs of a new database.
void Results::open() const {
  if (tried_) return;
  // Set before the attempt, so a failed open is logged once and not tried again by later calls.
  tried_ = true;
  if (dbs_) db_ = dbs_->open(app_.rt.fs.path(kFile, eng::Dir::Documents));
  if (!db_) {
    app_.console("@ Results: results.db cannot be opened");
    return;
  }
  // One transaction for the whole schema: one journal and one set of syncs.
  (void)db_->exec("BEGIN");
  for (const char* sql : kSchema)
    if (auto r = db_->exec(sql); !r) app_.console("@ Results: " + r.error());
  (void)db_->exec("COMMIT");
}

// Not a plain query: the first call opens the file and creates the tables. Methods call it before
// they touch db_, which stays null until then and after a failed open.
bool Results::isOpen() const {
  open();
  return db_ && db_->isOpen();
}

Results::Today Results::today() const {
  std::time_t t = now_();
  std::tm tm{};
  localtime_r(&t, &tm);
  char hm[8];
  std::snprintf(hm, sizeof hm, "%02d:%02d", tm.tm_hour, tm.tm_min);
  // tm_mon counts from 0 and tm_year from 1900, so a tm of 4, 0, 125 becomes day 4, month 1, year
  // 2025.
  return {tm.tm_mday, tm.tm_mon + 1, tm.tm_year + 1900, hm};
}

void Results::addResult(int recordsTotal, int recordsWrong, double timeMs, bool isMultiplication,
                        bool isDivision, bool isAddition, bool isSubtraction, bool isCompleted) {
  if (!isOpen()) return;
  const Today d = today();
  // Whole seconds, rounded down: 61999 ms is stored as "61".
  const long long seconds = static_cast<long long>(std::floor(timeMs / 1000));
  (void)db_->run(
      "INSERT INTO results (id, year, month, day, time, recordsTotal, recordsWrong, totalTime, "
      "isMultiplication, "
      "isDivision, isAddition, isSubtraction, isCompleted) VALUES (NULL, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
      {num(d.year), num(d.month), num(d.day), d.time, num(recordsTotal), num(recordsWrong),
       std::to_string(seconds), flag(isMultiplication), flag(isDivision), flag(isAddition),
       flag(isSubtraction), flag(isCompleted)});
}

void Results::addFail(const Value& numberOne, const Value& numberTwo, const std::string& action) {
  app_.console("addFail: " + toText(numberOne) + ", numberTwo=" + toText(numberTwo) + ", action=" + action);
  if (!isOpen()) return;
  const Today d = today();
  (void)db_->run(
      "INSERT INTO fails (id, year, month, day, time, numberOne, numberTwo, action) VALUES (NULL, ?, ?, ?, "
      "?, ?, ?, ?)",
      {num(d.year), num(d.month), num(d.day), d.time, toText(numberOne), toText(numberTwo), action});
}

void Results::addScore(const std::string& name, std::optional<long long> value) {
  app_.console("## addScore: score=" + name);
  if (!isOpen()) return;
  // With a value the counter is set to it; without one it is counted up. A name not stored yet
  // starts at 1 in the second case. Both rely on id being the primary key, which turns the insert
  // of a known name into an update.
  if (value) {
    (void)db_->run(
        "INSERT INTO score (id, value) VALUES (?, ?) ON CONFLICT(id) DO UPDATE SET value = excluded.value",
        {name, static_cast<int64_t>(*value)});
  } else {
    (void)db_->run(
        "INSERT INTO score (id, value) VALUES (?, 1) ON CONFLICT(id) DO UPDATE SET value = value + 1",
        {name});
  }
}

long long Results::getScore(const std::string& name) {
  app_.console("getScore: scoreType=" + name);
  if (!isOpen()) return 0;
  auto rows = db_->query("SELECT value FROM score WHERE id = ?", {name});
  if (!rows || rows.value().empty()) return 0;
  // The column's declared type does not force the type of the stored value, so integer, real and
  // text are each handled. A null, or text that is no number, gives 0, the same answer as for an
  // unknown name.
  const eng::DbValue& v = rows.value()[0][0];
  if (auto* i = std::get_if<int64_t>(&v)) return *i;
  if (auto* d = std::get_if<double>(&v)) return narrow<long long>(*d).value_or(0);
  if (auto* s = std::get_if<std::string>(&v))
    return narrow<long long>(toNumber(Value(*s)).value_or(0)).value_or(0);
  return 0;
}

void Results::resetScores() {
  app_.console("resetScores ");
  if (isOpen()) {
    (void)db_->exec("DROP TABLE IF EXISTS score");
    (void)db_->exec(kSchema[3]);
  }
  // Runs even when the database could not be opened, so what follows a reset does not depend on
  // storage.
  if (onScoresReset) onScoresReset();
}

int Results::resetDay(std::optional<int> day, std::optional<int> month, std::optional<int> year) {
  const Today t = today();
  const int d = day.value_or(t.day), m = month.value_or(t.month), y = year.value_or(t.year);
  app_.console("resetDay ");
  if (!isOpen()) return 0;
  // The day's wrong answers go with its runs, so "Ошибки" never counts answers of runs that are gone.
  int removed = 0;
  // Both statements take the same three parameters in the same order. They run independently: if
  // one fails it adds nothing to the count, and the other still deletes its rows.
  for (const char* sql : {"DELETE FROM results WHERE day = ? AND month = ? AND year = ?",
                          "DELETE FROM fails WHERE day = ? AND month = ? AND year = ?"})
    if (auto r = db_->run(sql, {num(d), num(m), num(y)})) removed += r.value();
  if (removed > 0) app_.console("reset ok");
  return removed;
}

// The SQL must have its placeholders in the order day, month, year. A failed query and a day
// without records look the same to the caller: an empty array.
Value Results::rows(const char* sql, const std::vector<std::string>& columns, int day, int month, int year) {
  Value out = Value::array();
  if (!isOpen()) return out;
  // The date columns have no declared type and hold text, so the numbers are bound as text too; an
  // integer 5 would not equal a stored "5".
  auto rs = db_->query(sql, {num(day), num(month), num(year)});
  if (!rs) return out;
  for (const auto& row : rs.value()) {
    Value rec = Value::object();
    // Each field becomes text whatever its type, which is why getResultsByDay() compares with
    // "true" and "50" rather than with a bool or a number.
    for (size_t i = 0; i < columns.size() && i < row.size(); ++i) rec[columns[i]] = eng::dbText(row[i]);
    out.push_back(std::move(rec));
  }
  return out;
}

Value Results::getRecsByDay(std::optional<int> day, std::optional<int> month, std::optional<int> year) {
  const Today t = today();
  return rows(
      "SELECT day, month, year, time, recordsTotal, recordsWrong, totalTime, isMultiplication, isDivision, "
      "isAddition, isSubtraction, isCompleted FROM results WHERE day = ? AND month = ? AND year = ? ORDER BY "
      "id",
      kRunColumns, day.value_or(t.day), month.value_or(t.month), year.value_or(t.year));
}

// Takes the year first, unlike getRecsByDay(). The three parameters have one type, so the compiler
// does not notice a swapped call.
Value Results::getFailsByDay(std::optional<int> year, std::optional<int> month, std::optional<int> day) {
  const Today t = today();
  return rows(
      "SELECT day, month, year, time, numberOne, numberTwo, action FROM fails WHERE day = ? AND month = ? "
      "AND "
      "year = ? ORDER BY id",
      kFailColumns, day.value_or(t.day), month.value_or(t.month), year.value_or(t.year));
}

DayResults Results::getResultsByDay(std::optional<int> day, std::optional<int> month,
                                    std::optional<int> year) {
  DayResults r;
  for (const Value& run : getRecsByDay(day, month, year)) {
    const std::string total = run["recordsTotal"];
    const bool ok = run["isCompleted"] == "true";
    r.totalTime += toNumber(run["totalTime"]).value_or(0);
    (ok ? r.triesSuccess : r.triesFail)++;
    // Pairs a test size with its two counters. A run of "150" that was not completed raises
    // triesFail and test150 but leaves test150ok alone; a run of another size counts only in the
    // totals outside this table.
    struct Size {
      const char* text;
      int *all, *done;
    } sizes[] = {{"50", &r.test50, &r.test50ok},
                 {"150", &r.test150, &r.test150ok},
                 {"250", &r.test250, &r.test250ok},
                 {"350", &r.test350, &r.test350ok}};
    for (auto& s : sizes)
      if (total == s.text) {
        ++*s.all;
        if (ok) ++*s.done;
      }
    // These count the runs in which an operation was switched off, so one run can raise several of
    // them.
    if (run["isMultiplication"] == "false") ++r.isMultiplicationOff;
    if (run["isDivision"] == "false") ++r.isDivisionOff;
    if (run["isAddition"] == "false") ++r.isAdditionOff;
    if (run["isSubtraction"] == "false") ++r.isSubtractionOff;
  }
  const Today t = today();
  // The arguments go year first here, as getFailsByDay() expects.
  for (const Value& f : getFailsByDay(year.value_or(t.year), month.value_or(t.month), day.value_or(t.day))) {
    const std::string a = f["action"];
    if (a == "*") ++r.isMultiplicationFail;
    if (a == ":") ++r.isDivisionFail;
    if (a == "+") ++r.isAdditionFail;
    if (a == "-") ++r.isSubtractionFail;
  }
  return r;
}

Value Results::getActiveDays(std::optional<int> month, std::optional<int> year) {
  const Today t = today();
  Value out = Value::array();
  if (!isOpen()) return out;
  // The days are text, so without the cast "10" would sort before "2". DISTINCT gives a day with
  // several runs one record.
  auto rs = db_->query(
      "SELECT DISTINCT day FROM results WHERE month = ? AND year = ? ORDER BY CAST(day AS INTEGER)",
      {num(month.value_or(t.month)), num(year.value_or(t.year))});
  if (!rs) return out;
  for (const auto& row : rs.value()) out.push_back(Value{{"day", eng::dbText(row[0])}});
  return out;
}

}  // namespace app
