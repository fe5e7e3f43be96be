#pragma once
// A named local database "<name>.db" of the documents directory with a table
// maker. Table names are checked as plain identifiers and quoted, so a name
// from data can never change the statement.
#include <memory>
#include <string>

#include "controller/db/DbRegistry.h"
#include "engine/core/Trace.h"
#include "engine/fs/Fs.h"

namespace app::db {

class DB {
 public:
  // Console line "localDB:<name>"; takes the run's connection to "<name>.db".
  // A name that is not a plain identifier opens nothing.
  DB(eng::Fs& fs, DbRegistry& dbs, eng::Trace& trace, const std::string& name);

  // Makes the table (id INTEGER PRIMARY KEY, name TEXT, value TEXT) when
  // missing; refuses a name that is not [A-Za-z_][A-Za-z0-9_]* untouched.
  bool addTable(const std::string& table);
  // The shared connection, for stores with their own statements (null when not open).
  const std::shared_ptr<eng::Db>& connection() const { return db_; }

 private:
  eng::Trace& trace_;
  std::shared_ptr<eng::Db> db_;
};

}  // namespace app::db
