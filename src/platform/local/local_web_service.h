#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/web_hosts.h"

namespace platform {

// Stands in for the profile and cloud-save services: one thread on a loopback port, with a
// credential and a salt that are new each time.
class LocalWebService {
 public:
  // Every player is given this country.
  LocalWebService(std::filesystem::path databaseFile, std::string country);
  ~LocalWebService();

  // The address has no path. If no port could be had, requests to it are refused.
  const WebHost& Host() const { return _host; }

 private:
  struct Server;

  WebHost _host;
  std::unique_ptr<Server> _server;
};

}  // namespace platform
