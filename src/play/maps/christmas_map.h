// The Christmas map: a list of levels that earn baubles, chests for their total, and the season's
// decorations.
#pragma once

#include "core/game.h"
#include "core/player_data.h"
#include "engine/render/sprite.h"

namespace quindle {

class GetMapDataXmas;
class InterestReward;

// The most that one level earns.
inline constexpr int kBallsPerXmasLevel = 3;

// One row of the list.
class LevelXmasSingle : public Component {
 public:
  Handle<Text> levelTxt;
  std::vector<Handle<Image>> ballsXmas;
  Sprite ballActive, ballDeactive;
  Handle<Button> unlockBtn;
  Handle<Text> unlockTxt;
  Handle<Text> rubyTxt;
  // The button's face on a level that can be bettered.
  Handle<Object> resetObj;
  Color playColor, doneColor, oddColor, evenColor;
  // Shown, but never charged.
  int priceRuby1Ball = 50;
  int priceRuby2Ball = 150;

  // Levels count from 0.
  void SetLevelData(int level);
  void SetUnlock(bool isUnlock, int unlockLevel);
  void SetBalls(int numberBall);
  void SetUnlockLevelTxt(int numberBall);
  void LoadLevel();

 private:
  int _index = 0;
};

// It stays open behind a game, so that leaving a level leads back to the list.
class PopupXmas : public Component {
 public:
  static constexpr const char* kRowTemplate = "PrefabSelectLevelXmas";

  Handle<GetMapDataXmas> data;
  Handle<RecycledList> loopListView;

  Object* OnGetItemByIndex(RecycledList& list, int index);

  void OnFirstFrame() override;
  void OnShow() override { MoveToNextLevel(); }

 private:
  void MoveToNextLevel();
};

// In the popup that Next leads to when the following level is still locked.
class XmasLockNotice : public Component {
 public:
  Handle<Text> message;

  void OnShow() override;
};

class TotalXmasBall : public Component {
 public:
  Handle<Text> totalTxt;
  Handle<Object> processBar, processBar2;
  int total = 125;

  void SetTotal();

  void OnShow() override { SetTotal(); }
};

class ChestXmas : public Component {
 public:
  enum class Status { Closed, Opened, Ready };

  Handle<Object> openedChest, readyChest, effReadyChest;
  Handle<Button> button;
  Handle<InterestReward> reward;
  // The total of baubles that opens it. It is part of the chest's key in the store.
  int unlockLevel = 0;
  Status status = Status::Closed;
  std::vector<DailyReward> rewards;
  std::string key = "chestxmas";

  bool IsReady() const { return CurrentStatus() == Status::Ready; }
  void CheckStatus();
  void OpenReward();

  void OnShow() override { CheckStatus(); }

 private:
  std::string StoreKey() const { return key + std::to_string(unlockLevel); }
  Status CurrentStatus() const;
};

// Flies in once, as soon as exactly one popup is open, loops the loop and settles on its target.
// This object, `effButton` and `target` have the same parent.
class ButtonXmasShow : public Component {
 public:
  Handle<Object> effButton;
  Handle<Object> target;
  Handle<Object> fadeBG;
  // Shown during the loop.
  Handle<Object> childEff;

  void OnFirstFrame() override { childEff->SetActive(false); }
  void OnUpdate() override;

 private:
  void Swing();
  void Settle();

  bool _hasStarted = false;
};

// Marks a decoration that belongs to Christmas levels alone.
class OnlyChristmas : public Component {};
// Marks the bar of the bauble total.
class BarXmasProcess : public Component {};

// On the play screen: puts the decorations up for as long as a Christmas level is played.
class ChristmasLook : public Component {
 public:
  std::vector<Handle<OnlyChristmas>> decorations;

  void OnShow() override;
  void OnHide() override { PutUp(false); }

 private:
  void PutUp(bool isUp);
};

}  // namespace quindle
