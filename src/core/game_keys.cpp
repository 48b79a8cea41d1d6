#include "core/game_keys.h"

#include <algorithm>
#include <array>

namespace quindle {
namespace {

// By the part of the game that keeps them.
constexpr std::array<std::string_view, 43> kNames{
    // The hub, its start-up and the remote values.
    "Player", "PlayerDamaged", "DayVip", "NotificationDay", "data", "current_version",
    // The profile.
    "name", "avatar", "frame", "UserUnposted", "ProfileUnsent",
    // The check-in, the missions, the battle pass, the gift codes, the album and the rating.
    "Daily", "TickDaily", "VideoDaily", "TickVideoDaily", "IndexDaily", "questdaily",
    "listquestdaily", "questdailyTime", "BattlePass", "GiftCodes", "userPlayAlbum", "OpenRate",
    // The shop and its skins.
    "shop", "timeWatch", "UseWatchAdsBall", "UseWatchAdseffect",
    // The play screen, its helps and the items.
    "View3D", "revive", "timeWatchRevive", "GoldenAimLevel", "NewItem", "popupUnlockInteresttrip",
    "popupUnlockRescueMode",
    // The rescue mode.
    "heart", "last_time_use_heart", "rescue_level",
    // The main menu's badges, the popups and the sound.
    "newRescue", "newInterest", "newLeaderboard", "FirstCloseAnim", "Sound",
    // The cloud snapshot's mark.
    "wholeFamilies"};

// Each followed by a number: the trip's and the Christmas map's chests, the star bar's marks, the
// items' first appearance, and the records set aside after the first.
constexpr std::array<std::string_view, 5> kNumbered{"Chest", "chestxmas", "StarReward",
                                                    "FirstEffect_", "PlayerDamaged"};

// The free-ball bonus's countdown keeps its object's name followed by one of these letters.
constexpr std::string_view kCountDown = "BonusCountDown";
constexpr std::string_view kCountDownSuffixes = "cdlp";

bool IsNumbered(std::string_view key, std::string_view prefix) {
  return key.size() > prefix.size() && key.starts_with(prefix) &&
         key.find_first_not_of("0123456789", prefix.size()) == std::string_view::npos;
}

}  // namespace

bool IsGameKey(std::string_view key) {
  if (std::ranges::find(kNames, key) != kNames.end()) return true;
  if (key.size() == kCountDown.size() + 1 && key.starts_with(kCountDown) &&
      kCountDownSuffixes.find(key.back()) != std::string_view::npos) {
    return true;
  }
  return std::ranges::any_of(kNumbered,
                             [&](std::string_view prefix) { return IsNumbered(key, prefix); });
}

}  // namespace quindle
