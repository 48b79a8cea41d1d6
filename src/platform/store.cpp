/*
 * Holds all entries in memory and writes back only changes. Setting and deleting alter the entries
 * and note the key; Commit passes both to the backend, for which a noted key without an entry is a
 * deletion.
 */
#include "platform/store.h"

#include "engine/log.h"
#include "engine/world.h"

namespace platform {
namespace {

template <class T>
const T* Find(const StoreEntries& entries, std::string_view key) {
  const auto found = entries.find(key);
  return found == entries.end() ? nullptr : std::get_if<T>(&found->second);
}

}  // namespace

// Members are initialised in the order of their declaration, so ReadAll runs before SetAsideAs.
Store::Store(std::unique_ptr<StoreBackend> backend)
    : _backend(std::move(backend)),
      _entries(_backend->ReadAll()),
      _setAsideAs(_backend->SetAsideAs()) {}

int Store::GetInt(std::string_view key, int fallback) const {
  const int* value = Find<int>(_entries, key);
  return value ? *value : fallback;
}

std::string Store::GetString(std::string_view key, std::string_view fallback) const {
  const auto* value = Find<std::string>(_entries, key);
  return value ? *value : std::string(fallback);
}

void Store::Set(std::string_view key, StoreValue value) {
  const auto found = _entries.find(key);
  // Setting an equal value notes no change and so causes no write.
  if (found != _entries.end() && found->second == value) return;
  _entries.insert_or_assign(std::string(key), std::move(value));
  _changedKeys.emplace(key);
}

void Store::DeleteKey(std::string_view key) {
  // Copied first, because `key` may point into the entry that is about to be erased.
  const std::string owned(key);
  if (_entries.erase(owned) > 0) _changedKeys.insert(owned);
}

void Store::DeleteAll() {
  for (const auto& [key, value] : _entries) _changedKeys.insert(key);
  _entries.clear();
}

void Store::Commit() {
  if (_changedKeys.empty()) return;
  try {
    _backend->Write(_entries, _changedKeys);
    // Reached only if the write succeeded; otherwise the keys stay for the next commit.
    _changedKeys.clear();
    _isFailing = false;
  } catch (const std::runtime_error& error) {
    _failure = error.what();
    // Logs only the first of several failures in a row, while the reason above is renewed each
    // time.
    if (!std::exchange(_isFailing, true)) {
      engine::Log::Problem("progress could not be saved and will be tried again: {}", error.what());
    }
  }
}

Store& DeviceStore() { return engine::Service<Store>(); }

}  // namespace platform
