#include "play/play_ui.h"

#include "ads/banner_ads.h"
#include "ads/video_reward.h"
#include "core/event_bus.h"
#include "core/game_controller.h"
#include "core/game_master.h"
#include "core/messages.h"
#include "core/popup.h"
#include "core/sound_controller.h"
#include "engine/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/world.h"
#include "menus/pig_bank.h"
#include "platform/ad_presenter.h"
#include "platform/remote_config.h"
#include "platform/store.h"
#include "play/finish_panel.h"
#include "play/function_button.h"
#include "play/popup_preview.h"
#include "play/rescue/rescue_map_controller.h"

namespace quindle {
namespace {

// Each holds the level index at which its popup was last shown.
constexpr const char* keyUnlockInteresttrip = "popupUnlockInteresttrip";
constexpr const char* keyUnlockRescueMode = "popupUnlockRescueMode";

// Keeps the tap that started or resumed the game from aiming.
constexpr float kPlaneDelay = 0.75f;

// A preview that is closing has had its turn at the aim plane, and will not show it again.
bool IsOpen(const PopupPreview& preview) {
  return preview.ActiveSelf() && preview.object().Require<PopupAnimation>().IsOpen();
}

void ShowOncePerLevel(PopupAnimation& popup, const char* key, int level) {
  if (DeviceStore().GetInt(key, -1) == level) return;
  popup.Open();
  DeviceStore().SetInt(key, level);
}

}  // namespace

void PlayUI::OnFirstFrame() {
  GameController::SetListening(this, &PlayUI::ChangeScore, true);
  Load();
  _btnGet10Balls->interactable = false;
  VideoReward::actionWhenHaveReward().Add(this, &PlayUI::ShowButton10Balls);
}

void PlayUI::OnShow() {
  countRevive = 1;
  is3D = DeviceStore().GetInt(kViewKey, is3D) == 1;
  ShowViewButtons();
  // The screen is active at load, before there is a game to show.
  if (std::exchange(isFirstOpen, false) || !GameMaster::Instance) return;
  Load();

  if (HasPreview(GameMaster::Instance->currentMode)) OpenPreview(true);
  ShowModeGroups();
  SetCameraView(true);
  CheckEnableRate();
  EventDispatcherExtension::RegisterListener(EventID::OnInternetChange,
                                             {this, &PlayUI::InternetChange});
  _btnGet10Balls->interactable = VideoReward::CanOffer();
}

void PlayUI::OnHide() {
  ResetState();
  if (std::exchange(_isHeld, false)) Time::SetScale(1);
  BannerAds::DisableBanner();
  EventDispatcherExtension::RemoveListener(EventID::OnInternetChange,
                                           {this, &PlayUI::InternetChange});
  // Whatever is open would otherwise be there again when the next game starts.
  ClearInterruptions();
  _preview->SetActive(false);
  _FinishPanel->SetActive(false);
  popupUnlockInteresttrip->SetActive(false);
  popupUnlockRescueMode->SetActive(false);
}

void PlayUI::OnDestroy() {
  GameController::SetListening(this, &PlayUI::ChangeScore, false);
  VideoReward::actionWhenHaveReward().Remove(this, &PlayUI::ShowButton10Balls);
}

void PlayUI::OnUpdate() {
  ShowRubyVideosOfANewDay();
  if (!Input::BackPressed() || AnyWithTag(kPopupTag) || PreviewIsShow()) return;
  Input::ConsumeBack();
  switch (_currentState) {
    case StatePlayPanel::Play: return PauseUnlessBlocked();
    case StatePlayPanel::Pause: return ChangeState(StatePlayPanel::Play);
    case StatePlayPanel::Win:
    case StatePlayPanel::Lose: return GoToHome();
  }
}

// Once a video has closed, the player who leaves now would come back to a game that has moved on:
// only an interstitial out of a game that is over keeps the pause panel away.
void PlayUI::OnApplicationFocus(bool hasFocus) {
  if (hasFocus || _currentState != StatePlayPanel::Play || !ActiveInHierarchy()) return;
  const bool isShopping = shopPage->ActiveInHierarchy();
  const bool isInAd = VideoReward::IsShowVideo() || IsLeavingGame();
  if (!PreviewIsShow() && !isShopping && !isInAd) PauseUnlessBlocked();
}

// Nothing on the board moves while the player cannot see it: under a popup, an ad, or the wait for
// an ad's outcome. The pause panel stops the clock by itself, and the shop is between turns.
void PlayUI::OnLateUpdate() {
  const bool isPlaying = _currentState == StatePlayPanel::Play;
  if (isPlaying && IsCovered()) {
    _isHeld = true;
    Time::SetScale(0);
  } else if (std::exchange(_isHeld, false) && isPlaying) {
    Time::SetScale(1);
  }
}

// A popup that is closing lets presses through to the game, so the game goes on under it.
bool PlayUI::IsCovered() const {
  const auto isCover = [this](const Object* popup) {
    const auto* animation = popup->Get<PopupAnimation>();
    return popup != shopPage.Get() && (!animation || animation->IsOpen());
  };
  const bool isAdShown = AdPresenter::Instance && AdPresenter::Instance->IsCardShown();
  const bool isWaiting =
      DotLoadingEffect::Instance && DotLoadingEffect::Instance->loading->ActiveSelf();
  return isAdShown || isWaiting || std::ranges::any_of(FindAllWithTag(kPopupTag), isCover);
}

// A rescue ending plays to its panel: the level is already decided, and the blocker is up.
void PlayUI::PauseUnlessBlocked() {
  if (!disableMouseInputPanel->ActiveSelf()) ChangeState(StatePlayPanel::Pause);
}

void PlayUI::OnApplicationPause(bool isPaused) {
  GameController::SetListening(this, &PlayUI::ChangeScore, !isPaused);
  // The system may end a suspended game, and with it the game that a skin was tried for.
  if (isPaused && ActiveInHierarchy() && IsGameOverOnScreen()) ResetBallOneTime();
}

bool PlayUI::IsGameOverOnScreen() const { return _FinishPanel->IsFinishShown() || IsLeavingGame(); }

void PlayUI::ChangeState(StatePlayPanel newState) {
  const StatePlayPanel oldState = std::exchange(_currentState, newState);
  Time::SetScale(1);
  switch (newState) {
    case StatePlayPanel::Play: return EnterPlay(oldState != StatePlayPanel::Pause);
    case StatePlayPanel::Pause: return EnterPause();
    case StatePlayPanel::Win: return EnterWin();
    case StatePlayPanel::Lose: return EnterLose();
  }
}

void PlayUI::EnterPlay(bool isFreshStart) {
  const Mode mode = GameMaster::Instance->currentMode;
  BannerAds::ShowBanner();
  CheckBtnUndoFade();
  OpenPanel(false);
  if (isFreshStart) {
    // Every new game of a level, however it was started, revives at the first price.
    countRevive = 1;
    ClearInterruptions();
    ShowLevelAndBest();
    ResetGoldenAim();
    _functionButton->CheckButtons();
  }
  if (!IsOpen(*_preview)) {
    Invoke(kPlaneDelay, [this] { ShowPlaneIfPlaying(); });
    if (mode == Mode::Rescue) RescueMapController::Instance->ShowCurrentMap();
  }
  SetCameraView(false);
  _stars0->sprite = StarsOfMode().open;
  CheckGoldenAimButton();
  if (mode == Mode::Rescue) popupUnlockInteresttrip->SetActive(false);
}

// A game can be left at any moment, and none of this belongs to the next one.
void PlayUI::ClearInterruptions() {
  _preview->CancelRoll();
  IsGet10BallClick = false;
  _goldenAimShow.Stop();
  _goldenAimMove.Kill();
  _iconGoldenAimCenter->SetActive(false);
  _txtGoldenAimFree->SetActive(false);
  disableMouseInputPanel->SetActive(false);
  _revive->SetActive(false);
  _description->SetActive(false);
  _inFire->SetActive(false);
  _btnRecallGravity->interactable = false;
}

void PlayUI::EnterPause() {
  BannerAds::DisableBanner();
  _preview->container->SetActive(false);
  Time::SetScale(0);
  TurnPlane(false);
  OpenPanel(true);
  _FinishPanel->ShowPanel(false, true);
}

void PlayUI::EnterWin() {
  const GameMaster& hub = *GameMaster::Instance;
  const Mode mode = hub.currentMode;
  countRevive = 1;
  BannerAds::DisableBanner();
  TurnPlane(false);
  // These modes are played for the score, and have no win form.
  if (mode == Mode::Gravity || mode == Mode::Classic || mode == Mode::_100Ball) return OpenLose();

  // The hub has not recorded this win yet.
  if (mode == Mode::Normal && hub.CurrentLevel() == hub.LevelCanPlay()) CelebrateFirstClear();
  OpenPanel(true);
  _FinishPanel->ShowPanel(true, true);
  SoundController::Instance->Play(KeySound::Elevent);
  if (mode == Mode::Normal) OfferRating();
}

void PlayUI::CelebrateFirstClear() {
  const GameMaster& hub = *GameMaster::Instance;
  const int level = hub.LevelCanPlay();
  const int number = level + 1;
  // The stars that the level records, not the marks lit, which open on the threshold itself.
  _pigBank->OpenPigBankRubies(level, GameController::Instance->CheckStar() + 1);
  EventDispatcherExtension::PostEvent(EventID::OnNewLevelUnlock, number);

  if (hub.IsShowIntersetTrip && number % 10 == 0 && level >= 25 && level <= 248) {
    ShowOncePerLevel(*popupUnlockInteresttrip, keyUnlockInteresttrip, level);
  }
  const int first = hub.LevelUnlockRescue, step = hub.StepPerLevelRescue;
  if (hub.IsShowRescueMode && step > 0 && number % step == 0 && number >= first &&
      level < first + 6 * step) {
    ShowOncePerLevel(*popupUnlockRescueMode, keyUnlockRescueMode, level);
  }
}

void PlayUI::CheckEnableRate() {
  isReadyToRate = Service<RemoteConfig>().GetString("popup_rate") == "1";
}

void PlayUI::OfferRating() {
  const GameMaster& hub = *GameMaster::Instance;
  const bool isDue = hub.LevelCanPlay() % 20 == 9 && hub.CurrentLevel() % 20 == 9;
  if (isReadyToRate && isDue && DeviceStore().GetInt("OpenRate") == 0) _PopupRate->SetActive(true);
}

void PlayUI::EnterLose() {
  const Mode mode = GameMaster::Instance->currentMode;
  BannerAds::DisableBanner();
  TurnPlane(false);
  if (mode == Mode::Rescue || mode == Mode::_100Ball) {
    SoundController::Instance->Play(KeySound::Elevent);
    return OpenLose();
  }
  OfferRevive();
  SoundController::Instance->Play(KeySound::Nine);
}

void PlayUI::OpenLose() {
  OpenPanel(true);
  _FinishPanel->ShowPanel(true, false);
  _revive->ClosePopup();
}

void PlayUI::OpenPanel(bool isActive) {
  const bool isGravity = GameMaster::Instance->currentMode == Mode::Gravity;
  _FinishPanel->SetActive(isActive);
  _gravityPanel->SetActive(isGravity && !isActive);
  _mainPanel->SetActive(!isGravity && !isActive);
}

void PlayUI::TurnPlane(bool isActive) { _plane->SetActive(isActive); }

void PlayUI::ShowPlaneIfPlaying() {
  if (_currentState == StatePlayPanel::Play && !IsOpen(*_preview)) TurnPlane(true);
}

void PlayUI::OpenPreview(bool isActive) {
  TurnPlane(!isActive);
  GameMaster::Instance->isGamePlayed = !isActive;
  auto& popup = _preview->object().Require<PopupAnimation>();
  if (!isActive) return popup.ClosePopup();
  popup.Open();
  _btnGet10Balls->SetActive(true);
}

bool PlayUI::PreviewIsShow() const { return _preview->ActiveSelf(); }

void PlayUI::DisableMouseInput() {
  // A second call would remember the plane as the first one left it.
  if (disableMouseInputPanel->ActiveSelf()) return;
  disableMouseInputPanel->SetActive(true);
  saveStatePlane = _plane->ActiveSelf();
  TurnPlane(false);
}

void PlayUI::EnableMouseInput() {
  if (!disableMouseInputPanel->ActiveSelf()) return;
  disableMouseInputPanel->SetActive(false);
  TurnPlane(saveStatePlane);
}

}  // namespace quindle
