/*
 * Fills the lists of the three map managers, one from a level pack and two from asset folder
 * listings, then records how many levels each holds.
 */
#include "board/map_loaders.h"
#include "board/read_write.h"
#include "core/game_master.h"
#include "engine/assets.h"
#include "scene/screens.h"
#include "scene/stage.h"

namespace quindle {

void BuildLevelSources(Stage& stage) {
  constexpr const char* kPack = "levels.pack";
  auto& numbered = stage.Manager<ReadWrite>("ReadWrite");
  numbered._levels = LevelPack(ReadAsset(kPack), kPack);

  auto& trip = stage.Manager<GetMapData>("GetMapData");
  trip.listMaps = ListAssets("maps/trip");

  auto& christmas = stage.Manager<GetMapDataXmas>("GetMapDataXmas");
  christmas.listMaps = ListAssets("maps/christmas");
  christmas.currentMode = Mode::Happy;

  // Stays last because it reads the sizes of the lists filled above. The game master, which
  // BuildHub adds, must already be on the stage.
  RecordLimits& limits = stage.Find<GameMaster>().recordLimits;
  limits.levels = static_cast<std::size_t>(numbered._levels.size());
  limits.tripLevels = trip.listMaps.size();
  limits.christmasLevels = christmas.listMaps.size();
}

}  // namespace quindle
