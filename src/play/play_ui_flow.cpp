/*
 * Takes the player out of a pause or a finished game: into a replay, the next level, the rescue
 * popup or the main menu. The button handlers choose the route from the play state and the mode
 * held by GameMaster. A route with an ad passes its next step to AfterInterstitial, which raises
 * the ad cover, and the closure from UncoverThen lowers the cover before it runs the step. The
 * count of wins without an ad lives in countInter, which IsInterstitialDue advances.
 */
#include <algorithm>

#include "ads/intertitial_ads.h"
#include "ads/video_reward.h"
#include "core/game_master.h"
#include "engine/log.h"
#include "menus/shop/skin_popups.h"
#include "menus/ui_manager.h"
#include "play/finish_panel.h"
#include "play/play_ui.h"
#include "play/rescue/rescue_map_controller.h"

namespace quindle {
namespace {

void LogNoState(StatePlayPanel state) { Log::Info("Don't found any state: {}", NameOf(state)); }

// The heart check stands still while play is paused, so a heart that came due meanwhile is counted
// first.
bool IsOutOfHearts() {
  // Hearts limit play in Rescue alone, so in other modes the rescue controller is not touched.
  if (GameMaster::Instance->currentMode != Mode::Rescue) return false;
  RescueMapController& rescue = *RescueMapController::Instance;
  rescue.CheckAddHeart();
  return rescue.heart < 1;
}

}  // namespace

// The closure keeps its own handle to the cover. If the cover is gone when the outcome comes, the
// action is dropped, since the actions passed in use this screen. The cover goes down before the
// action, because an action that raised it again for another ad would otherwise lose it.
Action PlayUI::UncoverThen(Action action) {
  return [cover = _adCover, action = std::move(action)] {
    if (!cover) return;
    cover->SetActive(false);
    if (action) action();
  };
}

void PlayUI::AfterInterstitial(const std::string& placement, Action action) {
  _adCover->SetActive(true);
  // Interstitials and videos share one cover, so each sets this flag when it raises it. The flag
  // keeps its last value afterwards and means something only while the cover is up.
  _isCoverForInterstitial = true;
  IntertitialAds::ShowInterstitial(placement, UncoverThen(std::move(action)));
}

bool PlayUI::IsLeavingGame() const { return _adCover->ActiveSelf() && _isCoverForInterstitial; }

// Both outcomes are wrapped, so an empty close action still lowers the cover.
void PlayUI::AfterVideo(const std::string& placement, Action finish, Action close) {
  _adCover->SetActive(true);
  _isCoverForInterstitial = false;
  VideoReward::ShowVideo(placement, UncoverThen(std::move(finish)), UncoverThen(std::move(close)));
}

void PlayUI::Btn_one() {
  // Taken at the press, so the ad's placement and the route after it rest on the same state.
  const StatePlayPanel state = _currentState;
  AfterInterstitial(std::string(NameOf(state)), [this, state] {
    if (state == StatePlayPanel::Win || state == StatePlayPanel::Lose) return LeaveLevel();
    if (state != StatePlayPanel::Pause) return LogNoState(state);
    ResetBallOneTime();
    // The game given up ends here, as it does when the player goes home.
    GameMaster::Instance->KeepBestOfGivenUpGame();
    // Coming from Pause, the replay would be taken for a resume.
    ResetState();
    // Asked after the ad, so a heart that came due while it ran still counts.
    IsOutOfHearts() ? LeaveForRescuePopup() : Replay();
  });
}

void PlayUI::Btn_Main() {
  if (_currentState == StatePlayPanel::Pause) return ChangeState(StatePlayPanel::Play);
  const bool isWin = _currentState == StatePlayPanel::Win;
  if (!isWin && _currentState != StatePlayPanel::Lose) return LogNoState(_currentState);

  const Mode mode = GameMaster::Instance->currentMode;
  // The next game starts again at the first revive price, whichever route is taken below.
  countRevive = 1;
  ResetBallOneTime();
  if (isWin && HasPreview(mode)) {
    IsInterstitialDue() ? Nextlevel() : NextLevelWithoutAds();
  } else if (isWin && mode == Mode::Rescue) {
    AfterInterstitial("RescueWin", [this] { LeaveForRescuePopup(); });
  } else if (IsOutOfHearts()) {
    AfterInterstitial("RescueLose", [this] { LeaveForRescuePopup(); });
  } else {
    Replay();
  }
}

void PlayUI::Replay() {
  GameMaster& hub = *GameMaster::Instance;
  if (hub.currentMode == Mode::Rescue) {
    // There is no map to play when the last level was won in the very frame of a pause.
    if (!RescueMapController::Instance->LoadMap()) LeaveForRescuePopup();
    return;
  }
  hub.PlayGame(-1);
  if (HasPreview(hub.currentMode)) OpenPreview(true);
}

// Asking may count a win, so call this once per win.
bool PlayUI::IsInterstitialDue() {
  const GameMaster& hub = *GameMaster::Instance;
  // CurrentLevel counts from 0, so this is the number shown as "Level N" in Normal.
  const int number = hub.CurrentLevel() + 1;
  // With wins = 3, countInter goes to 1, 2 and 3; the third call answers true and sets it back to
  // 0.
  const auto every = [this](int wins) {
    if (++countInter < wins) return false;
    countInter = 0;
    return true;
  };

  // A filled configuration decides alone. The first row whose range holds the number, both ends
  // included, gives the spacing; a number in no row gets no ad and leaves countInter as it was.
  if (hub.interAdsConfig && !hub.interAdsConfig->interConfig.empty()) {
    for (const auto& row : hub.interAdsConfig->interConfig) {
      if (row.minLevel <= number && number <= row.maxLevel) return every(row.space);
    }
    return false;
  }
  if (hub.currentMode != Mode::Normal) return true;
  // With this flag, levels 1 to 17 have no ad, 18 to 51 one at every second win, and 52 onwards
  // one at each win. Without it, levels 1 to 11 have one at every third win and 12 onwards one at
  // each. Where the comparison settles the answer, countInter does not move.
  if (hub.Ads_08092021) return number > 51 || (number > 17 && every(2));
  return number > 11 || every(3);
}

void PlayUI::Nextlevel() {
  AfterInterstitial("nextlevel",
                    [this] { StartNextLevel(HasPreview(GameMaster::Instance->currentMode)); });
}

void PlayUI::NextLevelWithoutAds() {
  StartNextLevel(GameMaster::Instance->currentMode == Mode::Normal);
}

void PlayUI::StartNextLevel(bool withPreview) {
  GameMaster::Instance->PlayNextLevel();
  // After the last level, or before a locked one, play ends instead.
  const bool hasStarted = ActiveSelf() && _currentState == StatePlayPanel::Play;
  if (withPreview && hasStarted) OpenPreview(true);
}

void PlayUI::ResetBallOneTime() { EndSkinTrials(); }

void PlayUI::GoToHome() { _FinishPanel->ButtonHome(); }

void PlayUI::OpenInteresttrip() { _FinishPanel->OpenInterestTrip(); }

void PlayUI::OpenRescueMode() {
  AfterInterstitial("OpenRescusePopup", [this] { LeaveForRescuePopup(); });
}

void PlayUI::BackToMainMenu() { GameMaster::Instance->EndPlay(); }

void PlayUI::LeaveLevel() {
  // Read before play ends, so the answer does not depend on what EndPlay leaves in currentMode.
  const bool wasOnTrip = GameMaster::Instance->currentMode == Mode::NewMaps;
  BackToMainMenu();
  if (wasOnTrip) UIManager::Instance->popupInterestMap->SetActive(true);
}

void PlayUI::LeaveForRescuePopup() {
  RescueMapController::Instance->OpenRescusePopup(true);
  BackToMainMenu();
}

}  // namespace quindle
