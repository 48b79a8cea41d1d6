#pragma once

#include "platform/network.h"

namespace platform {

class DesktopNetwork final : public Network {
 public:
  // When the probe host is this machine, the services are too, and loopback is a local network.
  explicit DesktopNetwork(const std::string& probeHost);

  Reachability Reach() const override;
  std::string Resolve(const std::string& host) const override;
  // This machine answers at the first poll, without a packet, so a driven game is reproducible.
  std::unique_ptr<Ping> StartPing(const std::string& address) const override;

 private:
  bool _servicesAreLocal;
};

// An echo request where the system allows one without privileges; else a TCP connect, for which a
// refusal is an answer too.
std::unique_ptr<Ping> StartSocketPing(const std::string& address);

// Whether the name or IPv4 address is a loopback one.
bool IsThisMachine(const std::string& host);

}  // namespace platform
