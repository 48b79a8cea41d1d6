// The pacing of interstitials, as remote configuration sets it.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace quindle {

struct InterConfig {
  // Level numbers, counted from 1, both included.
  int minLevel = 0;
  int maxLevel = 0;
  // Next-level presses per interstitial.
  int space = 0;
};

struct InterAdsConfig {
  std::vector<InterConfig> interConfig;

  // An empty or malformed text gives no table.
  static std::optional<InterAdsConfig> Parse(std::string_view json);
};

}  // namespace quindle
