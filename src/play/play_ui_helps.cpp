/*
 * Gives the player the helps of a level, for rubies or for a video: the revive, the undo, the
 * golden aim, free rubies and the dice. A video goes through AfterVideo, whose finish action
 * grants the help; for the undo, the aim and the dice the aim plane is taken down first and the
 * close action asks for it back. For the golden aim, tryGoldenAim holds for the level and the
 * flags in Run() for the run of the application, and ShowGoldenAimFace shows the outcome on the
 * button.
 */
#include <algorithm>
#include <set>

#include "ads/event_controller.h"
#include "ads/video_reward.h"
#include "board/board.h"
#include "board/brick.h"
#include "board/show_direction.h"
#include "core/game_master.h"
#include "core/internet_checker.h"
#include "core/popup.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/world.h"
#include "menus/reward_popups.h"
#include "menus/ui_manager.h"
#include "platform/store.h"
#include "play/play_ui.h"
#include "play/popup_preview.h"

namespace quindle {
namespace {

constexpr std::size_t kRevivedRows = 3;
// The golden aim is free in the numbered levels below this index.
constexpr int kFreeAimLevels = 5;

bool CanOfferVideo() {
  return !VideoReward::IsDisableButtonReward && VideoReward::HasRewardVideo();
}

void ReportVideo(const char* placement) {
  EventController::Instance->PushEvent(TrackingEvents::VideoAdsWatch(placement));
}

// Opens the shop when the player is short.
bool PayOrShop(int rubies) {
  if (GameMaster::Instance->UseRuby(rubies)) return true;
  UIManager::Instance->ShowShop();
  return false;
}

// The index counts from 0, so Level 1 to Level 5 are free and Level 6, index 5, is the first that
// is not.
bool IsFreeAimLevel() {
  const GameMaster& hub = *GameMaster::Instance;
  return hub.currentMode == Mode::Normal && hub.CurrentLevel() < kFreeAimLevels;
}

bool AimCostsNothing() { return GameMaster::Instance->UseAim() || IsFreeAimLevel(); }

}  // namespace

// --- Revive ---

PlayUI::OncePerRun& PlayUI::Run() { return Service<OncePerRun>(); }

// A video pays for one revive in a run of the application. It also drops out for the rest of an
// offer in which it could not be shown.
bool PlayUI::CanReviveByVideo() const {
  return Run()._canUseVideo && !_isReviveVideoFailed && CanOfferVideo();
}

void PlayUI::OfferRevive() {
  // A failure counts against one offer only, so a new offer may try the video again.
  _isReviveVideoFailed = false;
  _revive->Open();
  ShowRevivePrice();
}

void PlayUI::ShowRevivePrice() {
  const bool isByVideo = CanReviveByVideo();
  const bool isFirst = countRevive < 2;
  // countRevive starts at 1, so the first revive bought costs 100 rubies and the second 200. A
  // video revive leaves the count alone.
  const std::string price = std::to_string(countRevive * kRevivePrice);
  _imgRePlay->sprite = isByVideo ? _reviveVideo : _reviveGem;
  _textWatchAdsToRevive->SetActive(isByVideo);
  _textRemove->SetActive(isFirst);
  _textGem->SetActive(isFirst);
  _textGem->SetText(isByVideo ? "Free" : price);
  _textGemCenter->SetActive(!isFirst);
  _textGemCenter->SetText(price);
}

void PlayUI::Revive() {
  if (CanReviveByVideo()) {
    // After a video that could not be shown, this offer goes on at its ruby price.
    AfterVideo(
        "Revive", [this] { RemoveThreeRow(true); },
        [this] {
          // If the show did not fail, the offer stays as it was and its video is not used up.
          if (!VideoReward::HasShowFailed()) return;
          _isReviveVideoFailed = true;
          ShowRevivePrice();
        });
  } else if (PayOrShop(countRevive * kRevivePrice)) {
    // Counted first, because a revive that wins the level resets the price.
    ++countRevive;
    RemoveThreeRow(false);
  }
}

void PlayUI::RemoveThreeRow(bool isUseVideo) {
  if (isUseVideo) Run()._canUseVideo = false;
  // Play is restored before the bricks are hit, because clearing them can win the level, and a
  // reset after that would overwrite the win.
  ResetState();
  _revive->SetActive(false);
  TurnPlane(true);

  GenFollowData& board = *GenFollowData::Instance;
  // A list of its own, so the loops are not upset when the board's list changes as bricks fall.
  const std::vector<BaseBrick*> bricks = board.AllBricks();
  // Holds the rows that still have a standing brick that counts, in rising order. The highest are
  // dropped until three are left: of rows 2, 4, 5 and 9, row 9 stays on the board. Rows without
  // such a brick do not use up the three.
  std::set<int> rows;
  for (BaseBrick* brick : bricks) {
    if (brick->CalculateScore && brick->IsStanding()) rows.insert(brick->Row);
  }
  while (rows.size() > kRevivedRows) rows.erase(std::prev(rows.end()));
  for (const int row : rows) {
    for (BaseBrick* brick : bricks) {
      if (brick->Row != row) continue;
      // The hit goes to every brick of the row, also to those that do not count.
      brick->TakeHit(kLethalHit, true, true);
      // Bursts and laser bombs shrug off an effect's hit, and would lose the game again.
      if (brick->CalculateScore && brick->IsStanding()) brick->UpdatePoint(0);
    }
  }
  // Asked after the last row, as the revive may have cleared the board.
  board.CheckFinish({}, true);
  board.TurnOffWarn();
  if (isUseVideo) ReportVideo("reward_revive");
}

// --- Undo ---

void PlayUI::FunctionUndo() {
  GameMaster& hub = *GameMaster::Instance;
  const GenFollowData& board = *GenFollowData::Instance;
  if (!board.IsCanUndo() || board.IsGameOver()) return;
  if (hub.currentMode != Mode::Gravity) {
    // Short of rubies, the press does nothing and the shop stays closed. CheckBtnUndoFade offers
    // the button at this same price.
    if (!hub.UseRuby(rubyForUndo)) return;
    hub.UndoFunction();
    return _inFire->SetActive(false);
  }

  // In Gravity the undo is paid with a video instead of rubies. With none ready, the press only
  // requests one.
  if (!VideoReward::HasRewardVideo()) return VideoReward::RequestRewardBasedVideo();
  TurnPlane(false);
  const auto undo = [this] {
    GameMaster::Instance->UndoFunction();
    ShowPlaneIfPlaying();
    // The button goes out after its undo, until the footer or the camera view sets it again.
    _btnUndoGravity->interactable = false;
  };
  AfterVideo("FunctionUndo", undo, [this] { ShowPlaneIfPlaying(); });
}

// --- Golden aim ---

void PlayUI::ResetGoldenAim() {
  const bool isOwned = GameMaster::Instance->UseAim();
  _showDirControl->SetGoldenAim(isOwned);
  if (!isOwned) {
    _btnGoldenAim->interactable = true;
    _canUseVideoGoldenAim = true;
  }
  // Cleared before the next call, which returns at once while this is set.
  tryGoldenAim = false;
  CheckGoldenAimVideo();
}

void PlayUI::CheckGoldenAimButton() {
  if (IsFreeAimLevel()) {
    _btnGoldenAim->interactable = false;
    // A run still going from an earlier level is stopped, or two would move and fade the same
    // text.
    _goldenAimShow.Stop();
    _goldenAimShow = StartRoutine(GiveFreeGoldenAim());
  } else if (!tryGoldenAim) {
    // Left alone while the aim is on, since ShowGoldenAim has switched the button off for this
    // level.
    _btnGoldenAim->interactable = !GameMaster::Instance->UseAim() && _canUseVideoGoldenAim;
  }
}

// The text slides in for half a second, the aim comes on, the text stays for a second and fades
// for another. An earlier run may have left it faded or in motion, so the move is stopped and the
// alpha restored first.
Routine PlayUI::GiveFreeGoldenAim() {
  _goldenAimMove.Kill();
  _txtGoldenAimFree->color.a = 1;
  _txtGoldenAimFree->SetActive(true);
  const Handle<Object> text = _txtGoldenAimFree->object();
  text->SetLocalPosition(Vec2(2000, text->LocalPosition().y));
  _goldenAimMove = tween::LocalMoveX(*text, 0, 0.5f);
  co_await Seconds(0.5f);
  ShowGoldenAim(false);
  co_await Seconds(1);
  _goldenAimMove = tween::Fade(*_txtGoldenAimFree, 0, 1);
  co_await Seconds(1);
  text->SetActive(false);
}

void PlayUI::CheckGoldenAimVideo() {
  if (tryGoldenAim) return;
  if (AimCostsNothing()) return ShowGoldenAimFace(_tickGoldenAimIcon);

  const GameMaster& hub = *GameMaster::Instance;
  const bool isOnline = InternetChecker::Instance->IsHasWifi();
  // Normal mode returned above for these levels, so this is reached in other modes. Here the video
  // is offered without regard to the one used in this run; CheckCanUseGoldenVideo does look at it.
  if (hub.CurrentLevel() < kFreeAimLevels) {
    return ShowGoldenAimFace(_canUseVideoGoldenAim && isOnline ? _btnGoldenVideo
                                                               : _btnGoldenAimRuby);
  }
  CheckCanUseGoldenVideo(isOnline);
  if (hub.LevelCanPlay() == kFreeAimLevels && hub.CurrentLevel() == kFreeAimLevels) {
    _goldenAimShow = StartRoutine(IntroduceGoldenAim());
  }
}

// On the first level where it is no longer free, the icon flies to its button.
Routine PlayUI::IntroduceGoldenAim() {
  // The footer takes the form of the mode as the board is built.
  co_await EndOfFrame();
  if (!_btnGoldenAim->ActiveInHierarchy()) co_return;
  const Handle<Object> icon = _iconGoldenAimCenter;
  icon->SetLocalPosition(Vec2(0));
  icon->SetLocalScale(1);
  icon->SetActive(true);
  co_await Seconds(1);
  const Object& target = _btnGoldenAim->object().Child(0);
  // The icon shrinks to its target's height as it flies: a target 60 high and an icon 120 high
  // give a scale of 0.5.
  _goldenAimMove = tween::Sequence(*icon)
                       .Append(tween::Move(*icon, target.Position(), 0.5f).SetEase(Ease::Linear))
                       .Join(tween::Scale(*icon, target.Size().y / icon->Size().y, 0.5f));
  co_await Seconds(0.5f);
  co_await RealSeconds(0.5f);
  icon->SetActive(false);
}

void PlayUI::CheckCanUseGoldenVideo(bool hasInternet) {
  const bool isByVideo = _canUseVideoGoldenAim && hasInternet && !Run()._IsUsedVideoGoldenAim;
  ShowGoldenAimFace(isByVideo ? _btnGoldenVideo : _btnGoldenAimRuby);
}

void PlayUI::ShowGoldenAimFace(const Handle<Object>& face) {
  for (const auto& each : {_tickGoldenAimIcon, _btnGoldenVideo, _btnGoldenAimRuby}) {
    each->SetActive(each == face);
  }
  // There is nothing to offer in the preview once the aim is on or costs nothing.
  _btnPlayGoldenAim->SetActive(face != _tickGoldenAimIcon);
}

void PlayUI::InternetChange(const std::any& para) {
  // While the aim is on, a change of connection must not bring a price back to the button.
  if (tryGoldenAim) return;
  _btnGoldenAim->interactable = !AimCostsNothing();
  if (AimCostsNothing()) return ShowGoldenAimFace(_tickGoldenAimIcon);
  // A payload that is not a bool gives a null pointer here and counts as offline.
  const bool* isOnline = std::any_cast<bool>(&para);
  CheckCanUseGoldenVideo(isOnline && *isOnline);
}

void PlayUI::UseGoldenAimInLevel() {
  // The face on show decides how the player pays: the video face leads to an ad, the others to
  // BuyGoldenAim.
  if (!_btnGoldenVideo->ActiveSelf()) return TryUseGoldenAim();
  if (!_canUseVideoGoldenAim || !VideoReward::HasRewardVideo()) return;
  TurnPlane(false);
  AfterVideo(
      "UseGoldenAimInLevel", [this] { ShowGoldenAim(true); }, [this] { ShowPlaneIfPlaying(); });
}

// Takes rubies only when the aim is neither on nor free. True means that the aim is now on, false
// that the player was short and the shop was opened.
bool PlayUI::BuyGoldenAim() {
  // It may have been bought for good in the shop since the price was shown.
  if (!tryGoldenAim && !AimCostsNothing() && !PayOrShop(kGoldenAimPrice)) return false;
  ShowGoldenAim(false);
  return true;
}

void PlayUI::TryUseGoldenAim() { BuyGoldenAim(); }

void PlayUI::TryUseGoldenAim2() {
  if (BuyGoldenAim()) _btnPlayPreview->onClick();
}

void PlayUI::ShowGoldenAim(bool isUseVideo) {
  if (isUseVideo) {
    // A video uses up both the offer of this level and the one of this run.
    _canUseVideoGoldenAim = false;
    Run()._IsUsedVideoGoldenAim = true;
    DeviceStore().SetInt("GoldenAimLevel", GameMaster::Instance->LevelCanPlay());
    ShowPlaneIfPlaying();
    ReportVideo("reward_freeaim");
  }
  _showDirControl->SetGoldenAim(true);
  _btnGoldenAim->interactable = false;
  ShowGoldenAimFace(_tickGoldenAimIcon);
  // From here the checks of the button and of the connection leave the aim alone, until
  // ResetGoldenAim clears this.
  tryGoldenAim = true;
}

// --- The ruby video ---

void PlayUI::Load() {
  _currenWatch = _rubyVideosToday.Read();
  _textVideo->SetNumber(_currenWatch);
}

void PlayUI::ShowRubyVideosOfANewDay() {
  if (_rubyVideosToday.IsOfAnotherDay()) Load();
}

void PlayUI::Save() const { _rubyVideosToday.Write(_currenWatch); }

void PlayUI::WatchToGet() {
  // A game that runs across midnight starts the new day with its full count.
  Load();
  if (_currenWatch <= 0 || !CanOfferVideo()) return;
  AfterVideo("reward_gem_ingame", [this] {
    // Read again, because midnight may have passed during the video. With 10 left, the screen then
    // shows 9 and 9 is stored.
    Load();
    _textVideo->SetNumber(--_currenWatch);
    GrantVideoRubies();
    Save();
    ReportVideo("reward_gem_ingame");
  });
}

void PlayUI::GrantVideoRubies() {
  GameMaster::Instance->ChangeDataItem(TypeReward::Gem, kVideoRubies);
  NormalReward::Instance->GetReward(TypeReward::Gem, kVideoRubies, false);
}

// --- The dice ---

void PlayUI::WatchAddGet10Ball() {
  if (!CanOfferVideo()) return;
  TurnPlane(false);
  const auto roll = [this] {
    _btnGet10Balls->SetActive(false);
    // Set before the roll, so that DiceHide knows to ask for the aim plane back.
    IsGet10BallClick = true;
    _preview->RandomDice();
    TurnPlane(false);
  };
  AfterVideo("WatchAddGet10Ball", roll, [this] { ShowPlaneIfPlaying(); });
}

void PlayUI::DiceHide() {
  _preview->container->SetActive(false);
  // Read and cleared in one step, so a later hide that follows no footer roll leaves the plane
  // alone.
  if (std::exchange(IsGet10BallClick, false)) ShowPlaneIfPlaying();
}

void PlayUI::ShowButton10Balls() { _btnGet10Balls->interactable = true; }

}  // namespace quindle
