#include "play/rescue/popup_rescue.h"

#include "core/game_master.h"
#include "engine/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "play/rescue/rescue_map_controller.h"

namespace quindle {
namespace {

RescueMapController& Rescue() { return *RescueMapController::Instance; }

}  // namespace

void PopupRescue::OnShow() {
  timerIsRunning = Rescue().heart <= 0;
  CountDown();
  ShowHearts();
  ShowLevel();
}

void PopupRescue::OnUpdate() {
  CountDown();
  ShowHearts();
  if (_shownLevel != Rescue().levelSelected) ShowLevel();
}

// The hearts come back by the local clock, which goes on while the game is put away and may be
// set, so the count is read from it, not kept apart.
void PopupRescue::CountDown() {
  if (!timerIsRunning) return;
  // The heart comes with the count's end, not at the controller's next check.
  if (Rescue().GetCountDownHeartTime() <= 0) Rescue().CheckAddHeart();
  timeRemaining = static_cast<float>(Rescue().GetCountDownHeartTime());
  timerIsRunning = timeRemaining > 0 && Rescue().heart <= 0;
  if (!timerIsRunning) Log::Info("Time has run out!");
}

void PopupRescue::ShowHearts() {
  if (!timerIsRunning) return heart_txt->SetNumber(Rescue().heart);
  const int seconds = static_cast<int>(timeRemaining);
  heart_txt->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
}

void PopupRescue::ShowLevel() {
  _shownLevel = Rescue().levelSelected;
  const bool exists = Rescue().HasMap(_shownLevel);
  lvl_txt->SetText(exists ? fmt::format("Level {}", _shownLevel + 1) : "Coming soon");
  lv1_anim->SetActive(exists);
  if (_shownLevel < std::ssize(rooms)) lv1_anim->sprite = rooms[std::size_t(_shownLevel)];
  if (exists) Rescue().dropdown->SetValue(_shownLevel);

  // After the last level there is nothing to start, and nothing more to unlock.
  const GameMaster& hub = *GameMaster::Instance;
  const bool isLocked = exists && !hub.IsUnlockRescue();
  btnStart->interactable = exists && !isLocked;
  tips_txt->SetText(isLocked ? fmt::format("Unlock at level {}", hub.NextLevelUnlockRescue()) : "");
}

void PopupRescue::StartRescueMap() {
  if (Rescue().heart > 0) Rescue().LoadMap();
}

}  // namespace quindle
