// The interest trip's map: a column of stops with their red stars, and chests along the way.
#pragma once

#include "core/game.h"
#include "core/player_data.h"
#include "engine/render/sprite.h"
#include "engine/template.h"

namespace quindle {

class PopupBonus;

// One stop.
class BtnLevelMap : public Component {
 public:
  bool IsUnlock = false;
  Handle<Text> lvlTxt;
  Handle<Object> unlockObj;
  Handle<Object> groupStars;
  Sprite starRed, starNull;
  std::vector<Handle<Image>> starImgs;
  // On an open stop that has no stars yet.
  Handle<Object> newImg;
  Handle<Object> lockObj;
  Handle<Text> lvlUnlockTxt;
  Handle<Button> btn;

  // Stops count from 1.
  void SetData(int number);
  void CheckUnlock();
  void CheckLevel();
  void OpenLevel();
  bool IsNew() const { return newImg->ActiveSelf(); }

  void OnFirstFrame() override;

 private:
  void SetUnlock();
  void SetLock();

  int numberUnlockStars = 0;
  int level = 1;
  // The numbered levels to be won first.
  int levelUnlock = 25;
};

// On the map's content: numbers the stops and scrolls to where the player has got.
class MapPositionController : public Component {
 public:
  int startLevel = 1;
  int endLevel = 20;
  // From top to bottom.
  std::vector<Handle<BtnLevelMap>> listNodes;
  Handle<ScrollView> scrollRect;
  Handle<Object> contentPanel;
  // The red stars collected, out of all there are.
  Handle<Text> totalTxt;

  // Brings something inside the content to the view's pivot, as far as the map's ends allow.
  void SnapTo(const Object& target);

  void OnShow() override;

 private:
  Routine ScrollToFirstLock();
};

class BtnChest : public Component {
 public:
  Handle<PopupBonus> popupBonus;
  int numberStarsRequired = 9;
  int IDChest = 1;
  Handle<Text> starTxt;
  std::vector<DailyReward> reward;
  std::string key = "Chest";
  Handle<Button> button;
  // The first two exclude each other; the third shows while there is something to collect.
  Handle<Object> shutLook, openedLook, readyLook;

  int NumberStarsRequired() const { return numberStarsRequired; }
  const std::vector<DailyReward>& Rewards() const { return reward; }
  bool IsReady() const;
  void CheckReward();
  void OpenPopup();
  void OpenReward();

  void OnCreate() override;
  void OnShow() override { ShowState(); }

 private:
  std::string StoreKey() const { return key + std::to_string(IDChest); }
  void ShowState();
};

// One reward in the popup of a locked chest.
class ItemBonusTrip : public Component {
 public:
  Handle<Image> icon;
  Handle<Text> numberTxt;

  void SetData(Sprite sprite, std::string_view text);
};

// Shows what a locked chest holds, and how far the player is from it.
class PopupBonus : public Component {
 public:
  Handle<Text> starTxt;
  Handle<Object> parentItem;
  Template prefabItem;
  // By TypeReward.
  std::vector<Sprite> spriteRewards;

  void ShowPopup(const BtnChest& chest);
};

}  // namespace quindle
