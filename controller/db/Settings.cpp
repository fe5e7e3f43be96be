/*
 * Keeps name and value pairs as text rows of one table. Every public call goes through `ready`,
 * which waits for a table still being made on a worker and then checks the connection. Database
 * errors go to the console and come back as false or nothing.
 */
#include "controller/db/Settings.h"

namespace app::db {

Settings::Settings(eng::Fs& fs, DbRegistry& dbs, eng::Trace& trace, Table table)
    : trace_(trace), db_(dbs.open(fs.path(kFile, eng::Dir::Documents))) {
  if (!ready("Settings")) return;
  // The columns have no declared type, so SQLite converts nothing: the text "007" stays "007".
  static constexpr const char* kTable =
      "CREATE TABLE IF NOT EXISTS settings (id INTEGER PRIMARY KEY, name, value);";
  if (table == Table::Beside) {
    // The connection is serialised; nothing else uses it until `ready` has waited.
    makeError_ = std::make_shared<std::string>();
    // The worker holds its own shared pointers and not `this`, so it never touches the Settings
    // object.
    making_ = std::async(std::launch::async, [db = db_, error = makeError_] {
                if (auto r = db->exec(kTable); !r) *error = r.error();
              }).share();
    dbs.beside(making_);
    return;
  }
  if (auto r = db_->exec(kTable); !r) trace_.console("@ Settings: " + r.error());
}

bool Settings::ready(const char* op) {
  if (making_.valid()) {
    making_.wait();
    // Dropping the future makes later calls skip this block, so a failure is told once. The error
    // text is read only after the wait, when the worker has finished writing it.
    making_ = {};
    if (!makeError_->empty()) trace_.console("@ Settings: " + *makeError_);
  }
  if (db_ && db_->isOpen()) return true;
  trace_.console(std::string("@ Settings.") + op + ": the database is not open");
  return false;
}

bool Settings::set(const std::string& name, const Value& value) {
  if (!ready("set")) return false;
  std::string text = toText(value);
  // The table has no unique constraint on name, so this lookup is what keeps one row per name: no
  // row leads to an insert, a found one to an update.
  auto rows = db_->query("SELECT * FROM settings WHERE name = ?;", {name});
  if (!rows) {
    trace_.console("@ Settings.set: " + rows.error());
    return false;
  }
  auto r = rows->empty() ? db_->run("INSERT INTO settings VALUES (NULL, ?, ?);", {name, text})
                         : db_->run("UPDATE settings SET value = ? WHERE name = ?;", {text, name});
  if (!r) {
    trace_.console("@ Settings.set: " + r.error());
    return false;
  }
  return true;
}

std::optional<std::string> Settings::get(const std::string& name) {
  if (!ready("get")) return std::nullopt;
  // Should a name have several rows, the one with the lowest id answers.
  auto rows = db_->query("SELECT value FROM settings WHERE name = ? ORDER BY id;", {name});
  if (!rows) {
    trace_.console("@ Settings.get: " + rows.error());
    return std::nullopt;
  }
  if (rows->empty()) return std::nullopt;
  return eng::dbText(rows->front().at(0));
}

bool Settings::del(const std::string& name) {
  if (!ready("del")) return false;
  auto r = db_->run("DELETE FROM settings WHERE name = ?;", {name});
  if (!r) trace_.console("@ Settings.del: " + r.error());
  return static_cast<bool>(r);
}

}  // namespace app::db
