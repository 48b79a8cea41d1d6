/*
 * Fills the list of Christmas levels, the chests and the total from the baubles that GameMaster
 * reports. PopupXmas hands each row its index, and the row works out whether it is locked,
 * playable, started or done; LoadLevel then picks the mode and level and starts the game. Chests
 * compare the overall total with their own threshold and look up in the device's store whether
 * they were opened. The rest is show: a button's one-time flight and the ornaments of the play
 * screen.
 */
#include "play/maps/christmas_map.h"

#include <fmt/core.h>

#include "board/map_loaders.h"
#include "core/event_bus.h"
#include "core/game_master.h"
#include "core/sound_controller.h"
#include "engine/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/scroll_view.h"
#include "menus/reward_popups.h"
#include "play/maps/map_chest.h"

namespace quindle {
namespace {

// Rows that stay in view above the one that the list moves to.
constexpr float kRowsAbove = 2.5f;
// Four world units, on the canvas.
constexpr float kSwingRadius = 4 * 92.69f;

}  // namespace

void LevelXmasSingle::SetLevelData(int level) {
  const GameMaster& hub = *GameMaster::Instance;
  _index = level;
  levelTxt->SetText(fmt::format("Level {}", level + 1));
  const int needed = GetMapDataXmas::LevelsToOpen(level);
  // SetUnlock goes before SetBalls, which reads the button's state: an open row without baubles
  // gets "Play", while a locked one keeps its "Unlock Level" text.
  SetUnlock(hub.LevelCanPlay() >= needed, needed);
  SetBalls(hub.GetBallXmas(level));
  object().Require<Image>().color = level % 2 == 1 ? oddColor : evenColor;
}

void LevelXmasSingle::SetUnlock(bool isUnlock, int unlockLevel) {
  unlockBtn->interactable = isUnlock;
  if (!isUnlock) unlockTxt->SetText(fmt::format("Unlock Level {}", unlockLevel));
}

void LevelXmasSingle::SetBalls(int numberBall) {
  for (int i = 0; i < std::ssize(ballsXmas); ++i) {
    ballsXmas[i]->sprite = i < numberBall ? ballActive : ballDeactive;
  }
  SetUnlockLevelTxt(numberBall);
}

// With 0 baubles the row stays locked or says Play, 1 shows a price of 50 and 2 one of 150 by
// default, and 3 reads Done and can no longer be pressed.
void LevelXmasSingle::SetUnlockLevelTxt(int numberBall) {
  const bool isDone = numberBall >= kBallsPerXmasLevel;
  const bool isStarted = numberBall > 0 && !isDone;
  unlockBtn->object().Require<Image>().color = isDone ? doneColor : playColor;
  unlockBtn->showsDisabled = !isDone;
  resetObj->SetActive(isStarted);
  if (isDone) {
    unlockTxt->SetText("Done");
    unlockBtn->interactable = false;
  } else if (isStarted) {
    unlockTxt->SetText("");
    rubyTxt->SetNumber(numberBall == 1 ? priceRuby1Ball : priceRuby2Ball);
  } else if (unlockBtn->interactable) {
    unlockTxt->SetText("Play");
  }
}

void LevelXmasSingle::LoadLevel() {
  SoundController::Instance->Play(KeySound::Button);
  // Mode and level are set before PlayGame, so that the game starts with both in place.
  GameMaster::Instance->currentMode = Mode::Happy;
  GetMapDataXmas::Instance->SelectLevel(_index);
  GameMaster::Instance->PlayGame(_index);
  EventDispatcherExtension::PostEvent(EventID::OnPlayXmas);
}

void PopupXmas::OnFirstFrame() {
  loopListView->Init(data->TotalLevel(), [this](RecycledList& list, int index) {
    return OnGetItemByIndex(list, index);
  });
  MoveToNextLevel();
}

void PopupXmas::MoveToNextLevel() {
  // The offset is a share of the view: a height of 1000 at a pitch of 200 shows 5 rows, and 2.5 /
  // 5 gives 0.5.
  const float rowsInView = loopListView->object().Size().y / loopListView->rowPitch;
  loopListView->MoveToItem(data->CurrentLevelXmas(), kRowsAbove / rowsInView);
}

Object* PopupXmas::OnGetItemByIndex(RecycledList& list, int index) {
  if (index < 0) return nullptr;
  Object& row = list.NewItem(kRowTemplate);
  row.SetName(fmt::format("XmasLevel{}", index + 1));
  row.Require<LevelXmasSingle>().SetLevelData(index);
  return &row;
}

void XmasLockNotice::OnShow() {
  const int next = GetMapDataXmas::Instance->CurrentLevelXmas();
  message->SetText(fmt::format("Win level {} on the main map to unwrap Christmas level {}.",
                               GetMapDataXmas::LevelsToOpen(next), next + 1));
}

void TotalXmasBall::SetTotal() {
  const int balls = GameMaster::Instance->TotalXmasBall();
  totalTxt->SetText(OutOf(balls, total));
  // 50 baubles of 125 scale the bars to 0.4; `total` must not be 0.
  const float share = static_cast<float>(balls) / static_cast<float>(total);
  for (const Handle<Object>& bar : {processBar, processBar2}) bar->SetLocalScale({share, 1, 1});
}

ChestXmas::Status ChestXmas::CurrentStatus() const {
  // The total is checked first, so a chest below its threshold is Closed whatever the store says.
  if (GameMaster::Instance->TotalXmasBall() < unlockLevel) return Status::Closed;
  return IsChestOpened(StoreKey()) ? Status::Opened : Status::Ready;
}

void ChestXmas::CheckStatus() {
  status = CurrentStatus();
  openedChest->SetActive(status == Status::Opened);
  readyChest->SetActive(status == Status::Ready);
  effReadyChest->SetActive(status == Status::Ready);
  button->interactable = status == Status::Ready;
}

void ChestXmas::OpenReward() {
  if (PayChest(StoreKey(), rewards)) reward->GetRewards(rewards);
  CheckStatus();
}

// The moves are local, so they also end well while the popup is closed and scaled to nothing.
void ButtonXmasShow::OnUpdate() {
  if (_hasStarted || FindAllWithTag(kPopupTag).size() != 1) return;
  _hasStarted = true;
  fadeBG->SetActive(true);
  tween::LocalMove(*effButton, target->LocalPosition(), 1.3f).OnComplete([this] { Swing(); });
}

void ButtonXmasShow::Swing() {
  // The pivot goes one arm below the target and this object one arm above the pivot, which puts it
  // on the target. A full turn of the pivot carries it round the circle and back there.
  const Vec3 arm(0, kSwingRadius, 0);
  Object& pivot = object().Parent()->AddChild("rotate");
  pivot.SetLocalPosition(target->LocalPosition() - arm);
  object().SetParent(&pivot);
  object().SetLocalPosition(arm);
  childEff->SetActive(true);
  tween::LocalRotate(pivot, {0, 0, -360}, 2).SetEase(Ease::Linear).OnComplete([this] { Settle(); });
}

void ButtonXmasShow::Settle() {
  fadeBG->SetActive(false);
  childEff->SetActive(false);
  object().SetParent(target.Get());
  object().SetLocalPosition(Vec3(0));
}

void ChristmasLook::OnShow() { PutUp(GameMaster::Instance->currentMode == Mode::Happy); }

// Empty entries in the list are skipped.
void ChristmasLook::PutUp(bool isUp) {
  for (const Handle<OnlyChristmas>& decoration : decorations) {
    if (decoration) decoration->SetActive(isUp);
  }
}

}  // namespace quindle
