// The device's key-value store.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace platform {

using StoreValue = std::variant<int, std::string>;
using StoreEntries = std::map<std::string, StoreValue, std::less<>>;

class StoreBackend {
 public:
  virtual ~StoreBackend() = default;
  virtual StoreEntries ReadAll() = 0;
  // Writes the changed keys, and deletes those of them that `entries` lacks: all or nothing.
  // Throws std::runtime_error when it cannot.
  virtual void Write(const StoreEntries& entries, const std::set<std::string>& changedKeys) = 0;
  // The file name under which a damaged store was kept at the opening; empty when there was none.
  virtual std::string SetAsideAs() const { return {}; }
};

// Reads see writes at once. All writes of one frame reach the disk together at its end, so nothing
// needs an explicit save.
class Store {
 public:
  explicit Store(std::unique_ptr<StoreBackend> backend);

  bool HasKey(std::string_view key) const { return _entries.contains(key); }
  // A missing key, or one of the other kind, reads as the fallback.
  int GetInt(std::string_view key, int fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  const StoreEntries& Entries() const { return _entries; }

  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
  void Set(std::string_view key, StoreValue value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // A write that fails is logged, and tried again by the next commit.
  void Commit();
  // From a commit that failed to the next one that succeeds. Failure() is then the reason.
  bool IsFailing() const { return _isFailing; }
  const std::string& Failure() const { return _failure; }
  // Whether every change has reached the disk.
  bool IsSaved() const { return _changedKeys.empty(); }

  // Where a damaged store was kept at the opening, for the first caller only, so that the player
  // hears of it once in the run; empty otherwise.
  std::string TakeSetAsideAs() { return std::exchange(_setAsideAs, {}); }

 private:
  std::unique_ptr<StoreBackend> _backend;
  StoreEntries _entries;
  std::set<std::string> _changedKeys;
  bool _isFailing = false;
  std::string _failure;
  std::string _setAsideAs;
};

Store& DeviceStore();

}  // namespace platform
