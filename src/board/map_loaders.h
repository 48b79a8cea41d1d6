// Where the interest trip and the Christmas mode get their levels from.
#pragma once

#include <any>

#include "board/map_text.h"
#include "core/game.h"

namespace quindle {

// A list of map files, one of which is loaded.
class MapLoader : public Component {
 public:
  // Asset names, in the order of play.
  std::vector<std::string> listMaps;
  Handle<Object> popupMap;
  // The mode that UnlockMap plays.
  Mode currentMode = Mode::NewMaps;
  // Has no rows after a map was refused.
  LevelData data;

  int TotalLevel() const { return static_cast<int>(listMaps.size()); }
  const LevelData& CurrentData() const { return data; }
  void SetCurrentData(LevelData level);

  // Levels count from 0. A bad file is not reported until somebody wants to play it.
  virtual void SelectLevel(int level);
  // Whether `data` can be played; when not, tells the player why. Ask before a game starts.
  bool CheckPlayable() const;
  virtual void UnlockMap() { Play(currentMode); }
  void OpenNewMapPopup(bool isActive);

 protected:
  void Load(int level, MapParse parse, Mode mode);
  // Hides the popup and starts the game, unless the map is refused.
  void Play(Mode mode);
  // Answers whether there was a next map and it started.
  bool PlayFollowingMap();

  // Of the loaded map, from 1.
  int _number = 0;

 private:
  std::string _problem;
};

// The interest trip.
class GetMapData : public MapLoader {
 public:
  static inline Handle<GetMapData> Instance;

  // The numbered levels to be won before the map with this index opens.
  static constexpr int LevelsToOpen(int level) { return 10 * level; }

  int CurrentLevelRed() const { return _number; }
  bool PlayNextLevel();

  void OnCreate() override { Instance = this; }
  void OnFirstFrame() override { StartRoutine(LoadFirstMap()); }

 private:
  Routine LoadFirstMap();
};

// The Christmas levels. Its `popupMap` says that the next level is locked.
class GetMapDataXmas : public MapLoader {
 public:
  static inline Handle<GetMapDataXmas> Instance;

  // The numbered levels to be won before the level with this index opens.
  static constexpr int LevelsToOpen(int level) { return 3 * level + 10; }

  int CurrentLevelXmas() const { return _number; }
  bool PlayNextLevel();
  void OnPlayXmas(const std::any& /*para*/) { OpenNewMapPopup(false); }

  void OnCreate() override { Instance = this; }
  void OnShow() override;
  void OnHide() override;
  void OnFirstFrame() override { SelectLevel(0); }
};

// A test aid: plays any map of its list as a Christmas level. It is its own popup.
class MapDataHappy : public MapLoader {
 public:
  Handle<Dropdown> dropdown;

  int CurrentLevelRed() const { return _number; }
  void SelectLevel(int level) override;
  void UnlockMap() override { Play(Mode::Happy); }
  void StartTest();
  bool PlayNextLevel() { return PlayFollowingMap(); }

  void OnFirstFrame() override;
};

}  // namespace quindle
