// The state of the network. Reach it as engine::Service<Network>().
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace platform {

class Settings;

// The host whose answer means that the game is online.
std::string ProbeHost(const Settings& settings);

enum class Reachability { None, CarrierData, LocalNetwork };

class Ping {
 public:
  virtual ~Ping() = default;
  // Never blocks. Nothing while it is pending, then the reply time in milliseconds, or a negative
  // number when it has failed.
  virtual std::optional<int> Poll() = 0;
};

class Network {
 public:
  virtual ~Network() = default;

  virtual Reachability Reach() const = 0;
  // The host's first IPv4 address, in text form. Blocks, and throws std::runtime_error on failure.
  virtual std::string Resolve(const std::string& host) const = 0;
  virtual std::unique_ptr<Ping> StartPing(const std::string& address) const = 0;
};

}  // namespace platform
