#pragma once

#include <filesystem>
#include <optional>

#include "platform/local/local_web_service.h"

namespace platform {

class Settings;

// The hosts that the settings name. For one that they leave out, the local service is started at
// the first request.
class DefaultWebHosts final : public WebHosts {
 public:
  DefaultWebHosts(const Settings& settings, std::filesystem::path databaseFile);

  WebHost Profile() override { return _profile.url.empty() ? Local("") : _profile; }
  WebHost Cloud() override { return _cloud.url.empty() ? Local("/savecloud") : _cloud; }

 private:
  WebHost Local(std::string_view path);

  WebHost _profile;
  WebHost _cloud;
  std::filesystem::path _databaseFile;
  std::optional<LocalWebService> _local;
};

}  // namespace platform
