#pragma once
// Name and value pairs that outlive a run (last order date, the checkout's
// customer fields), kept in "settings.db" of the documents directory. Lives in
// app::db because app::Settings is the deployment's settings.
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "controller/db/DbRegistry.h"
#include "engine/core/Trace.h"
#include "engine/fs/Fs.h"
#include "main/Value.h"

namespace app::db {

class Settings {
 public:
  static constexpr const char* kFile = "settings.db";

  enum class Table { Now, Beside };
  // Takes the run's connection to "settings.db" and makes the table when
  // missing: at once, or (`Beside`) on a worker thread that the first use waits for.
  Settings(eng::Fs& fs, DbRegistry& dbs, eng::Trace& trace, Table table = Table::Now);

  // Stores the value as text (a number as its shortest decimal text); one row per name.
  bool set(const std::string& name, const Value& value);
  // The stored text; "" for a NULL value; nothing when no row (or on a failure).
  std::optional<std::string> get(const std::string& name);
  bool del(const std::string& name);

 private:
  bool ready(const char* op);

  eng::Trace& trace_;
  std::shared_ptr<eng::Db> db_;
  // The table being made beside, and its failure, told at the first use.
  std::shared_future<void> making_;
  std::shared_ptr<std::string> makeError_;
};

}  // namespace app::db
