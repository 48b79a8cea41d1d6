/*
 * Treats a chest as opened when its key is present in the device's store, whatever the value, and
 * pays the contents out through GameMaster before writing that key.
 */
#include "play/maps/map_chest.h"

#include <fmt/core.h>

#include "core/game_master.h"
#include "platform/store.h"

namespace quindle {

bool IsChestOpened(const std::string& storeKey) { return DeviceStore().HasKey(storeKey); }

bool PayChest(const std::string& storeKey, const std::vector<DailyReward>& contents) {
  if (IsChestOpened(storeKey)) return false;
  for (const DailyReward& item : contents) {
    GameMaster::Instance->ChangeDataItem(item.TypeReward, item.Value);
  }
  DeviceStore().SetInt(storeKey, 1);
  return true;
}

std::string OutOf(int count, int whole) { return fmt::format("{}/{}", count, whole); }

}  // namespace quindle
