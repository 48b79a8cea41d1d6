// Tweens: values that change over time.
//
//   tween::LocalMoveY(brick, -1, 0.5f).SetRelative().OnComplete([this] { Land(); });
//
// A tween reads its start value when it first runs, eases out-quad on the game clock unless told
// otherwise, keeps running while its target is hidden, and ends with its target. Its callbacks may
// use the target freely; anything else that can die sooner goes in as a handle.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/clock.h"
#include "engine/ease.h"
#include "engine/math.h"
#include "engine/signal.h"

namespace engine {

class Object;
class Renderer;
struct TweenState;

enum class LoopType { Restart, Yoyo };
inline constexpr int kForever = -1;

// Names a tween. Safe to keep and to call after the tween has ended.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<TweenState> state) : _state(std::move(state)) {}

  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  // The end value is an offset. Overlapping relative tweens add up.
  Tween SetRelative() const;
  // The duration is a speed, in units per second.
  Tween SetSpeedBased() const;
  Tween SetRealTime() const;
  Tween SetId(std::string_view id) const;
  Tween OnUpdate(Action action) const;
  Tween OnComplete(Action action) const;

  // For a sequence. A tween that is added runs on the sequence's clock and ends with it.
  Tween Append(const Tween& next) const;
  // Starts together with the step appended last.
  Tween Join(const Tween& parallel) const;
  Tween AppendInterval(float seconds) const;
  Tween AppendCallback(Action action) const;

  bool IsActive() const;
  // Completing jumps to the end and runs the completion callback; an endless tween just stops.
  void Kill(bool complete = false) const;

 private:
  template <class Change>
  Tween With(Change change) const;

  std::weak_ptr<TweenState> _state;
};

namespace tween {

// These target the object.
Tween Move(Object& object, Vec3 to, float seconds);
Tween MoveX(Object& object, float to, float seconds);
Tween MoveY(Object& object, float to, float seconds);
Tween LocalMove(Object& object, Vec3 to, float seconds);
Tween LocalMoveX(Object& object, float to, float seconds);
Tween LocalMoveY(Object& object, float to, float seconds);
Tween LocalMoveZ(Object& object, float to, float seconds);
Tween Scale(Object& object, Vec3 to, float seconds);
Tween Scale(Object& object, float to, float seconds);
Tween ScaleX(Object& object, float to, float seconds);
Tween ScaleY(Object& object, float to, float seconds);
// Goes through the numbers as given, so 360 is a full turn.
Tween LocalRotate(Object& object, Vec3 degrees, float seconds);
// One arc of the given height to a world position.
Tween Jump(Object& object, Vec3 to, float height, float seconds);
// Swings about the local value and settles back on it; `vibrato` is swings per second.
Tween PunchScale(Object& object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchPosition(Object& object, Vec3 punch, float seconds, int vibrato = 10,
                    float elasticity = 1);
// Fades out; `randomness` is how many degrees each swing may stray from straight back.
Tween ShakePosition(Object& object, Vec3 strength, float seconds, int vibrato = 10,
                    float randomness = 90);

// This targets the renderer (an image, a text, a sprite or a mesh), not its object.
Tween Fade(Renderer& renderer, float alpha, float seconds);

// These target their owner.
Tween Number(Trackable& owner, float from, float to, float seconds, std::function<void(float)> set);
Tween DelayedCall(Trackable& owner, float seconds, Action action);
Tween Sequence(Trackable& owner);

void Kill(const Trackable& target, bool complete = false);
void KillId(std::string_view id, bool complete = false);
void KillAll(bool complete = false);
bool IsTweening(const Trackable& target);
// A reservation, never a limit.
void SetCapacity(int tweens, int sequences);

// Called by the world.
void RunFrame();

}  // namespace tween
}  // namespace engine
