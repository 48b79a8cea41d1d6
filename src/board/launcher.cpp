/*
 * Turns the pointer into an aim and a shot for any launcher. ReadInput runs once a frame: a held
 * press aims through AimAtPointer and the derived ShowAim, and the release calls the derived
 * Shoot. A release shoots only if this press or the slider has aimed.
 */
#include "board/launcher.h"

#include "board/board.h"
#include "board/show_direction.h"
#include "core/game_controller.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/text.h"
#include "engine/world.h"
#include "menus/ui_manager.h"
#include "play/play_ui.h"

namespace quindle {
namespace {

// Seconds after a shot, and between two checks.
constexpr float kFirstStuckCheck = 10;
constexpr float kStuckCheckPeriod = 5;

}  // namespace

bool Launcher::IsReady() const {
  return _canFire && _numberBall <= 0 && !_recall.IsRunning() &&
         GenFollowData::Instance->CanShoot();
}

void Launcher::TurnOffShow() { _showDirControl->CancelShow(); }

void Launcher::ReadInput() {
  if (UIManager::Instance->Shop->ActiveSelf()) return;

  // The label is rewritten only when the count changes; _shownBalls starts at -1, so the first
  // frame writes it.
  if (const int balls = BallsToShow(); std::exchange(_shownBalls, balls) != balls)
    _textBall->SetText(LabelFor(balls));

  if (Input::PointerHeld() && !Input::PressIsOnInterface() && !_useScroll && IsReady())
    AimAtPointer();
  if (Input::PointerReleased() && (_useScroll || _condirionFire)) Shoot();
}

void Launcher::AimAtPointer() {
  const auto hit =
      Service<PhysicsWorld>().Raycast(Camera::Main()->ScreenRay(Input::PointerPosition()));
  if (!hit) return TurnOffShow();
  // A hit on another object leaves the last aim standing, while a miss hides the preview.
  if (hit->object->Name() != "Plane") return;
  _condirionFire = true;
  CalculateDirection(hit->point);
  ShowAim();
}

void Launcher::AnnounceShot() {
  Log::Info("Shot at {:.0f} degrees", AngleOf(_direction));
  InvokeRepeating("CheckInfinity", kFirstStuckCheck, kStuckCheckPeriod,
                  [this] { CheckInfinity(); });
  GenFollowData::Instance->SaveDataUndo();
  GameController::Instance->SaveScore();
  PlayUI::Instance->ChangeFooter(true);
}

}  // namespace quindle
