#pragma once

#include <filesystem>

#include "platform/remote_config.h"

namespace platform {

// Each fetch reads one flat JSON object of strings. No file is a service without keys; a malformed
// file is a failed fetch.
class LocalRemoteConfig final : public RemoteConfig {
 public:
  explicit LocalRemoteConfig(std::filesystem::path file) : _file(std::move(file)) {}

  void SetDefaults(RemoteValues defaults, engine::Callback<> done) override;
  void Fetch(int cacheSeconds, engine::Callback<FetchEnd> done) override;
  FetchInfo LastFetch() const override { return _lastFetch; }
  void Activate(engine::Callback<> done) override;
  void FetchAndActivate(engine::Callback<> done) override;
  std::string GetString(std::string_view key) const override;

 private:
  bool ReadFile();

  std::filesystem::path _file;
  FetchInfo _lastFetch;
  RemoteValues _defaults;
  RemoteValues _fetched;
  RemoteValues _active;
};

}  // namespace platform
