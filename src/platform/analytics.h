// The three services that take the game's events. Reach each as engine::Service<T>(). Answers come
// on the main thread, in a later frame; a call that fails throws.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/signal.h"

namespace platform {

// Both keep their order, and a name may come twice.
using TypedParams =
    std::vector<std::pair<std::string, std::variant<std::int64_t, double, std::string>>>;
using TextParams = std::vector<std::pair<std::string, std::string>>;

// The product analytics, which also issues the installation's tokens.
class Analytics {
 public:
  virtual ~Analytics() = default;

  // Each new push-messaging token.
  engine::Signal<const std::string&> onMessagingToken;

  // `done` gets what is wrong, or an empty text when the client can be used.
  virtual void CheckDependencies(engine::Callback<const std::string&> done) = 0;
  // A fresh one, or nothing after an error. It is a secret.
  virtual void RequestInstallationToken(
      engine::Callback<const std::optional<std::string>&> done) = 0;
  virtual void LogEvent(const std::string& name, const TypedParams& params) = 0;
};

struct AdRevenue {
  std::string monetizationNetwork;
  std::string mediationNetwork;
  std::string currency;
  double revenue = 0;
};

// Where installs and ad revenue come from.
class Attribution {
 public:
  enum class Notice { ConversionData, ConversionDataError, AppOpen, AppOpenFailure };
  using Listener = std::function<void(Notice notice, const std::string& text)>;

  virtual ~Attribution() = default;

  virtual void SetDebug(bool isDebug) = 0;
  // `listener` may be empty.
  virtual void Initialize(const std::string& devKey, const std::string& appId,
                          Listener listener) = 0;
  virtual void Start() = 0;
  virtual void SetUninstallToken(const std::string& token) = 0;
  virtual void SendEvent(const std::string& name, const TextParams& values) = 0;
  virtual void LogAdRevenue(const AdRevenue& revenue, const TextParams& extras) = 0;
};

// The social network's app events.
class SocialEvents {
 public:
  virtual ~SocialEvents() = default;

  virtual bool IsInitialized() const = 0;
  // `done` runs whatever the outcome.
  virtual void Initialize(engine::Action done) = 0;
  virtual void ActivateApp() = 0;
  virtual void LogAppEvent(const std::string& name, float valueToSum, const TextParams& params) = 0;
};

}  // namespace platform
