/*
 * Turns the configuration's JSON text into level ranges with their spacing, all or nothing: an
 * AssetError in any row discards the rows already read.
 */
#include "core/inter_ads_config.h"

#include "engine/assets.h"
#include "engine/log.h"

namespace quindle {

using namespace engine;

std::optional<InterAdsConfig> InterAdsConfig::Parse(std::string_view json) {
  if (json.empty()) return std::nullopt;
  try {
    InterAdsConfig table;
    for (const Table& row : Table::Parse(json, "inter_ads_config")["interConfig"].List()) {
      const auto number = [&row](std::string_view key) {
        const auto value = row.Find(key);
        // A missing key counts as 0, so a row with only minLevel 5 becomes {5, 0, 0}.
        return value ? value->Int() : 0;
      };
      table.interConfig.push_back({number("minLevel"), number("maxLevel"), number("space")});
    }
    return table;
  } catch (const AssetError& error) {
    Log::Problem("{}", error.what());
    return std::nullopt;
  }
}

}  // namespace quindle
