/*
 * Wraps SQLite connections and statements, and turns bad status codes into a `DatabaseError` that
 * says whether the file is damaged. Opening for writing checks the whole file first. A damaged one
 * is renamed and a new one is built from the schema, while other failures, such as a busy file,
 * leave it in place and throw. A statement is bound from left to right and then stepped, and its
 * columns belong to the row of the last step.
 */
#include "platform/desktop/sqlite.h"

#include <sqlite3.h>

#include "engine/log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

void Check(sqlite3* connection, int status) {
  if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE) return;
  // A plain error from our own fixed statements means that the file's tables are not ours.
  throw DatabaseError(sqlite3_errmsg(connection), status == SQLITE_CORRUPT ||
                                                      status == SQLITE_NOTADB ||
                                                      status == SQLITE_ERROR);
}

fs::path SetAside(const fs::path& file) {
  fs::path aside;
  // Takes the first free number, so earlier damaged copies are kept: if 1 exists, this one becomes
  // 2.
  for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
    aside = file.string() + ".damaged-" + std::to_string(number);
  }
  // The write-ahead log can hold rows that the main file lacks, and SQLite finds it by name, so
  // the pieces must move together. Left behind, it would lie beside the new database.
  for (const char* suffix : {"", "-wal", "-shm"}) {
    const fs::path piece = file.string() + suffix;
    if (fs::exists(piece)) fs::rename(piece, aside.string() + suffix);
  }
  return aside;
}

}  // namespace

void Statement::Finalize::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

Statement& Statement::Bind(std::int64_t value) {
  // SQLite counts parameters from 1, hence the increment before use.
  Check(sqlite3_db_handle(_statement.get()), sqlite3_bind_int64(_statement.get(), ++_bound, value));
  return *this;
}

Statement& Statement::Bind(std::string_view value) {
  // A null pointer would bind NULL rather than an empty text, and an empty view may have one.
  // SQLITE_TRANSIENT makes SQLite copy the bytes, so the view may end after this call.
  Check(sqlite3_db_handle(_statement.get()),
        sqlite3_bind_text64(_statement.get(), ++_bound, value.empty() ? "" : value.data(),
                            value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
  return *this;
}

bool Statement::Step() {
  const int status = sqlite3_step(_statement.get());
  Check(sqlite3_db_handle(_statement.get()), status);
  return status == SQLITE_ROW;
}

bool Statement::IsInteger(int column) const {
  return sqlite3_column_type(_statement.get(), column) == SQLITE_INTEGER;
}

std::int64_t Statement::Integer(int column) const {
  return sqlite3_column_int64(_statement.get(), column);
}

std::string Statement::Text(int column) const {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(_statement.get(), column));
  // Going by the length keeps zero bytes inside the text. NULL and empty text both come back
  // empty.
  return bytes ? std::string(bytes, bytes + sqlite3_column_bytes(_statement.get(), column)) : "";
}

// SQLite refuses to close a connection that still has statements, so they must be destroyed first.
void Database::Close::operator()(sqlite3* connection) const { sqlite3_close(connection); }

Database::Database(const fs::path& file, const char* schema) {
  try {
    Open(file, schema);
  } catch (const DatabaseError& error) {
    if (!error.isDamaged) {
      throw std::runtime_error("cannot open " + file.string() + ": " + error.what());
    }
    // Closing must leave the damaged file and its journal exactly as they are.
    sqlite3_db_config(_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // The file must be closed before it is renamed, or this connection would go on using the
    // renamed one.
    _connection.reset();
    _setAsideAs = SetAside(file);
    engine::Log::Problem("{} is damaged ({}); it is kept as {}", file.string(), error.what(),
                         _setAsideAs.string());
    Open(file, schema);
  }
}

Database Database::ForReading(const fs::path& file) {
  Database database;
  sqlite3* connection = nullptr;
  const int status = sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READONLY, nullptr);
  // A failed open usually still yields a connection, which has to be closed and which holds the
  // message, so it is owned before the check.
  database._connection.reset(connection);
  Check(connection, status);
  return database;
}

void Database::Open(const fs::path& file, const char* schema) {
  sqlite3* connection = nullptr;
  const int status = sqlite3_open(file.c_str(), &connection);
  _connection.reset(connection);
  Check(connection, status);
  // Opening reads little, so a file that is no database is first noticed here. The statement ends
  // with this `if`, before the journal mode changes or the constructor's handler closes the
  // connection.
  if (Statement check = Prepare("PRAGMA integrity_check"); !check.Step() || check.Text(0) != "ok") {
    throw DatabaseError("its pages are inconsistent", true);
  }
  // An empty file has nothing to roll back to. Without a journal its header reaches the disk in one
  // wait instead of four, and a power cut can leave no journal behind that would empty it again.
  if (IsEmpty()) Run("PRAGMA journal_mode = OFF");
  Run("PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL");
  // Runs at every open, so the schema must accept tables that already exist. A plain CREATE TABLE
  // would fail the second time, and `Check` would take a good file for a damaged one.
  Run(schema);
}

bool Database::IsEmpty() {
  Statement pages = Prepare("PRAGMA page_count");
  return pages.Step() && pages.Integer(0) == 0;
}

bool Database::IsReadOnly() const { return sqlite3_db_readonly(_connection.get(), "main") == 1; }

void Database::Run(const char* sql) {
  Check(_connection.get(), sqlite3_exec(_connection.get(), sql, nullptr, nullptr, nullptr));
}

Statement Database::Prepare(const char* sql) {
  sqlite3_stmt* prepared = nullptr;
  Check(_connection.get(), sqlite3_prepare_v2(_connection.get(), sql, -1, &prepared, nullptr));
  Statement statement;
  statement._statement.reset(prepared);
  return statement;
}

}  // namespace platform
