/*
 * Wraps an SQLite connection and its prepared statements and turns return codes into Result
 * values. Both run and query go through prepare, bindAll and repeated step calls until step
 * answers false, while exec hands its text straight to SQLite. A Statement owns its handle and
 * finalises it on destruction, but only borrows the connection.
 */
#include "engine/data/Db.h"

#include <sqlite3.h>

#include <cstdio>
#include <utility>

namespace eng {

namespace {

// SQLite keeps just the latest error of a connection, so this must be called before anything else
// touches db. The text is copied, so the Error outlives the connection.
Error dbError(sqlite3* db, const char* what) {
  return Error{std::string(what) + ": " + (db ? sqlite3_errmsg(db) : "no database")};
}

}  // namespace

bool isIdentifier(std::string_view s) {
  if (s.empty()) return false;
  auto alpha = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
  if (!alpha(s[0])) return false;
  // Digits are allowed from the second character on: "a1" passes and "1a" does not.
  for (char c : s.substr(1))
    if (!alpha(c) && !(c >= '0' && c <= '9')) return false;
  return true;
}

Result<std::string> quoteIdentifier(std::string_view name) {
  if (!isIdentifier(name)) return Error{"not a plain identifier: " + std::string(name)};
  // Nothing needs escaping, because the check above has already refused quote characters.
  return "\"" + std::string(name) + "\"";
}

std::string dbText(const DbValue& v) {
  if (auto* s = std::get_if<std::string>(&v)) return *s;
  if (auto* i = std::get_if<int64_t>(&v)) return std::to_string(*i);
  if (auto* d = std::get_if<double>(&v)) {
    char buf[32];
    // Keeps up to 14 significant digits and drops trailing zeros, so 2.50 reads "2.5" and 3.0
    // reads "3", like an integer.
    std::snprintf(buf, sizeof buf, "%.14g", *d);
    return buf;
  }
  return {};
}

// ---- Statement

Statement::Statement(Statement&& o) noexcept
    : stmt_(std::exchange(o.stmt_, nullptr)), db_(std::exchange(o.db_, nullptr)) {}

Statement& Statement::operator=(Statement&& o) noexcept {
  if (this != &o) {
    // Releases the statement held so far, or it would leak. Finalising null does nothing, which
    // also covers moved-from objects.
    sqlite3_finalize(stmt_);
    stmt_ = std::exchange(o.stmt_, nullptr);
    db_ = std::exchange(o.db_, nullptr);
  }
  return *this;
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

Result<void> Statement::bind(int index, const DbValue& v) {
  if (!stmt_) return Error{"bind: no statement"};
  int rc = SQLITE_OK;
  if (std::holds_alternative<std::monostate>(v)) rc = sqlite3_bind_null(stmt_, index);
  else if (auto* i = std::get_if<int64_t>(&v)) rc = sqlite3_bind_int64(stmt_, index, *i);
  else if (auto* d = std::get_if<double>(&v)) rc = sqlite3_bind_double(stmt_, index, *d);
  else {
    const auto& s = std::get<std::string>(v);
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's value may go away before the
    // statement is stepped.
    rc = sqlite3_bind_text64(stmt_, index, s.data(), s.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  }
  if (rc != SQLITE_OK) return dbError(db_, "bind");
  return {};
}

Result<void> Statement::bindAll(const std::vector<DbValue>& values) {
  if (!stmt_) return Error{"bind: no statement"};
  // SQLite reads an unbound parameter as NULL, so without this check a missing value would pass
  // unnoticed.
  if (static_cast<int>(values.size()) != sqlite3_bind_parameter_count(stmt_))
    return Error{"bind: the statement takes " + std::to_string(sqlite3_bind_parameter_count(stmt_)) +
                 " values, not " + std::to_string(values.size())};
  // Shifts to SQLite's numbering: values[0] goes to parameter 1. The first failure stops the loop
  // and leaves earlier values bound.
  for (size_t i = 0; i < values.size(); ++i)
    if (auto r = bind(static_cast<int>(i) + 1, values[i]); !r) return r;
  return {};
}

Result<bool> Statement::step() {
  if (!stmt_) return Error{"step: no statement"};
  int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  return dbError(db_, "step");
}

void Statement::reset() {
  if (!stmt_) return;
  sqlite3_reset(stmt_);
  // sqlite3_reset keeps the bindings, so they are cleared separately.
  sqlite3_clear_bindings(stmt_);
}

int Statement::columnCount() const { return stmt_ ? sqlite3_column_count(stmt_) : 0; }

std::string Statement::columnName(int i) const {
  const char* n = stmt_ ? sqlite3_column_name(stmt_, i) : nullptr;
  return n ? n : "";
}

DbValue Statement::column(int i) const {
  if (!stmt_) return {};
  // The type is asked before the value is read, because SQLite leaves it undefined after a
  // conversion.
  switch (sqlite3_column_type(stmt_, i)) {
    case SQLITE_INTEGER: return static_cast<int64_t>(sqlite3_column_int64(stmt_, i));
    case SQLITE_FLOAT: return sqlite3_column_double(stmt_, i);
    case SQLITE_NULL: return {};
    default: {
      // Text and blobs: read the pointer first, then the size, as SQLite asks.
      const auto* p = static_cast<const char*>(sqlite3_column_blob(stmt_, i));
      int n = sqlite3_column_bytes(stmt_, i);
      // SQLite gives a null pointer for a zero-length blob; that becomes an empty string, distinct
      // from NULL.
      return std::string(p ? p : "", p ? static_cast<size_t>(n) : 0);
    }
  }
}

std::optional<std::string> Statement::columnText(int i) const {
  DbValue v = column(i);
  if (std::holds_alternative<std::monostate>(v)) return std::nullopt;
  return dbText(v);
}

DbRow Statement::row() const {
  DbRow r;
  for (int i = 0; i < columnCount(); ++i) r.push_back(column(i));
  return r;
}

// ---- Db

Db::Db(Db&& o) noexcept : db_(std::exchange(o.db_, nullptr)) {}

Db& Db::operator=(Db&& o) noexcept {
  if (this != &o) {
    close();
    db_ = std::exchange(o.db_, nullptr);
  }
  return *this;
}

Db::~Db() { close(); }

void Db::close() {
  // close_v2 defers the close until stray statements are finalised.
  if (db_) sqlite3_close_v2(std::exchange(db_, nullptr));
}

Result<Db> Db::open(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  // SQLITE_OPEN_FULLMUTEX makes SQLite serialise calls on this connection when several threads use
  // it.
  int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                           nullptr);
  if (rc != SQLITE_OK) {
    // A failed open usually still hands out a handle. The message is taken from it first, then the
    // handle is closed.
    Error e = dbError(db, ("cannot open " + file.string()).c_str());
    sqlite3_close_v2(db);
    return e;
  }
  sqlite3_busy_timeout(db, 2000);  // two connections on one file wait briefly for each other
  return Db(db);
}

Result<Statement> Db::prepare(std::string_view sql) {
  if (!db_) return Error{"prepare: database not open"};
  sqlite3_stmt* s = nullptr;
  const char* tail = nullptr;
  // The length is passed along because a string_view need not end in NUL.
  if (sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &s, &tail) != SQLITE_OK)
    return dbError(db_, "prepare");
  // Blank text or a lone comment compiles without error but yields no statement.
  if (!s) return Error{"prepare: empty statement"};
  // One statement per call: trailing SQL would otherwise be silently dropped.
  for (const char* t = tail; t && t < sql.data() + sql.size(); ++t)
    if (*t != ' ' && *t != '\n' && *t != '\t' && *t != '\r' && *t != ';') {
      // No Statement owns s yet, so it is finalised by hand. "SELECT 1; " passes, while any other
      // character after the semicolon, even a comment's, ends up here.
      sqlite3_finalize(s);
      return Error{"prepare: more than one statement"};
    }
  return Statement(s, db_);
}

Result<void> Db::exec(std::string_view sql) {
  if (!db_) return Error{"exec: database not open"};
  // sqlite3_exec needs NUL-terminated text, which this copy provides.
  std::string text(sql);
  char* msg = nullptr;
  if (sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &msg) != SQLITE_OK) {
    // Copies the message before sqlite3_free releases it.
    Error e{std::string("exec: ") + (msg ? msg : "failed")};
    sqlite3_free(msg);
    return e;
  }
  return {};
}

Result<int> Db::run(std::string_view sql, const std::vector<DbValue>& values) {
  auto st = prepare(sql);
  if (!st) return Error{st.error()};
  if (auto b = st->bindAll(values); !b) return Error{b.error()};
  // Rows that the statement returns are skipped; it has finished only once step answers false.
  for (;;) {
    auto r = st->step();
    if (!r) return Error{r.error()};
    if (!r.value()) break;
  }
  // SQLite counts for the latest INSERT, UPDATE or DELETE on the connection, so this is read
  // before another one runs.
  return sqlite3_changes(db_);
}

Result<std::vector<DbRow>> Db::query(std::string_view sql, const std::vector<DbValue>& values) {
  auto st = prepare(sql);
  if (!st) return Error{st.error()};
  if (auto b = st->bindAll(values); !b) return Error{b.error()};
  std::vector<DbRow> rows;
  for (;;) {
    auto r = st->step();
    if (!r) return Error{r.error()};
    if (!r.value()) break;
    // row() copies the values, since the next step invalidates what SQLite returned.
    rows.push_back(st->row());
  }
  return rows;
}

int64_t Db::lastInsertId() const { return db_ ? sqlite3_last_insert_rowid(db_) : 0; }

}  // namespace eng
