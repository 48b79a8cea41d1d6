/*
 * Adds tilt, spin, colour and scoring to the bricks of the gravity mode, and lets a PowerBall
 * enlarge the ball that meets it. Both types leave the hit itself to BaseBrick and add a single
 * point to the score after it.
 */
#include "play/gravity/brick_gravity.h"

#include <cmath>

#include "core/effects.h"
#include "core/game_controller.h"
#include "core/sound_controller.h"
#include "engine/random.h"
#include "engine/render/text.h"
#include "engine/render/world_renderers.h"
#include "play/gravity/ball_gravity.h"

namespace quindle {
namespace {

constexpr int kHighNumber = 50;

}  // namespace

void BrickGravity::OnFirstFrame() {
  if (!CalculateScore) return;
  // The hue follows the number the brick has at its first frame, so the number should be set by
  // then.
  CoupleColor.ColorFrom = CoupleColor.ColorTo = Color::FromHsv(DrawHue(), _s, _v);
  ChangeColor();
  rotateDirection = Random().Float(0, 2) < 1 ? 1 : -1;
}

float BrickGravity::DrawHue() const {
  RandomStream& random = CosmeticRandom();
  if (Point() < kHighNumber) return random.Float(_hMin, _hMax1);
  // About 7 in 10 high bricks get a hue from 0 to 0.086, and the rest one from 0.086 to 0.1488.
  return random.Float(0, 10) < 7 ? random.Float(_hMax2, _hMiddle) : random.Float(_hMiddle, _hMin);
}

void BrickGravity::SetRotate() {
  _isRotate = true;
  TurnTo(0);
}

void BrickGravity::OnUpdate() {
  BaseBrick::OnUpdate();
  if (!_isRotate) return;
  // At 6 seconds a turn, a frame of 0.1 seconds turns the brick by 6 degrees.
  const float turn = static_cast<float>(rotateDirection) * 360 * Time::Delta() / rotateTime;
  TurnTo(std::fmod(object().LocalRotation().z + turn, 360.f));
}

void BrickGravity::TurnTo(float degrees) {
  object().SetLocalRotation(degrees);
  if (Score) Score->object().SetWorldAngle(0);
}

void BrickGravity::MoveUp() {
  tween::Kill(object(), true);
  BaseBrick::MoveUp();
}

void BrickGravity::SetPoint(int startPoint, bool ignoreMulti) {
  // A spinning brick keeps its angle.
  if (!_isRotate) TurnTo(Random().Float(0, 180));
  BaseBrick::SetPoint(startPoint, ignoreMulti);
}

void BrickGravity::TakeHit(int valueHit, bool isByEffect, bool isByItem, Ball* ballBlow) {
  BaseBrick::TakeHit(valueHit, isByEffect, isByItem, ballBlow);
  if (CalculateScore) GameController::Instance->AddPointGravity(1);
}

void BrickGravity::UndoColor() {
  if (_mesh) _mesh->color = Color::White();
  CoupleColor.ColorTo = CoupleColor.ColorFrom;
  ChangeColor();
}

void PowerBall::TakeHit(int valueHit, bool isByEffect, bool isByItem, BallGravity& ballBlow) {
  if (isByEffect) return;
  // Set before the base hit, so that Power finds the answer if that hit finishes the brick. A
  // third power-up scores but shows no text.
  isShowText = ballBlow.PowerUp();
  BaseBrick::TakeHit(valueHit, false, isByItem);
  GameController::Instance->AddPointGravity(1);
  SoundController::Instance->Play(KeySound::Two);
}

void PowerBall::Power() {
  if (isShowText) ScoreJump::Instance->ShowText(object().Position(), "Power up");
  ActionWhenFinish.Remove(this, &PowerBall::Power);
}

}  // namespace quindle
