/*
 * Runs the main menu and its mode chooser. OnFirstFrame ties the panel to the ruby balance and the
 * countdown, and OnShow brings the button, the star count and the feature entries up to date
 * whenever the menu returns. The bonus runs from WatchVideoBonus through the video's callback to
 * GrantBonus, which starts the countdown, and CountDownFinish ends it. The countdown decides
 * whether the button may be pressed, and IsBonus in GenFollowData follows it.
 */
#include "menus/main_panel.h"

#include <fmt/core.h>

#include "ads/event_controller.h"
#include "ads/video_reward.h"
#include "board/board.h"
#include "core/event_bus.h"
#include "core/game_master.h"
#include "core/local_count_down.h"
#include "core/popup.h"
#include "core/widgets.h"
#include "engine/input.h"
#include "engine/ui/controls.h"
#include "engine/world.h"

namespace quindle {
namespace {

constexpr const char* kBonusPlacement = "reward_freeball";
// Numbered levels from one rescue level to the next.
constexpr int kRescueStep = 5;

// Works in one direction only: no code here brings a lock back.
void Unlock(const Handle<Object>& lock, const Handle<Object>& entry) {
  if (lock) lock->SetActive(false);
  if (entry) entry->SetActive(true);
}

}  // namespace

void MainPanel::OnFirstFrame() {
  GameMaster& hub = *GameMaster::Instance;
  hub.LevelUnlockRescue = kRescueLevel;
  hub.StepPerLevelRescue = kRescueStep;
  // Stays registered while the menu is hidden, until Destroy removes it.
  hub.AddFunction(TypeReward::Gem, {this, &MainPanel::UpdateGem});
  if (_countDown) {
    _countDown->OnTick.Add(this, &MainPanel::SetCountDown);
    _countDown->OnComplete.Add(this, &MainPanel::CountDownFinish);
    // The flag is not stored, so a restart or a reload takes it from the countdown, which is.
    GenFollowData::Instance->IsBonus = !_countDown->Done();
  }
  ActiveVideoButton();
  StartRoutine(WaitForVideo());
}

void MainPanel::OnShow() {
  const GameMaster& hub = *GameMaster::Instance;
  // A game over may have ended the countdown.
  if (_countDown && _countDown->Done()) CountDownFinish();
  ActiveVideoButton();
  if (_textStar) _textStar->SetNumber(hub.GetStar());
  if (rubyBar) rubyBar->SetActive(true);
  if (!lockMapInterest) return;

  // LevelCanPlay() counts from 0 and the thresholds from 1. With 8 returned, level is 9 and the
  // rescue entry opens.
  const int level = hub.LevelCanPlay() + 1;
  if (level >= kRescueLevel) Unlock(lockMapRescue, mapRescue);
  if (level >= kAlbumLevel) Unlock(lockAlbum, album);
  UnlockLateFeatures(level);
  // The event opens only the late features. The rescue and album entries wait for the next OnShow.
  EventDispatcherExtension::RegisterListener(EventID::OnNewLevelUnlock,
                                             {this, &MainPanel::NewLevelUnlock});
}

void MainPanel::OnHide() {
  EventDispatcherExtension::RemoveListener(EventID::OnNewLevelUnlock,
                                           {this, &MainPanel::NewLevelUnlock});
}

void MainPanel::OnLateUpdate() {
  // An open popup keeps the back key for itself, so the quit popup does not open on top of it.
  if (!popupQuit || !Input::BackPressed() || AnyWithTag(kPopupTag)) return;
  Input::ConsumeBack();
  popupQuit->Open();
}

// The event's number is compared with the thresholds as it comes, without adding 1. A payload that
// is not an int is ignored.
void MainPanel::NewLevelUnlock(const std::any& level) {
  if (const int* reached = std::any_cast<int>(&level)) UnlockLateFeatures(*reached);
}

void MainPanel::UnlockLateFeatures(int level) {
  if (level >= kLeaderboardLevel) Unlock(lockLeaderBoard, leaderBoard);
  if (level >= kInterestTripLevel && GameMaster::Instance->IsShowIntersetTrip) {
    Unlock(lockMapInterest, mapInterest);
  }
}

void MainPanel::UpdateGem(int balance) {
  if (_textGem) NumberCount::Start(*_textGem, balance);
}

void MainPanel::Quit() { World::Current().RequestQuit(); }

void MainPanel::Destroy() {
  GameMaster::Instance->RemoveFunction(TypeReward::Gem, {this, &MainPanel::UpdateGem});
}

void MainPanel::WatchVideoBonus() {
  // IsBonus stays true until the countdown is over, so a second video cannot be started for a
  // bonus that is still running.
  if (GenFollowData::Instance->IsBonus || !VideoReward::CanOffer()) return;
  VideoReward::ShowVideo(kBonusPlacement, [this] { GrantBonus(); });
}

void MainPanel::GrantBonus() {
  GenFollowData::Instance->IsBonus = true;
  if (_countDown) _countDown->StartCountDown(true);
  EventController::Instance->PushEvent(TrackingEvents::VideoAdsWatch(kBonusPlacement));
}

// Waits for the first moment a video is there, then refreshes the button once. Later changes reach
// the button through OnShow and the countdown.
Routine MainPanel::WaitForVideo() {
  co_await Until(VideoReward::HasRewardVideo);
  ActiveVideoButton();
}

// Without a countdown, the button depends on the video alone.
void MainPanel::ActiveVideoButton() {
  const bool isCounting = _countDown && !_countDown->Done();
  if (_btnBonus) _btnBonus->interactable = !isCounting && VideoReward::CanOffer();
}

void MainPanel::SetCountDown(int seconds) {
  if (_btnBonus) _btnBonus->interactable = false;
  if (_textBonus) _textBonus->SetText(fmt::format("{}:{}", seconds / 60, seconds % 60));
}

// Needs _countDown: OnShow tests it before calling, and the other call comes from the countdown's
// own OnComplete. A repeated call only sets the same values again.
void MainPanel::CountDownFinish() {
  if (!_countDown->Done()) return;
  if (_textBonus) _textBonus->SetText("");
  ActiveVideoButton();
  GenFollowData::Instance->IsBonus = false;
}

void ModePopup::OpenModePopup(bool isOpen) {
  // Opening goes through the popup's animation, while closing hides the object at once.
  isOpen ? object().Require<PopupAnimation>().Open() : SetActive(false);
}

void ModePopup::OnShow() {
  const GameMaster& hub = *GameMaster::Instance;
  score100Ball->SetNumber(hub.HighScore100Ball());
  scoreClassic->SetNumber(hub.HighScoreClassic());
  scoreGravity->SetNumber(hub.HighScoreGravity());
}

void ModePopup::Play(Mode mode) {
  OpenModePopup(false);
  GameMaster::Instance->PlayGame(mode);
}

}  // namespace quindle
