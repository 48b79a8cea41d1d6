/*
 * Loads one map at a time from a list, remembers why a map was refused, and starts a game only
 * when none was. Load sets the level, its number and the refusal together; Play and StartTest then
 * ask CheckPlayable first. The subclasses add the unlocking rules and the test picker, which also
 * hands its level to the Christmas loader.
 */
#include "board/map_loaders.h"

#include <fmt/core.h>

#include <filesystem>

#include "core/event_bus.h"
#include "core/game_master.h"
#include "core/popup.h"
#include "engine/ui/controls.h"

namespace quindle {

void MapLoader::SetCurrentData(LevelData level) {
  data = std::move(level);
  _problem.clear();
}

void MapLoader::SelectLevel(int level) { Load(level, MapParse::KeepBlank, currentMode); }

void MapLoader::Load(int level, MapParse parse, Mode mode) {
  // Counted from 1, so it is also the index of the next map. The saturation keeps the largest int
  // from overflowing.
  _number = SaturatingAdd(level, 1);
  LoadedMap map = level >= 0 && level < TotalLevel()
                      ? LoadMapFile(listMaps[level], parse, mode)
                      : LoadedMap{LevelData(), fmt::format("There is no map {}", _number)};
  data = std::move(map.level);
  _problem = std::move(map.problem);
}

bool MapLoader::CheckPlayable() const {
  if (!_problem.empty()) ReportRefusedMap(_problem);
  return _problem.empty();
}

void MapLoader::OpenNewMapPopup(bool isActive) {
  if (!isActive) return popupMap->SetActive(false);
  popupMap->Require<PopupAnimation>().Open();
}

void MapLoader::Play(Mode mode) {
  if (!CheckPlayable()) return;
  OpenNewMapPopup(false);
  GameMaster::Instance->PlayGame(mode);
}

bool MapLoader::PlayFollowingMap() {
  if (_number >= TotalLevel()) return false;
  // The call is virtual, so the test picker loads the next map with its own parsing.
  SelectLevel(_number);
  UnlockMap();
  return _problem.empty();
}

Routine GetMapData::LoadFirstMap() {
  co_await EndOfFrame();
  SelectLevel(0);
}

bool GetMapData::PlayNextLevel() {
  // After the third map `_number` is 3, so LevelCanPlay must be at least 30.
  return GameMaster::Instance->LevelCanPlay() >= LevelsToOpen(_number) && PlayFollowingMap();
}

void GetMapDataXmas::OnShow() {
  EventDispatcherExtension::RegisterListener(EventID::OnPlayXmas,
                                             {this, &GetMapDataXmas::OnPlayXmas});
}

void GetMapDataXmas::OnHide() {
  EventDispatcherExtension::RemoveListener(EventID::OnPlayXmas,
                                           {this, &GetMapDataXmas::OnPlayXmas});
}

bool GetMapDataXmas::PlayNextLevel() {
  // The end of the list is tested first, so the locked popup does not open after the last level.
  // After the second level, index 2 needs 16.
  if (_number < TotalLevel() && GameMaster::Instance->LevelCanPlay() < LevelsToOpen(_number)) {
    OpenNewMapPopup(true);
    return false;
  }
  return PlayFollowingMap();
}

void MapDataHappy::OnFirstFrame() {
  std::vector<std::string> names;
  for (const std::filesystem::path file : listMaps) names.push_back(file.stem().string());
  dropdown->SetOptions(std::move(names));
  SelectLevel(1);
}

void MapDataHappy::SelectLevel(int level) {
  Load(level, MapParse::Trimming, Mode::Happy);
  // A refused map is not handed over, so the Christmas loader keeps the level it had.
  if (GetMapDataXmas::Instance && !data.rowIndex.empty()) {
    GetMapDataXmas::Instance->SetCurrentData(data);
  }
  dropdown->SetValue(level);
}

void MapDataHappy::StartTest() {
  if (CheckPlayable()) GameMaster::Instance->PlayGame(currentMode);
}

}  // namespace quindle
