/*
 * Opens one named database through the shared registry and adds name/value tables to it. A refused
 * name or a failed open leaves the connection null, which addTable checks before it runs any
 * statement.
 */
#include "controller/db/DB.h"

#include "engine/data/Db.h"

namespace app::db {

DB::DB(eng::Fs& fs, DbRegistry& dbs, eng::Trace& trace, const std::string& name) : trace_(trace) {
  trace_.console("localDB:" + name);
  // The name becomes a file name: plain identifiers only, so it stays in the documents directory.
  if (!eng::isIdentifier(name)) {
    trace_.console("@ DB: not a database name: " + name);
    return;
  }
  db_ = dbs.open(fs.path(name + ".db", eng::Dir::Documents));
}

bool DB::addTable(const std::string& table) {
  trace_.console("## addTable");
  auto quoted = eng::quoteIdentifier(table);
  if (!quoted) {
    trace_.console("@ addTable: " + quoted.error());
    return false;
  }
  if (!db_ || !db_->isOpen()) {
    trace_.console("@ addTable: the database is not open");
    return false;
  }
  // SQL cannot bind a table name as a parameter, so the quoted form is joined into the text.
  // Calling this again for an existing table succeeds and keeps its rows.
  auto r = db_->exec("CREATE TABLE IF NOT EXISTS " + quoted.value() + " (id INTEGER PRIMARY KEY, name TEXT, value TEXT);");
  if (!r) trace_.console("@ addTable: " + r.error());
  return static_cast<bool>(r);
}

}  // namespace app::db
