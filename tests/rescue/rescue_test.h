// The fixture for tests of the rescue mode.
#pragma once

#include <algorithm>

#include "board/board.h"
#include "board/simple_bricks.h"
#include "engine/render/camera.h"
#include "play/play_ui.h"
#include "play/rescue/rescue_map_controller.h"
#include "support/game_test.h"

namespace quindle {

class RescueTest : public GameTest {
 protected:
  static RescueMapController& Rescue() { return *RescueMapController::Instance; }
  static GenFollowData& Board() { return *GenFollowData::Instance; }
  static StatePlayPanel State() { return PlayUI::Instance->currentState(); }

  // Enough numbered levels are won, by default, to open all five.
  void OpenPopup(int level, int levelsWon = 30) {
    options.store["rescue_level"] = level;
    StartAtMenu(WithLevelsWon(levelsWon));
    Tap("OpenRescue");
    Wait(0.2);
  }

  void Play(int level) {
    OpenPopup(level);
    Tap("StartRescueMap");
    Wait(1);
  }

  // Starts the level's limit, and takes the balls back before they can break anything.
  void WasteShot() {
    game->Press(Camera::Main()->WorldToScreen({5, -8, 0}));
    Wait(0.1);
    game->Release();
    Wait(0.1);
    PlayUI::Instance->FunctionBackAllBall();
    Wait(1.3);
  }

  template <class Brick>
  static void Break() {
    Board().object().GetInChildren<Brick>()->TakeHit(999, false, false);
  }

  bool EndsIn(StatePlayPanel state, double seconds = 6) {
    game->WaitUntil([] { return State() != StatePlayPanel::Play; }, seconds);
    return State() == state;
  }
};

}  // namespace quindle
