/*
 * Runs the rescue mode from the choice of a level to its outcome. Loading a map spends a heart,
 * picks the level's scene if it has one, and starts the game. The scene is then shown or hidden
 * with the state of play, and the first win or loss goes through Decide, which closes the level to
 * later ones. A level without a scene reports its ending to the board directly. The selected level
 * is written to the device store whenever it changes, so that OnCreate can restore it.
 */
#include "play/rescue/rescue_map_controller.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

#include "board/board.h"
#include "board/map_text.h"
#include "core/game_master.h"
#include "core/popup.h"
#include "engine/log.h"
#include "engine/ui/controls.h"
#include "menus/ui_manager.h"
#include "platform/store.h"
#include "play/play_ui.h"
#include "play/rescue/rescue_scenes.h"

namespace quindle {
namespace {

constexpr int kStartBalls = 50;
// Seconds from the outcome to its panel, in a level that has no scene to play.
constexpr float kBareEnding = 1;

// 0 for what is not a stamp.
std::int64_t ReadStamp(const std::string& text) {
  std::int64_t ticks = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
  // The whole text has to be a positive number: "12x", "-5" and an empty string all give 0, which
  // means that no countdown runs.
  return error == std::errc() && end == text.data() + text.size() && ticks > 0 ? ticks : 0;
}

bool IsRescueMode() { return GameMaster::Instance->currentMode == Mode::Rescue; }

}  // namespace

void RescueMapController::OnCreate() {
  Instance = this;
  const Store& store = DeviceStore();
  // The upper limit is one past the last map on purpose, for a player who has won them all. With 5
  // maps the stored level may be 0 to 5.
  levelSelected = std::clamp(store.GetInt(cur_level_key), 0, static_cast<int>(listMaps.size()));
  // A win gives back the heart that its try took, which the clock may have given back already.
  heart = std::clamp(store.GetInt(heart_key, max_heart), 0, max_heart + 1);
  last_time_use_heart = heart < max_heart ? ReadStamp(store.GetString(last_time_key)) : 0;
}

void RescueMapController::OnFirstFrame() {
  InvokeRepeating("CheckAddHeart", 1, 1, [this] { CheckAddHeart(); });

  std::vector<std::string> names;
  for (const std::string& map : listMaps) names.push_back(std::filesystem::path(map).stem());
  dropdown->SetOptions(std::move(names));
  dropdown->SetValue(levelSelected);
  // Added last, so that filling the dropdown above cannot reach ChangeLevel.
  dropdown->onValueChanged.Add(this, &RescueMapController::ChangeLevel);
}

void RescueMapController::OnUpdate() {
  if (!levelController) return;
  // Checked every frame, so the scene disappears behind the shop and in any state but play, and
  // comes back by itself.
  levelController->SetActive(IsRescueMode() &&
                             PlayUI::Instance->currentState() == StatePlayPanel::Play &&
                             !UIManager::Instance->Shop->ActiveSelf());
}

bool RescueMapController::HasMap(int level) const {
  return level >= 0 && level < std::ssize(listMaps);
}

bool RescueMapController::LoadMap(int level) {
  if (!HasMap(level)) return false;
  // Everything that can fail comes before RemoveHeart, and `data` still holds the earlier map if
  // this one is refused.
  LoadedMap map =
      LoadMapFile(listMaps[static_cast<std::size_t>(level)], MapParse::Trimming, Mode::Rescue);
  if (!map.problem.empty()) {
    ReportRefusedMap(map.problem);
    return false;
  }

  RemoveHeart();
  data = std::move(map.level);
  data.StartBall = kStartBalls;
  dropdown->SetValue(level);
  // UnlockMap picks the scene by levelSelected, so the selection must be right before it runs.
  if (levelSelected != level) ChangeLevel(level);
  UnlockMap();
  return true;
}

bool RescueMapController::LoadMap() {
  HideCurrentMap();
  return LoadMap(levelSelected);
}

void RescueMapController::UnlockMap() {
  Log::Info("UnlockMap: {}", levelSelected);
  OpenRescusePopup(false);
  // Clears levelController, so a level beyond the end of listLevels has no scene instead of the
  // last one's. With 6 maps and 5 scenes, level 5 is played bare.
  PutSceneAway();
  if (levelSelected < std::ssize(listLevels)) {
    levelController = listLevels[static_cast<std::size_t>(levelSelected)];
  }
  ShowCurrentMap();
  GameMaster::Instance->PlayGame(Mode::Rescue);
}

void RescueMapController::LevelUp() {
  // Not held to the map count: after the last level it equals listMaps.size(), and HasMap answers
  // false.
  ++levelSelected;
  DeviceStore().SetInt(cur_level_key, levelSelected);
  Log::Error("ActiveWinAnim: {}", levelSelected);
  AddHeart();
}

void RescueMapController::ChangeLevel(int level) {
  Log::Info("LEVEL{}", level);
  levelSelected = level;
  DeviceStore().SetInt(cur_level_key, level);
}

void RescueMapController::OpenRescusePopup(bool isOpen) {
  if (isOpen) {
    rescusePopup->Require<PopupAnimation>().Open();
  } else {
    rescusePopup->SetActive(false);
  }
}

void RescueMapController::InitAnim() {
  _isDecided = false;
  if (levelController) levelController->InitAnim();
}

void RescueMapController::StartAnim() {
  // Once the level is decided, the idle animation must not replace the ending.
  if (levelController && !_isDecided) levelController->StartAnim();
}

bool RescueMapController::Decide(bool isWon, bool stopsScene) {
  // A key or a death brick that has strayed into another mode's map decides nothing.
  if (!IsRescueMode() || std::exchange(_isDecided, true)) return false;
  GenFollowData::Instance->DecideRescue(isWon);
  // Happens before the caller plays Win or Lose, since a later Freeze would also stop the tweens
  // that those start.
  if (levelController && stopsScene) levelController->Freeze();
  return true;
}

bool RescueMapController::ChooseOutcome(bool isWon) { return Decide(isWon, false); }

void RescueMapController::ActiveWinAnim() {
  if (!Decide(true)) return;
  if (levelController) {
    levelController->Win();
  } else {
    GenFollowData::Instance->ActionWinRescue(kBareEnding);
  }
}

void RescueMapController::ActiveLoseAnim() {
  if (!Decide(false)) return;
  if (levelController) {
    levelController->Lose();
  } else {
    GenFollowData::Instance->ActionLoseRescue(kBareEnding);
  }
}

void RescueMapController::ShowCurrentMap() {
  if (levelController) levelController->SetActive(true);
}

void RescueMapController::HideCurrentMap() {
  if (levelController) levelController->SetActive(false);
}

void RescueMapController::OpenLevelAnim() {
  if (IsRescueMode()) ShowCurrentMap();
}

void RescueMapController::CloseLevelAnim() {
  if (IsRescueMode()) PutSceneAway();
}

// Freezing stops what the scene still has under way, and the handle is cleared last because both
// steps before need it. After this OpenLevelAnim shows nothing until UnlockMap picks a scene
// again.
void RescueMapController::PutSceneAway() {
  if (levelController) levelController->Freeze();
  HideCurrentMap();
  levelController = {};
}

}  // namespace quindle
