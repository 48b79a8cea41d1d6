#include "platform/desktop/sqlite_store.h"

namespace platform {
namespace {

// The query proves that a table of that name is also of this shape.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value);"
    "SELECT key, value FROM entries";

}  // namespace

SqliteStore::SqliteStore(const std::filesystem::path& file) : _database(file, kSchema) {
  // Otherwise a whole game would be played and nothing of it kept.
  if (_database.IsReadOnly())
    throw std::runtime_error("cannot write to " + file.string() + ": the file is read-only");
}

StoreEntries SqliteStore::ReadAll() {
  StoreEntries entries;
  for (Statement rows = _database.Prepare("SELECT key, value FROM entries"); rows.Step();) {
    entries[rows.Text(0)] =
        rows.IsInteger(1) ? StoreValue(static_cast<int>(rows.Integer(1))) : rows.Text(1);
  }
  return entries;
}

void SqliteStore::Write(const StoreEntries& entries, const std::set<std::string>& changedKeys) {
  _database.Run("BEGIN IMMEDIATE");
  try {
    for (const std::string& key : changedKeys) {
      const auto entry = entries.find(key);
      if (entry == entries.end()) {
        _database.Prepare("DELETE FROM entries WHERE key = ?").Bind(key).Step();
        continue;
      }
      Statement write = _database.Prepare("INSERT OR REPLACE INTO entries VALUES (?, ?)");
      std::visit([&](const auto& value) { write.Bind(key).Bind(value).Step(); }, entry->second);
    }
    _database.Run("COMMIT");
  } catch (const DatabaseError&) {
    try {
      _database.Run("ROLLBACK");
    } catch (const DatabaseError&) {
      // After some failures SQLite has rolled back by itself.
    }
    throw;
  }
}

}  // namespace platform
