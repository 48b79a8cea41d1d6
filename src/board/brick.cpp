/*
 * Carries a brick from its number to its colour, label and destruction. Hits and set-up both go
 * through UpdatePoint, which at zero hides the brick through the virtual DeActiveBrick and reports
 * its cell, at once or through the board's whenFinish signal. Moves are tweens towards a stored
 * resting height, so RestY stays right while one is running. ChangeColor only sets up a flash,
 * which OnUpdate plays out frame by frame.
 */
#include "board/brick.h"

#include <algorithm>
#include <cmath>

#include "board/board.h"
#include "core/effects.h"
#include "core/game_master.h"
#include "engine/render/text.h"
#include "engine/render/world_renderers.h"

namespace quindle {
namespace {

constexpr float kMoveSeconds = 0.5f;
// Each way.
constexpr float kFlashSeconds = 0.05f;
constexpr Color cWhite = Color::Bytes(200, 200, 200);
// A brick that starts below this number has one flat colour.
constexpr int kGradientFrom = 20;

int ClampToInt(double value) {
  // The sums are done in double, which holds every int exactly, so a result out of range is
  // clamped here before the cast.
  return static_cast<int>(std::clamp<double>(value, std::numeric_limits<int>::min(), kLethalHit));
}

}  // namespace

void BaseBrick::UpdatePoint(int value) {
  CurrentPoint = value;
  if (value <= 0 && !WasCalculateScore) {
    // Set before the brick is hidden, so a further hit cannot finish it twice; SetPoint clears it
    // again.
    WasCalculateScore = true;
    DeActiveBrick();
    // Row and Column are read when this runs, so a queued call reports the cell the brick has by
    // then.
    const auto finish = [this] { ActionWhenFinish(Row, Column); };
    if (_activeAction) {
      finish();
    } else {
      GenFollowData::Instance->whenFinish.Add(this, finish);
    }
  }
  ChangeColor();
  CurrentPoint = std::max(CurrentPoint, 0);
  if (!Score) return;
  if (CurrentPoint > 0) {
    Score->SetNumber(CurrentPoint);
  } else {
    Score->SetText("");
  }
}

void BaseBrick::TakeHit(int valueHit, bool, bool, Ball*) {
  UpdatePoint(ClampToInt(static_cast<double>(CurrentPoint) - valueHit));
}

void BaseBrick::SetPoint(int startPoint, bool ignoreMulti) {
  WasCalculateScore = false;
  // Otherwise a hide still waiting from DeActiveSoon would take away the brick that has just been
  // set up.
  _pendingHide.Stop();
  if (!ignoreMulti) {
    const float multiplied = MultipleTime * static_cast<float>(startPoint);
    // With 13 points and a factor of 1.5 the product is 19.5, so the colour is flat and the number
    // becomes 19.
    if (multiplied < kGradientFrom) CoupleColor.ColorFrom = CoupleColor.ColorTo;
    startPoint = ClampToInt(std::floor(multiplied));
  }
  // Must come before UpdatePoint, whose colour change divides by it.
  _maxPoint = startPoint;
  UpdatePoint(startPoint);
}

void BaseBrick::DeActiveBrick() {
  // Read before hiding, because OnHide moves the brick to its resting height.
  const Vec3 position = object().Position();
  SetActive(false);
  if (!CalculateScore) return;
  if (GameMaster::Instance->currentMode != Mode::Gravity) {
    ScoreJump::Instance->ShowScore(position, GameController::Instance->AddScore());
  }
  EffectDestroy& debris = *EffectDestroy::Instance;
  switch (_effect) {
    case TypeEffect::Cube: return debris.SpawnCube(position, CoupleColor.ColorTo);
    case TypeEffect::Triangle: return debris.SpawnTriangle(position, CoupleColor.ColorTo);
    case TypeEffect::Bomb: return debris.SpawnBomb(position, CoupleColor.ColorTo);
    case TypeEffect::None: return;
  }
}

void BaseBrick::DeActiveSoon() {
  const auto hide = [this, landing = GenFollowData::Instance->AwaitLanding()] {
    // The qualified call bypasses overrides, so an override that calls DeActiveSoon is not entered
    // again.
    BaseBrick::DeActiveBrick();
  };
  _pendingHide = Invoke(0.25f, hide);
}

void BaseBrick::Restore(int number) {
  tween::Kill(object(), true);
  SetPoint(number, true);
  SetActive(true);
  UndoColor();
}

void BaseBrick::FitCell(float cell, float fill) {
  const Vec3 scale(cell * fill);
  if (object().LocalScale() == scale) return;
  object().SetLocalScale(scale);
  if (outline.empty()) return;
  std::vector<Vec2> corners = outline;
  // The object's scale shrinks the collider too, and this cancels it: at a fill of 0.9 a corner at
  // 0.5 becomes 0.556, which scales back to half a cell.
  for (Vec2& corner : corners) corner /= fill;
  object().Require<Collider>().SetPolygon(std::move(corners));
}

// --- Moving ---

float BaseBrick::RestY() const { return _slide.IsActive() ? _restY : object().LocalPosition().y; }

void BaseBrick::Slide(float offset) {
  // Worked out before the kill, while RestY still sees the running move. A brick sliding from 3 to
  // 2 that is told to drop 1 more at 2.4 ends at 1, not 1.4.
  _restY = RestY() + offset;
  _slide.Kill();
  _slide = tween::LocalMoveY(object(), _restY, kMoveSeconds);
}

void BaseBrick::MoveDown(float y) { Slide(-y); }

void BaseBrick::MoveUp() {
  if (!CalculateScore) tween::Kill(object(), true);
  Slide(kGravityStep);
}

// It is put where its moves would have left it, so that an undo brings it back on the grid.
void BaseBrick::OnHide() {
  object().SetLocalPosition(Vec3(object().LocalPosition().x, RestY(), 0));
  tween::Kill(object());
  _isFlashing = false;
}

// What is never collected sinks through the floor, and fades as it goes.
void BaseBrick::Decorate(DrawState& state) const {
  if (!CalculateScore) state.tint.a *= Clamp01((object().Position().y + 9.6f) / 0.6f);
}

// --- Colour ---

void BaseBrick::OnFirstFrame() {
  if (!isSetColor) TakeTableColor();
}

void BaseBrick::TakeTableColor() {
  if (const auto* couple = GeneralConfig::Instance->FindCoupleColor(CoupleColor.Type)) {
    CoupleColor = *couple;
  }
  if (CurrentPoint < kGradientFrom) CoupleColor.ColorFrom = CoupleColor.ColorTo;
  ChangeColor();
}

void BaseBrick::UndoColor() {
  if (_mesh) _mesh->color = Color::White();
  _isFlashing = false;
  TakeTableColor();
}

void BaseBrick::SetColor(Color color) {
  isSetColor = true;
  CoupleColor.ColorFrom = CoupleColor.ColorTo = color;
  ChangeColor();
}

void BaseBrick::ChangeColor() {
  if (!_mesh) return;
  // A brick at 25 of 100 is 0.75 worn. An overkill gives more than 1, which is clamped below.
  const float worn =
      _maxPoint == 0 ? 0 : 1 - static_cast<float>(CurrentPoint) / static_cast<float>(_maxPoint);
  _flashTo = Lerp(CoupleColor.ColorFrom, CoupleColor.ColorTo, Clamp01(worn));
  _flashFrom = _mesh->color;
  _flashAge = 0;
  _isFlashing = true;
}

void BaseBrick::OnUpdate() {
  // The flag is raised only once ChangeColor has found a mesh, so the mesh is not checked again
  // here.
  if (!_isFlashing) return;
  _flashAge += Time::Delta();
  const float phase = _flashAge / kFlashSeconds;
  const Color peak = Lerp(_flashTo, cWhite, 0.5f);
  _isFlashing = phase < 2;
  if (!_isFlashing) {
    _mesh->color = _flashTo;
  } else if (phase < 1) {
    _mesh->color = Lerp(_flashFrom, peak, Evaluate(Ease::OutQuad, phase));
  } else {
    _mesh->color = Lerp(peak, _flashTo, Evaluate(Ease::OutQuad, phase - 1));
  }
}

}  // namespace quindle
