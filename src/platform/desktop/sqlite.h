// A thin, throwing wrapper over SQLite.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class DatabaseError : public std::runtime_error {
 public:
  DatabaseError(const std::string& text, bool damaged)
      : std::runtime_error(text), isDamaged(damaged) {}

  // The file itself is bad, as opposed to the disk being full or the file being locked.
  bool isDamaged;
};

class Statement {
 public:
  // Each call fills the next "?".
  Statement& Bind(std::int64_t value);
  Statement& Bind(std::string_view value);
  // Answers whether there is a row to read.
  bool Step();

  bool IsInteger(int column) const;
  std::int64_t Integer(int column) const;
  std::string Text(int column) const;

 private:
  friend class Database;
  struct Finalize {
    void operator()(sqlite3_stmt* statement) const;
  };

  std::unique_ptr<sqlite3_stmt, Finalize> _statement;
  int _bound = 0;
};

class Database {
 public:
  // Opens or creates the file in WAL mode and runs `schema`. A damaged file is set aside under a
  // new name, never overwritten, and an empty database takes its place.
  Database(const std::filesystem::path& file, const char* schema);
  // Opens a file that exists, for reading only, beside whoever writes it. Nothing is run and
  // nothing set aside; a file that cannot be read throws a DatabaseError.
  static Database ForReading(const std::filesystem::path& file);

  void Run(const char* sql);
  Statement Prepare(const char* sql);
  // Whether the file could only be opened for reading, as when it belongs to another user.
  bool IsReadOnly() const;
  // Where a damaged file was kept at the opening; empty when it was sound.
  const std::filesystem::path& SetAsideAs() const { return _setAsideAs; }

 private:
  struct Close {
    void operator()(sqlite3* connection) const;
  };

  Database() = default;
  void Open(const std::filesystem::path& file, const char* schema);
  bool IsEmpty();

  std::unique_ptr<sqlite3, Close> _connection;
  std::filesystem::path _setAsideAs;
};

}  // namespace platform
