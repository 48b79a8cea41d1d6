#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/web_hosts.h"

namespace platform {

// Stands in for the profile and cloud-save services: one thread on a loopback port, with a
// credential and a salt that are new each time.
class LocalWebService {
 public:
  // In the data folder.
  static constexpr const char* kDatabaseFile = "web_service.db";

  // What the service keeps of one player's profile.
  struct Player {
    std::string name;
    int avatar = 0;
    int frame = 0;

    bool operator==(const Player&) const = default;
  };

  // What the service has kept of a device, read beside the running service; none when it holds no
  // record. Throws when the file cannot be read just then.
  static std::optional<Player> KeptPlayer(const std::filesystem::path& databaseFile,
                                          const std::string& device);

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
