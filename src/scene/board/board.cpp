/*
 * Sets up the brick settings and the board from one table; the colours are read first, because the
 * templates look theirs up in the config.
 */
#include "board/board.h"

#include "board/read_write.h"
#include "scene/board/brick_templates.h"
#include "scene/screens.h"
#include "scene/stage.h"

namespace quindle {

void BuildBoard(Stage& stage) {
  const Table table = Table::Load("tables/bricks.json");
  auto& config = stage.Manager<GeneralConfig>("GeneralConfig");
  config.object().SetLoadOrder(LoadOrder::kEarly);
  config.Colors = ReadBrickColors(table["colours"]);

  auto& board = stage.world.AddChild("Board").Add<GenFollowData>();
  board.object().SetLoadOrder(LoadOrder::kEarly);
  board._bricks = ReadBrickTemplates(table["templates"], config);
  board._data = stage.Find<ReadWrite>();
  // Eleven cells from -5 end at 5, centred on the origin.
  board._start = {-5, -5};
  board._sizeMap = {11, 11};
}

}  // namespace quindle
