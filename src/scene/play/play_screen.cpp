#include "play/function_button.h"
#include "play/play_ui.h"
#include "scene/screens.h"
#include "scene/stage.h"
#include "scene/theme/theme.h"

namespace quindle {

void BuildPlayScreen(Stage& stage) {
  using namespace theme;
  auto& ui = stage.playRoot.Add<PlayUI>();
  ui._functionButton = stage.playRoot.Add<FunctionButton>();
  ui.btnPause = IconButton(stage.playRoot, "Pause", "pause", At(-540, 900, 120, 120));
  ui._btnGet10Balls = IconButton(stage.playRoot, "Dice", "video", At(-540, -900, 120, 120));
  ui._btnShopBall = IconButton(stage.playRoot, "ShopBall", "plus", At(540, -900, 120, 120));
}

}  // namespace quindle
