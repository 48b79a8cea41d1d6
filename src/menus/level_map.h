// The menu's scrolling map of the numbered levels, which winds upward like a snake.
#pragma once

#include <array>

#include "core/game.h"
#include "engine/render/sprite.h"

namespace quindle {

class ReadWrite;

inline constexpr int kLevelsPerRow = 5;

// Slots count along each row from the left, and every second row holds its levels from the right.
// So this turns a level index into its slot, and a slot into its level index.
constexpr int SnakeSlot(int index) {
  const int column = index % kLevelsPerRow;
  return index / kLevelsPerRow % 2 == 0 ? index : index - 2 * column + kLevelsPerRow - 1;
}

// One level's button. Its object takes the level's name: "Level1", "Level2" and so on.
class LevelItem : public Component {
 public:
  Handle<Text> _text;
  Handle<Image> _ground;
  std::vector<Handle<Image>> Stars;
  Sprite StarLock, StarUnlock;
  Sprite ColorLevelSprite, ColorLevelLockSprite, UnLockedLevelSprite, LockedLevelSprite;
  Handle<Object> Unlocked, Locked;
  // Shown on the newest playable level.
  Handle<Object> current;
  // The path to the row above and the one on the right, each with an Image. A column may lack
  // either.
  Handle<Object> arrowObjTop, arrowObjRight;
  Color pathAhead, pathTravelled;

  // `colorful` is 1 for a colour level, -1 for an ordinary one and 0 to keep the background.
  void SetLevel(int level, int colorful);
  void LoadLevel();

 private:
  void SetLevelData(int level, int colorful);
  void SetUI(bool unlocked, int colorful);
  void SetStar(int stars);
  void SetArrow(int level);

  int _index = 0;
};

class RowLevel : public Component {
 public:
  // From left to right.
  std::array<Handle<LevelItem>, kLevelsPerRow> Levels;
  // Beside the path, where it does not turn. The rows take the pictures in turn.
  Handle<Image> scenery;
  std::vector<Sprite> sceneryPictures;

  void SetScenery(int row);
};

class SelectLevelPage : public Component {
 public:
  // It has a template named "Item", with a RowLevel.
  Handle<RecycledList> _list;
  Handle<ReadWrite> _data;
  int _total = 4000;

  Object* OnGetItemByIndex(RecycledList& list, int row) const;
  // Null when that row is not on screen.
  Object* GetItem(int row) const;
  // Marks levels as won with `stars` until `count` of them are, or all that there are, and
  // announces the level now reached. Saving the record is left to the caller.
  void OpenLevels(int count, int stars);

  void OnFirstFrame() override;
  void OnShow() override;

 private:
  void MoveToNewestLevel();

  bool isStarted = false;
};

// The test panel's way to any level.
class UnlockLevelTest : public Component {
 public:
  Handle<SelectLevelPage> _listLevel;
  Handle<InputField> levelInput;

  void OpenLevel();
};

}  // namespace quindle
