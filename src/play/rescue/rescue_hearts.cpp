// The hearts of the rescue mode, and its levels' place in the player's progress.
#include <algorithm>

#include "core/game_master.h"
#include "engine/log.h"
#include "platform/store.h"
#include "play/rescue/rescue_map_controller.h"

namespace quindle {
namespace {

// 0 for a stamp that lies in the future.
std::int64_t WholeSecondsSince(std::int64_t stamp) {
  return std::max<std::int64_t>(DateTime::Now().ticks - stamp, 0) / DateTime::kTicksPerSecond;
}

}  // namespace

void RescueMapController::SetHearts(int hearts, std::int64_t stamp) {
  heart = hearts;
  last_time_use_heart = stamp;
  DeviceStore().SetInt(heart_key, heart);
  DeviceStore().SetString(last_time_key, std::to_string(stamp));
}

void RescueMapController::RemoveHeart() {
  const int left = std::max(heart - 1, 0);
  const std::int64_t stamp = last_time_use_heart ? last_time_use_heart : DateTime::Now().ticks;
  // A stamp left standing over a full stock would pay for the next heart spent at once.
  SetHearts(left, left < max_heart ? stamp : 0);
}

void RescueMapController::AddHeart() {
  const int hearts = SaturatingAdd(heart, 1);
  SetHearts(hearts, hearts < max_heart ? last_time_use_heart : 0);
}

void RescueMapController::CheckAddHeart() {
  if (heart >= max_heart) return;
  // The countdown starts anew when its stamp was lost, or when the clock was set back past it.
  const std::int64_t now = DateTime::Now().ticks;
  if (last_time_use_heart == 0 || last_time_use_heart > now) return SetHearts(heart, now);

  const std::int64_t due = WholeSecondsSince(last_time_use_heart) / max_time_heart;
  if (heart + due >= max_heart) return SetHearts(max_heart, 0);
  // The time already spent towards the next heart still counts.
  SetHearts(heart + static_cast<int>(due),
            last_time_use_heart + due * max_time_heart * DateTime::kTicksPerSecond);
}

int RescueMapController::GetCountDownHeartTime() const {
  if (last_time_use_heart == 0) return max_time_heart;
  return static_cast<int>(
      std::max<std::int64_t>(max_time_heart - WholeSecondsSince(last_time_use_heart), 0));
}

bool GameMaster::IsUnlockRescue() const {
  const int levelsPast = LevelCanPlay() + 1 - LevelUnlockRescue;
  return levelsPast >= RescueMapController::Instance->levelSelected * StepPerLevelRescue;
}

int GameMaster::NextLevelUnlockRescue() const {
  const int selected = RescueMapController::Instance->levelSelected;
  for (const int number : {LevelCanPlay(), LevelUnlockRescue, StepPerLevelRescue, selected}) {
    Log::Info("{}", number);
  }
  return LevelUnlockRescue + selected * StepPerLevelRescue;
}

}  // namespace quindle
