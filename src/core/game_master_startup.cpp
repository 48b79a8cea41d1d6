#include "core/game_master.h"
#include "core/sound_controller.h"
#include "engine/log.h"
#include "engine/tween.h"
#include "engine/ui/controls.h"
#include "engine/world.h"

namespace quindle {

void GameMaster::OnCreate() {
  Log::SetEnabled(logEnabled);
  Instance = this;
  tween::SetCapacity(500, 50);
  World::Current().targetFrameRate = 60;
  LoadData();
}

void GameMaster::OnFirstFrame() {
  for (Button* button : World::Current().Root().GetAllInChildren<Button>()) {
    button->onClick.Add(this, [] { SoundController::Instance->Play(KeySound::Button); });
  }
  CheckVip();
}

void GameMaster::CheckVip() {}

}  // namespace quindle
