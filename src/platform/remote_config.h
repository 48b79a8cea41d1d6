// Texts that the game's makers can change after release. Reach it as
// engine::Service<RemoteConfig>(). Answers come on the main thread, in a later frame.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/clock.h"
#include "engine/signal.h"

namespace platform {

using RemoteValues = std::map<std::string, std::string, std::less<>>;

// How the request itself ended; FetchInfo tells what came of it.
enum class FetchEnd { Completed, Canceled, Faulted };

struct FetchInfo {
  enum class Status { Pending, Success, Throttled, Error };

  Status status = Status::Pending;
  engine::DateTime fetchTime;
  engine::DateTime throttleEnd;
};

class RemoteConfig {
 public:
  virtual ~RemoteConfig() = default;

  virtual void SetDefaults(RemoteValues defaults, engine::Callback<> done) = 0;
  // Values fetched within the last `cacheSeconds` may stand for fresh ones.
  virtual void Fetch(int cacheSeconds, engine::Callback<FetchEnd> done) = 0;
  virtual FetchInfo LastFetch() const = 0;
  // Puts the fetched values in force.
  virtual void Activate(engine::Callback<> done) = 0;
  // With the client's own cache age. `done` runs whatever the outcome.
  virtual void FetchAndActivate(engine::Callback<> done) = 0;
  // The value in force; empty for a missing key.
  virtual std::string GetString(std::string_view key) const = 0;
};

}  // namespace platform
