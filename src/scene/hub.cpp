/*
 * Creates the game master and the game controller, giving the former its two switches from the
 * settings.
 */
#include "core/game_controller.h"
#include "core/game_master.h"
#include "platform/settings.h"
#include "scene/screens.h"
#include "scene/stage.h"

namespace quindle {

void BuildHub(Stage& stage) {
  const auto& settings = Service<Settings>();
  auto& hub = stage.Manager<GameMaster>("GameMaster");
  hub.object().SetLoadOrder(LoadOrder::kHub);
  hub.isTestMode = settings.Bool("test_mode");
  hub.logEnabled = settings.Bool("logging");
  // Both launchers are built as children of this same object.
  hub._objectInGame = stage.inGame;

  stage.Manager<GameController>("GameController").object().SetLoadOrder(LoadOrder::kEarly);
}

}  // namespace quindle
