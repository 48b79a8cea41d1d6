#include "board/map_loaders.h"
#include "board/read_write.h"
#include "engine/assets.h"
#include "scene/screens.h"
#include "scene/stage.h"

namespace quindle {

void BuildLevelSources(Stage& stage) {
  constexpr const char* kPack = "levels.pack";
  stage.Manager<ReadWrite>("ReadWrite")._levels = LevelPack(ReadAsset(kPack), kPack);

  stage.Manager<GetMapData>("GetMapData").listMaps = ListAssets("maps/trip");

  auto& christmas = stage.Manager<GetMapDataXmas>("GetMapDataXmas");
  christmas.listMaps = ListAssets("maps/christmas");
  christmas.currentMode = Mode::Happy;
}

}  // namespace quindle
