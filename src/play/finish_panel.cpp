/*
 * Fills the panel that covers the board and carries out its buttons. OnShow prepares a fresh
 * showing and picks the title; ShowPanel either sets up the pause form and returns, or reports the
 * game and fills in the result, the scores, the buttons and the stars. The star reveal is a
 * routine that goes on after that call: it waits for popups to go, switches the camera to
 * orthographic and leaves the old setting in camView, which OnHide gives back. _isReported keeps a
 * second fill from reporting the game again.
 */
#include "play/finish_panel.h"

#include <algorithm>

#include "ads/video_reward.h"
#include "board/board.h"
#include "board/level_data.h"
#include "board/map_loaders.h"
#include "core/event_bus.h"
#include "core/game_controller.h"
#include "core/game_master.h"
#include "core/sound_controller.h"
#include "core/ui_helper.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "menus/pig_bank.h"
#include "menus/ui_manager.h"
#include "play/play_ui.h"
#include "play/rescue/rescue_map_controller.h"

namespace quindle {
namespace {

using EventDispatcherExtension::PostEvent;

constexpr float kFaceHeight = 100;
constexpr float kSecondsPerStar = 0.6f;

// CheckStar is the index of the last star earned, counted from 0: at 1, stars 0 and 1 pass and
// star 2 does not. The cast keeps the comparison signed, so a negative result would earn none.
bool IsEarned(std::size_t star) {
  return static_cast<int>(star) <= GameController::Instance->CheckStar();
}

// Holds only until the game has been reported. A suspend may have kept the best already.
bool IsNewBest() {
  const GameMaster& hub = *GameMaster::Instance;
  const Mode mode = hub.currentMode;
  const bool isPlayedForScore =
      mode == Mode::Classic || mode == Mode::Gravity || mode == Mode::_100Ball;
  // Equalling the best is not enough: with 80 to beat, 80 fails and 81 passes.
  return isPlayedForScore && GameController::Instance->Score() > hub.BestToBeat();
}

bool IsBankOpen() { return PlayUI::Instance->_pigBank->IsPigBankShow(); }

}  // namespace

void FinishPanel::OnShow() {
  if (!GameMaster::Instance) return;
  // Allows one report for this showing; without it a reused panel would take the next game for one
  // already reported.
  _isReported = false;
  ShowSoundState();
  btnWatchAds->interactable = true;
  const Mode mode = GameMaster::Instance->currentMode;
  NormalTitle->SetActive(mode == Mode::Normal);
  GravityTitle->SetActive(mode == Mode::Gravity);
  ClassicTitle->SetActive(mode == Mode::Classic);
  _100BallTitle->SetActive(mode == Mode::_100Ball);
  InterestTitle->SetActive(mode == Mode::NewMaps);
  XmasTitle->SetActive(mode == Mode::Happy);
  RescueTitle->SetActive(mode == Mode::Rescue);
}

void FinishPanel::OnHide() {
  if (confetti) confetti->Stop();
  const Handle<Camera> camera = Camera::Main();
  // Emptied as it is read, so a second hiding cannot put back an outdated projection. It is empty
  // if the reveal never got as far as changing the camera.
  if (camera && camView) camera->orthographic = *std::exchange(camView, std::nullopt);
}

void FinishPanel::ShowPanel(bool isShowFinish, bool isWin) {
  const Mode mode = GameMaster::Instance->currentMode;
  HeaderPause->SetActive(!isShowFinish);
  HeaderFinish->SetActive(isShowFinish);
  window->SetSize({window->Size().x, isShowFinish ? finishHeight : pauseHeight});
  if (mode == Mode::Rescue) RescueMapController::Instance->HideCurrentMap();
  if (!isShowFinish) return SetFaces(Replay, Resume);

  if (!std::exchange(_isReported, true)) {
    // Asked before ReportGame, which passes a classic or gravity score to the hub and could turn a
    // new best into a mere tie.
    if (isWin || IsNewBest()) confetti->Play();
    ReportGame(isWin);
  } else if (!isWin && !IsNewBest()) {
    // A lost rescue level is shown as won first, within the same frame.
    confetti->Stop();
  }
  ShowResult(isWin);
  ShowScores();
  SetIconFinish(isWin);
}

// Rescue, NewMaps and Happy games report nothing here, and neither does a lost normal level.
void FinishPanel::ReportGame(bool isWin) {
  GameMaster& hub = *GameMaster::Instance;
  const GameController& keeper = *GameController::Instance;
  const Mode mode = hub.currentMode;
  if (mode == Mode::Classic || mode == Mode::Gravity) {
    hub.FinishLevel(-1, keeper.Score());
    PostEvent(mode == Mode::Classic ? EventID::OnPlayClassicMode : EventID::OnPlayGravity);
  } else if (mode == Mode::_100Ball) {
    PostEvent(EventID::OnPlay100Ball);
  } else if (mode == Mode::Normal && isWin && hub.CurrentLevel() == hub.LevelCanPlay()) {
    // Reached only by a win on the furthest open level, so replaying an earlier one does not count
    // its bricks and stars again.
    PostEvent(EventID::OnTotalBreakBrickInLevel,
              GenFollowData::Instance->CurrentLevelData().GetTotalBrick());
    // The index becomes a count: a CheckStar of 2 means three stars, which also sends the
    // full-stars event.
    PostEvent(EventID::OnCollectNewStars, keeper.CheckStar() + 1);
    if (keeper.CheckStar() == 2) PostEvent(EventID::OnGetFullStarsInNewLevel);
  }
}

void FinishPanel::ShowResult(bool isWin) {
  constexpr Color kOnGrey = Color::Bytes(250, 250, 250);
  borderHearder->color = isWin ? Color::Bytes(255, 232, 200) : Color::Bytes(138, 126, 126);
  resultRibbon->color = isWin ? winColor : loseColor;
  _text->color = _levelInterest->color = isWin ? Color::Bytes(109, 72, 54) : kOnGrey;
  _status->color = _statusInterest->color = _failOrClear->color =
      isWin ? Color::Bytes(112, 76, 52) : kOnGrey;

  // Levels count from 0 in the hub and from 1 on screen: 11 is shown as 12.
  _text->SetNumber(GameMaster::Instance->CurrentLevel() + 1);
  _status->SetText(isWin ? "Finish\nLevel" : "Fail\nLevel");
  // Copied from _status, so that text has to be written first.
  _statusInterest->SetText(_status->GetText());
  _failOrClear->SetText(isWin ? "Clear" : "Fail");
  _failOrClear2->SetText(_failOrClear->GetText());
  _failOrClearRescue->SetText(isWin ? "Mission Complete" : "Mission Fail");
  _levelInterest->SetNumber(GetMapData::Instance->CurrentLevelRed());
  _levelXmas->SetNumber(GetMapDataXmas::Instance->CurrentLevelXmas());
}

void FinishPanel::ShowScores() {
  const GameMaster& hub = *GameMaster::Instance;
  const int score = GameController::Instance->Score();
  for (const auto& text : {_scoreNormal, _score100Ball, _scoreClassic, _scoreGravity}) {
    text->SetNumber(score);
  }
  _highScoreClassic->SetNumber(hub.HighScoreClassic());
  _highScoreGravity->SetNumber(hub.HighScoreGravity());
  // The board records this one only after the panel is up.
  _highScore100Ball->SetNumber(std::max(score, hub.HighScore100Ball()));
}

void FinishPanel::SetIconFinish(bool isWin) {
  const Mode mode = GameMaster::Instance->currentMode;
  SetFaces(mode == Mode::NewMaps ? HomeInterest : Home, isWin ? Next : Replay);

  const bool isLevel = HasPreview(mode) || mode == Mode::Rescue;
  barGroup->SetActive(isWin && HasPreview(mode));
  starsGroup->SetActive(isWin);
  starsRedGroup->SetActive(isWin);
  defeat->SetActive(isLevel && !isWin);
  rescued->SetActive(isWin);
  // A score game gets the trophy win or lose. A level gets it only for a rescue win, and shows
  // defeat when it is lost.
  trophy->SetActive(!isLevel || (isWin && mode == Mode::Rescue));

  for (std::size_t i = 0; i < _star.size(); ++i) {
    _ballXmas[i]->SetActive(isWin);
    _ballXmas[i]->sprite = IsEarned(i) ? XmasBallRed : XmasBallNull;
    _starReds[i]->sprite = SNull;
    _starReds[i]->object().Child(0).SetActive(false);
    // The ruby bank counts the stars in front of this panel, so here they are lit at once.
    const bool isLit = IsEarned(i) && IsBankOpen();
    _star[i]->sprite = isLit ? starFull : starSocket;
    _star[i]->color = Color::Grey(isLit ? 1 : 0.5f);
    _star[i]->object().Child(0).SetActive(false);
  }
  // A second fill must not leave the first reveal running, or two routines would work on the same
  // stars.
  StopAllRoutines();
  if (isWin && mode == Mode::Normal) StartRoutine(RevealStars(_star));
  if (isWin && mode == Mode::NewMaps) StartRoutine(RevealStars(_starReds));
}

// Takes one star every 0.6 seconds, so a row of three takes 1.8. An unearned star stays dark but
// still uses up its turn.
Routine FinishPanel::RevealStars(StarRow stars) {
  co_await EndOfFrame();
  // Read before the wait, because the bank may be closed by the time the popups are gone.
  // SetIconFinish lights the stars itself when the bank is open, so then only the camera is left
  // to change.
  const bool wasBankOpen = IsBankOpen();
  co_await While([] { return AnyWithTag(kPopupTag); });
  camView = std::exchange(Camera::Main()->orthographic, true);
  if (wasBankOpen) co_return;
  for (std::size_t i = 0; i < stars.size(); ++i) {
    stars[i]->object().Child(0).SetActive(IsEarned(i));
    co_await Seconds(kSecondsPerStar);
  }
}

void FinishPanel::SetFaces(const Face& first, const Face& main) {
  const auto show = [](const Face& face, Image& icon, Text& caption) {
    icon.sprite = face.icon;
    UIHelper::SetSizeFollowHeight(icon, kFaceHeight, false, false);
    caption.SetText(face.caption);
  };
  show(first, *FirstButton, *firstCaption);
  show(main, *MainButton, *mainCaption);
}

void FinishPanel::ShowSoundState() { Music->sprite = SoundController::IsSound() ? MOn : MOff; }

void FinishPanel::ButtonSound() {
  SoundController::Instance->SetVolumn();
  ShowSoundState();
}

void FinishPanel::ButtonHome() {
  // The callback captures nothing, so it does not depend on this panel when it runs.
  PlayUI::Instance->AfterInterstitial("ButtonHome", [] { GameMaster::Instance->EndPlay(); });
  PlayUI::Instance->ResetState();
}

void FinishPanel::OpenInterestTrip() {
  PlayUI::Instance->AfterInterstitial("OpenInterestTrip", [] {
    GameMaster::Instance->EndPlay();
    UIManager::Instance->popupInterestMap->SetActive(true);
  });
  PlayUI::Instance->ResetState();
}

void FinishPanel::WatchAds20Rubies() {
  // With no video ready, the press only requests one, and the button stays usable for another try.
  if (!VideoReward::HasRewardVideo()) return VideoReward::RequestRewardBasedVideo();
  PlayUI::Instance->AfterVideo("WatchAds20Rubies", [this] {
    PlayUI::GrantVideoRubies();
    // One reward for each showing: OnShow makes the button usable again.
    btnWatchAds->interactable = false;
  });
}

}  // namespace quindle
