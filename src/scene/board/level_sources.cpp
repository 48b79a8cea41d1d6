#include "board/map_loaders.h"
#include "board/read_write.h"
#include "engine/assets.h"
#include "scene/screens.h"
#include "scene/stage.h"

namespace quindle {

void BuildLevelSources(Stage& stage) {
  stage.Manager<ReadWrite>("ReadWrite");
  stage.Manager<GetMapData>("GetMapData");
  stage.Manager<GetMapDataXmas>("GetMapDataXmas").currentMode = Mode::Happy;
}

}  // namespace quindle
