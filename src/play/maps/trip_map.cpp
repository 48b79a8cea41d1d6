/*
 * Draws the trip's stops and chests from the level progress and red stars that GameMaster reports.
 * MapPositionController numbers the stops, each of which works out its own lock and stars, and
 * then scrolls to the first locked one. Pressing a chest opens a popup of its contents while stars
 * are lacking, and pays it out once there are enough.
 */
#include "play/maps/trip_map.h"

#include <fmt/core.h>

#include "board/map_loaders.h"
#include "core/game_master.h"
#include "core/popup.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "menus/reward_popups.h"
#include "play/maps/map_chest.h"

namespace quindle {
namespace {

int RedStars() { return GameMaster::Instance->TotalStarsRed(); }

}  // namespace

void BtnLevelMap::OnFirstFrame() { btn->onClick.Add(this, &BtnLevelMap::OpenLevel); }

void BtnLevelMap::SetData(int number) {
  level = number;
  lvlTxt->SetNumber(level);
  // Stops count from 1 but the map data from 0, so stop 1 asks for entry 0. CheckUnlock compares
  // against the result.
  levelUnlock = GetMapData::LevelsToOpen(level - 1);
  CheckUnlock();
}

void BtnLevelMap::CheckLevel() { IsUnlock = GameMaster::Instance->LevelCanPlay() >= levelUnlock; }

void BtnLevelMap::CheckUnlock() {
  CheckLevel();
  btn->interactable = IsUnlock;
  unlockObj->SetActive(IsUnlock);
  lockObj->SetActive(!IsUnlock);
  lvlTxt->SetActive(IsUnlock);
  IsUnlock ? SetUnlock() : SetLock();
}

void BtnLevelMap::SetUnlock() {
  numberUnlockStars = GameMaster::Instance->GetStarRed(level - 1);
  groupStars->SetActive(numberUnlockStars > 0);
  newImg->SetActive(numberUnlockStars <= 0);
  for (int i = 0; i < std::ssize(starImgs); ++i) {
    starImgs[i]->sprite = i < numberUnlockStars ? starRed : starNull;
  }
}

void BtnLevelMap::SetLock() {
  // IsNew reads this image, so a locked stop has to hide it.
  newImg->SetActive(false);
  lvlUnlockTxt->SetText(fmt::format("Lv {}", levelUnlock));
}

void BtnLevelMap::OpenLevel() {
  GetMapData::Instance->SelectLevel(level - 1);
  GetMapData::Instance->UnlockMap();
}

void MapPositionController::OnShow() {
  int stars = 0;
  for (int i = 0; i < std::ssize(listNodes); ++i) {
    BtnLevelMap& node = *listNodes[i];
    // With stops 21 to 30, nodes 0 to 9 are used and node 0 becomes stop 21; the rest are hidden.
    const bool isUsed = i <= endLevel - startLevel;
    if (isUsed) {
      node.SetData(startLevel + i);
      stars += static_cast<int>(node.starImgs.size());
    }
    node.SetActive(isUsed);
  }
  totalTxt->SetText(OutOf(RedStars(), stars));
  StartRoutine(ScrollToFirstLock());
}

Routine MapPositionController::ScrollToFirstLock() {
  co_await EndOfFrame();
  for (const Handle<BtnLevelMap>& node : listNodes) {
    // Hidden nodes get no number and may still read as locked, so they are passed over. With no
    // locked stop the map stays where it is.
    if (node->ActiveSelf() && !node->IsUnlock) co_return SnapTo(node->object());
  }
}

// In local positions, since the map may still be scaled to nothing as it opens.
void MapPositionController::SnapTo(const Object& target) {
  RefreshLayouts();
  float depth = 0;
  // Adds up the way from the target to the content, with y pointing up: a stop at -300 in a group
  // at -200 lies 500 deep. If the view reaches 400 above its pivot, the offset is 500 - 400 = 100.
  for (const Object* step = &target; step && step != contentPanel.Get(); step = step->Parent()) {
    depth -= step->LocalPosition().y;
  }
  scrollRect->SetOffset(depth - scrollRect->object().LocalRect().max.y);
}

void BtnChest::OnCreate() { button->onClick.Add(this, &BtnChest::CheckReward); }

bool BtnChest::IsReady() const {
  return RedStars() >= numberStarsRequired && !IsChestOpened(StoreKey());
}

void BtnChest::ShowState() {
  const bool isOpened = IsChestOpened(StoreKey());
  starTxt->SetText(OutOf(RedStars(), numberStarsRequired));
  // A locked chest keeps its button, because pressing it opens the popup.
  button->interactable = !isOpened;
  shutLook->SetActive(!isOpened);
  openedLook->SetActive(isOpened);
  readyLook->SetActive(IsReady());
}

void BtnChest::CheckReward() { RedStars() < numberStarsRequired ? OpenPopup() : OpenReward(); }

void BtnChest::OpenPopup() { popupBonus->ShowPopup(*this); }

void BtnChest::OpenReward() {
  if (!PayChest(StoreKey(), reward)) return;
  ShowState();
  InterestReward::Instance->GetRewards(reward);
}

void ItemBonusTrip::SetData(Sprite sprite, std::string_view text) {
  icon->sprite = sprite;
  icon->SetNativeSize();
  numberTxt->SetText(text);
}

void PopupBonus::ShowPopup(const BtnChest& chest) {
  starTxt->SetText(OutOf(RedStars(), chest.NumberStarsRequired()));
  // Cells left from the chest shown before go first, or its rewards would mix with these.
  for (Object* cell : parentItem->Children()) Template::Recycle(*cell);
  for (const DailyReward& item : chest.Rewards()) {
    Object& cell = prefabItem.Spawn(parentItem.Get());
    cell.SetAsLastSibling();
    cell.Require<ItemBonusTrip>().SetData(
        spriteRewards.at(static_cast<std::size_t>(item.TypeReward)),
        fmt::format("x{}", item.Value));
  }
  object().Require<PopupAnimation>().Open();
}

}  // namespace quindle
