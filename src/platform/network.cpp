/*
 * Takes the probe host from the settings, or else localhost.
 */
#include "platform/network.h"

#include "platform/settings.h"

namespace platform {

std::string ProbeHost(const Settings& settings) {
  return settings.String("probe_host", "localhost");
}

}  // namespace platform
