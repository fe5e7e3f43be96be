#pragma once
// A thin RAII wrapper over SQLite. Values only ever travel as bound
// parameters; SQL text is the program's own. Table names that come from data
// go through quoteIdentifier, which accepts plain identifiers only.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Result.h"

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

// NULL, integer, real or text (blobs travel as text bytes).
using DbValue = std::variant<std::monostate, int64_t, double, std::string>;
using DbRow = std::vector<DbValue>;

// [A-Za-z_][A-Za-z0-9_]*
bool isIdentifier(std::string_view s);
// "name" for an identifier; an error for anything else.
Result<std::string> quoteIdentifier(std::string_view name);
// The value as text: NULL gives "", numbers their shortest decimal form.
std::string dbText(const DbValue& v);

class Statement {
 public:
  Statement() = default;
  Statement(Statement&& o) noexcept;
  Statement& operator=(Statement&& o) noexcept;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement();

  // Parameters count from 1, as in SQLite.
  Result<void> bind(int index, const DbValue& v);
  Result<void> bindAll(const std::vector<DbValue>& values);
  // True while a row is ready; false once done; an error otherwise.
  Result<bool> step();
  void reset();  // for a new run; keeps no bindings

  int columnCount() const;
  std::string columnName(int i) const;
  DbValue column(int i) const;
  std::optional<std::string> columnText(int i) const;  // nothing for NULL
  DbRow row() const;

 private:
  friend class Db;
  Statement(sqlite3_stmt* s, sqlite3* db) : stmt_(s), db_(db) {}
  sqlite3_stmt* stmt_ = nullptr;
  sqlite3* db_ = nullptr;
};

class Db {
 public:
  Db() = default;
  Db(Db&& o) noexcept;
  Db& operator=(Db&& o) noexcept;
  Db(const Db&) = delete;
  Db& operator=(const Db&) = delete;
  ~Db();

  // Opens (creating when missing) the database file; ":memory:" for a scratch one.
  static Result<Db> open(const std::filesystem::path& file);
  bool isOpen() const { return db_ != nullptr; }
  void close();

  Result<Statement> prepare(std::string_view sql);
  // Runs constant SQL with no values (schema statements).
  Result<void> exec(std::string_view sql);
  // One statement with bound values; answers the number of rows changed.
  Result<int> run(std::string_view sql, const std::vector<DbValue>& values = {});
  // One query with bound values; answers every row.
  Result<std::vector<DbRow>> query(std::string_view sql, const std::vector<DbValue>& values = {});
  int64_t lastInsertId() const;

 private:
  explicit Db(sqlite3* db) : db_(db) {}
  sqlite3* db_ = nullptr;
};

}  // namespace eng
