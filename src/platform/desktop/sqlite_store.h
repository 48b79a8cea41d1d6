/*
 * Keeps the store's entries in one SQLite table: a read takes the whole table, and a write touches
 * the changed keys in one transaction.
 */
#pragma once

#include "platform/desktop/sqlite.h"
#include "platform/store.h"

namespace platform {

class SqliteStore final : public StoreBackend {
 public:
  explicit SqliteStore(const std::filesystem::path& file);

  StoreEntries ReadAll() override;
  void Write(const StoreEntries& entries, const std::set<std::string>& changedKeys) override;
  std::string SetAsideAs() const override { return _database.SetAsideAs().filename().string(); }

 private:
  Database _database;
};

}  // namespace platform
