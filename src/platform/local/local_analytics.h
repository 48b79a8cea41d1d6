// The stand-ins for the three event services, and the file that they share.
#pragma once

#include <filesystem>
#include <string_view>

#include "platform/analytics.h"

namespace platform {

// One {"service", "name", "params"} a line. A full file is renamed to end in ".1", in place of the
// one before it. A line that cannot be written is dropped.
class EventFile {
 public:
  static constexpr std::uintmax_t kMaxBytes = 1 << 20;

  explicit EventFile(std::filesystem::path path) : _path(std::move(path)) {}

  void Write(std::string_view service, const std::string& name, const TypedParams& params);

 private:
  std::filesystem::path _path;
  bool _isFailing = false;
};

class LocalAnalytics final : public Analytics {
 public:
  explicit LocalAnalytics(EventFile& file) : _file(file) {}

  void CheckDependencies(engine::Callback<const std::string&> done) override;
  void RequestInstallationToken(engine::Callback<const std::optional<std::string>&> done) override;
  void LogEvent(const std::string& name, const TypedParams& params) override;

 private:
  EventFile& _file;
};

class LocalAttribution final : public Attribution {
 public:
  explicit LocalAttribution(EventFile& file) : _file(file) {}

  void SetDebug(bool) override {}
  void Initialize(const std::string& devKey, const std::string& appId, Listener listener) override;
  void Start() override;
  void SetUninstallToken(const std::string&) override {}
  void SendEvent(const std::string& name, const TextParams& values) override;
  void LogAdRevenue(const AdRevenue& revenue, const TextParams& extras) override;

 private:
  EventFile& _file;
  Listener _listener;
};

class LocalSocialEvents final : public SocialEvents {
 public:
  explicit LocalSocialEvents(EventFile& file) : _file(file) {}

  bool IsInitialized() const override { return _isInitialized; }
  void Initialize(engine::Action done) override;
  void ActivateApp() override;
  void LogAppEvent(const std::string& name, float valueToSum, const TextParams& params) override;

 private:
  EventFile& _file;
  bool _isInitialized = false;
};

}  // namespace platform
