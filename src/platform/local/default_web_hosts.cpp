/*
 * Picks the web host for profiles and for the cloud from the settings, and turns to a local
 * service where a URL is empty.
 */
#include "platform/local/default_web_hosts.h"

#include "engine/world.h"
#include "platform/device.h"
#include "platform/settings.h"

namespace platform {
namespace {

WebHost ReadHost(const Settings& settings, std::string_view urlKey) {
  return {.url = settings.String(urlKey),
          .key = WebHost::KeyFor(settings.String("credential")),
          .secretKey = settings.String("salt")};
}

}  // namespace

DefaultWebHosts::DefaultWebHosts(const Settings& settings, std::filesystem::path databaseFile)
    : _profile(ReadHost(settings, "profile_url")),
      _cloud(ReadHost(settings, "cloud_url")),
      _databaseFile(std::move(databaseFile)) {
  if (_profile.url.ends_with('/')) _profile.url.pop_back();
}

WebHost DefaultWebHosts::Local(std::string_view path) {
  // Both hosts share this one service. The region is read when it is first needed and stays as it
  // was then.
  if (!_local) _local.emplace(_databaseFile, engine::Service<Device>().Region());
  WebHost host = _local->Host();
  host.url += path;
  return host;
}

}  // namespace platform
