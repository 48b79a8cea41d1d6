/*
 * Draws the aiming preview by stepping a pen along the ball's path with circle casts and putting a
 * dot at each step, and runs the hint that swings this line on the first level. Fixed dots are
 * moved and reused; when they run out, clones are spawned, which ClearClone gives back before the
 * next line. SetGoldenAim chooses the collision mask and the colour for the lines that follow. The
 * hint redraws the line through ShowDir, so its tween must be killed before the line is hidden.
 */
#include "board/show_direction.h"

#include "board/ball.h"
#include "board/fire_point_controller.h"
#include "core/game_master.h"
#include "engine/input.h"
#include "engine/render/world_renderers.h"
#include "engine/tween.h"
#include "engine/ui/canvas.h"
#include "engine/world.h"
#include "play/play_ui.h"

namespace quindle {
namespace {

constexpr Color kGoldenYellow = Color::Bytes(255, 235, 4);
constexpr std::size_t kDotsAfterLastBounce = 5;
constexpr std::size_t kLastDot = 300;
// Counted on top of the fixed dots, this ends the loop in ShowDir even when nothing stops the
// line.
constexpr std::size_t kMostExtraDots = 201;
constexpr std::size_t kMostGravityDots = 100;
constexpr float kGravityBallRadius = 1.f / 6;
// Bounds the work for a line that is wedged between colliders.
constexpr int kMostContactsPerDot = 8;
constexpr const char* kSweepId = "ShowDir";

}  // namespace

// The tip of the line while it is being drawn.
struct ShowDirection::Pen {
  Vec2 position;
  Vec2 direction;
  std::size_t bounceLimit;
  std::size_t bounces = 0;
};

void ShowDirection::OnCreate() {
  for (Object* child : object().Children()) _dots.emplace_back(child->Require<SpriteRenderer>());
}

void ShowDirection::OnShow() { SetGoldenAim(GameMaster::Instance->UseAim()); }

void ShowDirection::SetGoldenAim(bool isGoldenAim) {
  // Cleared first, or ColorDots would return early and keep the old colour.
  isSetColor = false;
  _isGoldenAim = isGoldenAim;
  _numberBall = isGoldenAim ? _dots.size() : _dots.size() / 3;
  layerCheck = Service<PhysicsWorld>().Mask({border, isGoldenAim ? brick : ""});
  _goldenAim->color = isGoldenAim ? Color::White() : Color::Grey(0.5f);
  CancelShow();
  isGoldenAim ? SetColorGolden() : DeSetColorGolden();
}

void ShowDirection::SetColorGolden() { ColorDots(kGoldenYellow); }

void ShowDirection::DeSetColorGolden() { ColorDots(Color::White()); }

void ShowDirection::ColorDots(Color color) {
  if (std::exchange(isSetColor, true)) return;
  for (const auto& dot : _dots) dot->color = color;
}

void ShowDirection::CancelShow() {
  HideDotsFrom(0);
  HideMarkers();
  ClearClone();
}

void ShowDirection::ClearClone() {
  for (const auto& dot : cloneDots) Template::Recycle(*dot);
  cloneDots.clear();
}

void ShowDirection::ActiveShow() {
  // When the first dot is showing, a line is already up and is left as it is.
  if (_dots.empty() || _dots.front()->ActiveSelf()) return;
  for (std::size_t i = 0; i < _numberBall; ++i) _dots[i]->SetActive(true);
}

void ShowDirection::ShowDir(Vec2 startPos, Vec2 dir) {
  // Golden aim may have been bought since it was last switched.
  if (!_isGoldenAim && GameMaster::Instance->UseAim()) SetGoldenAim(true);
  ClearClone();
  HideMarkers();
  _numberBall = _dots.size();

  Pen pen{startPos, Normalized(dir), _isGoldenAim ? _reflectObj.size() : 1};
  std::size_t count = 0;
  std::size_t stopIndex = kLastDot;
  for (bool goesOn = true; goesOn && count < _dots.size() + kMostExtraDots; ++count) {
    const bool isExtraDot = count >= _dots.size();
    // With plain aim, a bounce on the way from dot 10 sets the stop to 16, so dots 11 to 15 follow
    // it. Extra dots get one more.
    if (count >= stopIndex + (isExtraDot ? 1 : 0)) break;
    PlaceDot(count, pen.position);
    const std::size_t bouncesBefore = pen.bounces;
    goesOn = Advance(pen, isExtraDot);
    // The stop moves along with the count while one bounce is left, and stays put after the last.
    // With three bounces it remains kLastDot until the second.
    if (bouncesBefore < pen.bounceLimit && pen.bounces + 1 >= pen.bounceLimit)
      stopIndex = count + 1 + kDotsAfterLastBounce;
  }
  HideDotsFrom(count);
}

// The step that follows a bounce is cast too, or the line would cut through the far side of a
// corner.
bool ShowDirection::Advance(Pen& pen, bool isExtraDot) {
  // A step may meet several colliders: each contact moves the pen there and turns it, then the
  // cast is repeated. The closing step is a full one from the last contact, so with a distance of
  // 0.3 and a wall 0.1 ahead the next dot lies 0.4 along the path.
  auto& physics = Service<PhysicsWorld>();
  const int wallLayer = physics.Layer(border);
  for (int contacts = 0; contacts < kMostContactsPerDot; ++contacts) {
    const bool mayBounce = pen.bounces < pen.bounceLimit;
    // The radius is half the ball's diameter, so the line follows the ball's centre. After the
    // last counted bounce only walls are looked for.
    const auto hit = physics.CircleCast(pen.position, _scaleBall / 2, pen.direction, _distance,
                                        mayBounce ? layerCheck : LayerMask(1 << wallLayer));
    if (!hit) break;
    const Object& other = hit->collider->object();
    // Wall bounces on extra dots are not counted, so with golden aim they may go on past the
    // limit.
    const bool isFree = isExtraDot && other.Layer() == wallLayer;
    // The limit is at most the number of markers, which keeps the index in range. The marker is
    // set before the end-line test, so it also shows where the line ends there.
    if (mayBounce) {
      _reflectObj[pen.bounces]->SetPosition(hit->point);
      _reflectObj[pen.bounces]->SetActive(true);
    }
    // Past its last bounce the line goes straight through bricks, but it never leaves the board.
    if (other.HasTag(kEndLineTag) || !(mayBounce || (isFree && _isGoldenAim))) return false;
    pen.position += pen.direction * hit->distance;
    pen.direction = glm::reflect(pen.direction, hit->normal);
    if (!isFree) ++pen.bounces;
  }
  pen.position += pen.direction * _distance;
  return true;
}

void ShowDirection::ShowDirGravity(Vec2 startPos, Vec2 dir) {
  ClearClone();
  _numberBall = _dots.size();
  dir = Normalized(dir);

  auto& physics = Service<PhysicsWorld>();
  const LayerMask walls = physics.Mask({border});
  std::size_t count = 0;
  for (Vec2 position = startPos; count < std::min(_dots.size(), kMostGravityDots);
       position += dir * _distance) {
    PlaceDot(count++, position);
    // The dot is placed before the cast, so the last one stands in front of the wall.
    if (physics.CircleCast(position, kGravityBallRadius, dir, _distance, walls)) break;
  }
  HideDotsFrom(count);
}

void ShowDirection::PlaceDot(std::size_t index, Vec2 position) {
  if (index < _dots.size()) {
    _dots[index]->object().SetPosition(position);
    _dots[index]->SetActive(true);
  } else {
    Object& dot = *cloneDots.emplace_back(_extraDot.Spawn(&object(), Vec3(position, 0)));
    dot.Require<SpriteRenderer>().color = _dots.front()->color;
  }
}

void ShowDirection::HideDotsFrom(std::size_t index) {
  for (; index < _dots.size(); ++index) _dots[index]->SetActive(false);
}

void ShowDirection::HideMarkers() {
  for (const auto& marker : _reflectObj) marker->SetActive(false);
}

void ShowDirLevel1::OnShow() {
  const GameMaster& hub = *GameMaster::Instance;
  if (hub.currentMode == Mode::Normal && hub.CurrentLevel() == 0) StartRoutine(Sweep());
}

Routine ShowDirLevel1::Sweep() {
  co_await EndOfFrame();
  co_await While([] { return PlayUI::Instance->PreviewIsShow(); });
  // A quick player is already at it.
  const FirePointController& launcher = *FirePointController::Instance;
  if (launcher.IsAiming() || !launcher.IsReady()) co_return;

  const auto pose = [this](float progress) {
    const Vec2 firePoint = FirePointController::Instance->StartPoint();
    const Vec2 aim = glm::mix(startDir, endDir, progress);
    hand->SetPosition(firePoint + aim);
    showDirection->ShowDir(firePoint, aim);
  };
  // Posed before the hint is shown, so the hand does not first appear at its old place.
  pose(0);
  obj->SetActive(true);
  // Swings from startDir to endDir and back without end, until StopDir kills it by its id.
  tween::Number(*this, 0, 1, 5, pose)
      .SetEase(Ease::Linear)
      .SetLoops(kForever, LoopType::Yoyo)
      .SetId(kSweepId);
}

void ShowDirLevel1::StopDir() { tween::KillId(kSweepId); }

void ShowDirLevel1::OnUpdate() {
  if (Input::PointerPressed()) EndDemonstration();
}

void ShowDirLevel1::EndDemonstration() {
  // Later presses stop here, so they do not clear the player's own line.
  if (!obj->ActiveSelf()) return;
  // A tween still running would draw the line again after CancelShow.
  StopDir();
  obj->SetActive(false);
  if (!FirePointController::Instance->IsAiming()) showDirection->CancelShow();
}

}  // namespace quindle
