// What the chests of the interest trip and of the Christmas map have in common.
#pragma once

#include <string>
#include <vector>

#include "core/player_data.h"

namespace quindle {

bool IsChestOpened(const std::string& storeKey);
// Grants the contents and marks the chest as opened. Answers false, and grants nothing, when it was
// opened before.
bool PayChest(const std::string& storeKey, const std::vector<DailyReward>& contents);
// Such as "7/9".
std::string OutOf(int count, int whole);

}  // namespace quindle
