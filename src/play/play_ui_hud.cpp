/*
 * Shows the state of a game on the play screen: the level's name, the scores and stars, the footer
 * and the 2D or 3D view. SetScoreStar sets the thresholds of a level and has to come before
 * ChangeScore, which opens stars and fills the bar by them. ChangeFooter switches between aiming
 * and flying balls; HoldFooter shows the aiming form locked until ReleaseFooter. The mode held by
 * GameMaster decides which parts are used, with Gravity and Rescue following their own rules for
 * the footer and the camera.
 */
#include <fmt/core.h>

#include <algorithm>

#include "ads/event_controller.h"
#include "ads/video_reward.h"
#include "board/board.h"
#include "board/fire_point_controller.h"
#include "board/map_loaders.h"
#include "core/effects.h"
#include "core/game_master.h"
#include "core/popup.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "platform/store.h"
#include "play/play_ui.h"
#include "play/rescue/rescue_map_controller.h"

namespace quindle {
namespace {

constexpr Color kNormalBar = Color::Bytes(239, 206, 74);
constexpr Color kMapBar = Color::Bytes(204, 86, 84);
constexpr float kCameraSeconds = 0.5f;

// From 0 to 1. Any score fills a bar whose threshold is 0.
float ShareOf(int score, int full) {
  if (full <= 0) return score > 0 ? 1 : 0;
  // A score of 150 against 200 gives 0.75, and one above 200 stays at 1.
  return Clamp01(static_cast<float>(score) / static_cast<float>(full));
}

void CloseStar(Image& star, Sprite closed) {
  // Cancelled before the sprite is set, so that an appearance still running, which was given the
  // open sprite, does not go on over a closed star.
  star.object().Require<StarAppearlEffect>().Cancel();
  star.sprite = closed;
}

}  // namespace

std::string PlayUI::LevelName() {
  const GameMaster& hub = *GameMaster::Instance;
  // Normal and Rescue count from 0, so index 11 reads "Level 12". The trip and Xmas numbers are
  // printed as they come.
  switch (hub.currentMode) {
    case Mode::Normal: return fmt::format("Level {}", hub.CurrentLevel() + 1);
    case Mode::NewMaps: return fmt::format("Trip {}", GetMapData::Instance->CurrentLevelRed());
    case Mode::Happy: return fmt::format("Xmas {}", GetMapDataXmas::Instance->CurrentLevelXmas());
    case Mode::Rescue:
      return fmt::format("Rescue {}", RescueMapController::Instance->levelSelected + 1);
    case Mode::_100Ball: return "100 Balls";
    case Mode::Classic:
    case Mode::Gravity: break;
  }
  return std::string(NameOf(hub.currentMode));
}

// 100 balls shares the normal group with the preview modes but has no score bar. Gravity shows
// none of these groups.
void PlayUI::ShowModeGroups() {
  const GameMaster& hub = *GameMaster::Instance;
  const Mode mode = hub.currentMode;
  _rescueMode->SetActive(mode == Mode::Rescue);
  _classicMode->SetActive(mode == Mode::Classic);
  _normalMode->SetActive(mode == Mode::_100Ball || HasPreview(mode));
  _normalBarMode->SetActive(HasPreview(mode));
  _oneShotMode->SetActive(mode == Mode::_100Ball);
  if (mode == Mode::Rescue) _normal->SetActive(false);
}

// Also at a replay, which may follow a new best score.
void PlayUI::ShowLevelAndBest() {
  const GameMaster& hub = *GameMaster::Instance;
  _levelTxt->SetText(LevelName());
  _classicHighScore->SetNumber(hub.HighScoreClassic());
  _gravityHighScore->SetNumber(hub.HighScoreGravity());
}

PlayUI::StarSprites PlayUI::StarsOfMode() const {
  const Mode mode = GameMaster::Instance->currentMode;
  if (mode == Mode::Normal) return {_starClose, _starOpen};
  if (mode == Mode::NewMaps) return {_starCloseInterest, _starOpenInterest};
  // The remaining modes get these too, even those without a score bar, because ChangeScore asks
  // for sprites in every mode.
  return {_xmasballCloseInterest, _xmasballOpenInterest};
}

void PlayUI::SetScoreStar(int score, int score2) {
  // Stopped before the bar is emptied, or a fill from the previous game would go on.
  _bar.Kill();
  _scoreBar->object().SetLocalScale({0, 1, 1});
  _scoreBar->color = GameMaster::Instance->currentMode == Mode::Normal ? kNormalBar : kMapBar;
  _scoreStars = {score, score2};
  for (const Handle<Image>& star : _stars) CloseStar(*star, StarsOfMode().closed);

  // The middle mark stands where the bar will reach it, but clear of the other two.
  Object& mark = _stars[0]->object();
  Placement place = mark.GetPlacement();
  // With stars at 300 and 1000 the mark stands at 0.3 of the bar's width. A first threshold of 100
  // would give 0.1 and is held at 0.2; one of 950 is held at 0.8.
  place.anchorMin.x = place.anchorMax.x = std::clamp(ShareOf(score, score2), 0.2f, 0.8f);
  mark.Place(place);
}

void PlayUI::ChangeScore(int score) {
  const GameMaster& hub = *GameMaster::Instance;
  const StarSprites sprites = StarsOfMode();
  for (std::size_t i = 0; i < _stars.size(); ++i) {
    Image& star = *_stars[i];
    // A score that falls back below the threshold closes the star again.
    if (score < _scoreStars[i]) {
      CloseStar(star, sprites.closed);
      continue;
    }
    // A star already open is skipped, so its appearance plays once and not at each new score.
    if (star.sprite != sprites.closed) continue;
    star.sprite = sprites.open;
    auto& effect = star.object().Require<StarAppearlEffect>();
    effect.starFull = sprites.open;
    effect.StarEffect();
  }

  _scoreRun.Kill();
  // Starts from where the last count-up had got to, so scores in quick succession run on without a
  // jump.
  _scoreRun = tween::Number(*this, static_cast<float>(_currentScore), static_cast<float>(score),
                            0.5f, [this](float value) {
                              _currentScore = static_cast<int>(value);
                              _scoreTxt->SetNumber(_currentScore);
                            });
  _score->SetNumber(score);
  // The last punch is ended first, so that two do not move the text at once.
  tween::Kill(_score->object(), true);
  tween::PunchPosition(_score->object(), {0, 10, 0}, 0.3f);

  if (hub.currentMode == Mode::Gravity) {
    // The running score stands in as the best once it passes the stored one: with 500 stored, a
    // score of 520 shows 520.
    _gravityHighScore->SetNumber(std::max(score, hub.HighScoreGravity()));
  } else if (hub.currentMode == Mode::Classic) {
    _classicCurrentScore->SetNumber(score);
    _classicHighScore->SetNumber(std::max(score, hub.HighScoreClassic()));
  } else {
    _bar.Kill(true);
    // The bar is full at the score of three stars, the same scale that places the middle mark.
    _bar = tween::ScaleX(_scoreBar->object(), ShareOf(score, _scoreStars[1]), 0.1f);
  }
}

void PlayUI::SetCountDownTime(int time) { _rescuseTxt->SetText(fmt::format("Time: {}", time)); }

void PlayUI::SetTurn(int turn) { _rescuseTxt->SetText(fmt::format("Move: {}", turn)); }

void PlayUI::ChangeFooter(bool isOnFire) {
  const Mode mode = GameMaster::Instance->currentMode;
  // In Gravity, SetCameraView reads this object's state to tell whether the balls are flying.
  _inFire->SetActive(isOnFire);
  if (mode == Mode::Gravity) {
    _btnRecallGravity->interactable = isOnFire;
    return CheckBtnUndoGravity(!isOnFire);
  }
  // Lifts the lock that HoldFooter may have left. For the same reason HoldFooter calls this method
  // first and locks the group afterwards.
  _normal->Require<Group>().interactable = true;
  _normal->SetActive(!isOnFire && mode != Mode::Rescue);
  _aimSlider->SetActive(!isOnFire);
  _btnDescription->interactable = !isOnFire;
  _btnShopBall->interactable = !isOnFire;
  _btnGet10Balls->interactable = !isOnFire;
  if (isOnFire) return CheckBtnUndoFade();
  // While the button's first child is shown the item is locked, and the button is left as it is.
  const bool isLocked = _btnAddBall->object().Child(0).ActiveSelf();
  if (!isLocked) _btnAddBall->interactable = true;
}

// Until then the level may still end, or the next row enter under an item.
void PlayUI::HoldFooter() {
  ChangeFooter(false);
  if (GameMaster::Instance->currentMode == Mode::Gravity) return CheckBtnUndoGravity(false);
  // The lock is on the group, so the buttons keep their own settings and ReleaseFooter has nothing
  // to restore.
  _normal->Require<Group>().interactable = false;
}

void PlayUI::ReleaseFooter() {
  if (GameMaster::Instance->currentMode == Mode::Gravity) return CheckBtnUndoGravity(true);
  _normal->Require<Group>().interactable = true;
}

void PlayUI::CheckBtnUndoFade() {
  // An undo gives no move back, so after the last one it would buy nothing but the loss.
  const bool isOffered =
      GameMaster::Instance->Gem() >= rubyForUndo && !GenFollowData::Instance->IsOutOfMoves();
  _btnUndo->interactable = isOffered;
  for (Image* image : _btnUndo->object().GetAllInChildren<Image>()) {
    // The images inside the button are faded along with it.
    image->color.a = isOffered ? 1 : 0.5f;
  }
}

void PlayUI::CheckBtnUndoGravity(bool isPossible) {
  // This undo is paid with a video, so one must be ready even when the board would allow the undo.
  _btnUndoGravity->interactable =
      isPossible && !VideoReward::IsDisableButtonReward && VideoReward::HasRewardVideo();
}

void PlayUI::FunctionBackAllBall() { FirePointController::Instance->BackAllBall(); }

void PlayUI::ShowViewButtons() {
  _btn2D->SetActive(is3D);
  _btn3D->SetActive(!is3D);
}

void PlayUI::SetCameraView(bool isSetNow) {
  const Mode mode = GameMaster::Instance->currentMode;
  // These modes are always seen flat. The player's choice stays in is3D for the other modes.
  const bool isAlwaysFlat = mode == Mode::Gravity || mode == Mode::Rescue;
  const bool isTilted = is3D && !isAlwaysFlat;
  const Vec3 rotation = isTilted ? view3DCamRotation : view2DCamRotation;
  const Vec3 position = isTilted ? view3DCamPos : view2DCamPos;
  const auto arrive = [this, isTilted] {
    ShowViewButtons();
    _cameraMain->orthographic = !isTilted;
  };

  Object& camera = _cameraMain->object();
  // Both moves are stopped, or an earlier one would go on pulling the camera towards the other
  // view.
  for (const Tween& move : _cameraMoves) move.Kill();
  if (isSetNow || isAlwaysFlat) {
    camera.SetLocalRotation(rotation);
    camera.SetLocalPosition(position);
    arrive();
  } else {
    // The two moves take equal time, and one of them carries the callback, so arrive runs once.
    _cameraMoves = {tween::LocalRotate(camera, rotation, kCameraSeconds),
                    tween::LocalMove(camera, position, kCameraSeconds).OnComplete(arrive)};
    // Towards 3D, perspective starts with the move so that the tilt is seen. Towards 2D it stays
    // until arrive makes the picture flat.
    if (isTilted) _cameraMain->orthographic = false;
  }

  if (mode == Mode::Gravity) {
    CheckBtnUndoGravity(!_inFire->ActiveSelf() && GenFollowData::Instance->IsCanUndo());
  } else if (mode == Mode::Rescue) {
    // Comes after arrive, which has just shown one of the two buttons.
    _btn2D->SetActive(false);
    _btn3D->SetActive(false);
  } else {
    EventController::Instance->PushEvent(
        TrackingEvents::ButtonTracking(is3D ? "camera_3d" : "camera_2d", "ingame"));
    // Stored only in the modes where the view can be switched, as 1 for 3D and 0 for 2D.
    DeviceStore().SetInt(kViewKey, is3D);
  }
}

void PlayUI::ToogleCamera() {
  // Flipped first, because SetCameraView takes the target view from it.
  is3D = !is3D;
  SetCameraView(false);
}

void PlayUI::OpenDescription(bool isActive) {
  object().GetInParent<Canvas>()->renderMode =
      isActive ? Canvas::RenderMode::ScreenSpaceOverlay : Canvas::RenderMode::ScreenSpaceCamera;
  if (isActive) {
    // The launchers must not aim while the description is open. Closing it leaves the plane to
    // ShowPlaneIfPlaying instead of turning it on outright.
    TurnPlane(false);
    _description->Open();
  } else {
    ShowPlaneIfPlaying();
    _description->ClosePopup();
  }
}

}  // namespace quindle
