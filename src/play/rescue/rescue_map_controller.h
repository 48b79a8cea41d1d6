// The rescue mode: its hearts, the selected level, and that level's map and scene.
#pragma once

#include <cstdint>

#include "board/level_data.h"
#include "core/game.h"

namespace quindle {

class LevelRescueController;

class RescueMapController : public Component {
 public:
  static inline Handle<RescueMapController> Instance;

  static constexpr const char* heart_key = "heart";
  static constexpr const char* last_time_key = "last_time_use_heart";
  static constexpr const char* cur_level_key = "rescue_level";
  // The most hearts that time gives back, and the seconds that each takes.
  static constexpr int max_heart = 5;
  static constexpr int max_time_heart = 900;

  // Set by the scene. The maps are asset names; both lists are in level order.
  Handle<Object> rescusePopup;
  Handle<Dropdown> dropdown;
  std::vector<std::string> listMaps;
  std::vector<Handle<LevelRescueController>> listLevels;

  // The map being played.
  LevelData data;
  int heart = max_heart;
  // From 0. Once every level is won it is past the last map.
  int levelSelected = 0;

  const LevelData& CurrentData() const { return data; }
  int CurrentLevel() const { return levelSelected; }
  bool HasMap(int level) const;

  // --- Hearts ---

  void RemoveHeart();
  // May go above `max_heart`.
  void AddHeart();
  // Gives back the hearts that are due by the local clock.
  void CheckAddHeart();
  // Whole seconds until the next one.
  int GetCountDownHeartTime() const;

  // --- Levels ---

  // Spends a heart and starts the level. A missing or damaged map is refused, at no cost, and
  // answers false.
  bool LoadMap(int level);
  // The same for the selected level.
  bool LoadMap();
  void UnlockMap();
  // After a win: selects the next level and returns the heart.
  void LevelUp();
  void ChangeLevel(int level);
  void OpenRescusePopup(bool isOpen);

  // --- The scene. Of all the wins and losses reported for one game, only the first counts. ---

  void InitAnim();
  void StartAnim();
  void ActiveKey() { ActiveWinAnim(); }
  void ActiveWinAnim();
  void ActiveLoseAnim();
  // A scene whose own puzzle has chosen the outcome, which it now plays out before it ends the
  // level. Answers false when the level was decided before.
  bool ChooseOutcome(bool isWon);
  // From the first outcome of the level being played until the next one is built.
  bool IsDecided() const { return _isDecided; }
  void ShowCurrentMap();
  void HideCurrentMap();
  void OpenLevelAnim();
  void CloseLevelAnim();

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnUpdate() override;

 private:
  void SetHearts(int hearts, std::int64_t stamp);
  // Decides the board's game and, unless the scene has chosen, stops the scene. Answers whether
  // the game was still open.
  bool Decide(bool isWon, bool stopsScene = true);
  void PutSceneAway();

  // Set while a level that has a scene is played.
  Handle<LevelRescueController> levelController;
  // When the countdown to the next heart began, in DateTime ticks; 0 while none runs.
  std::int64_t last_time_use_heart = 0;
  bool _isDecided = false;
};

}  // namespace quindle
