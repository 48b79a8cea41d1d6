/*
 * Changes properties, numbers and sequences of steps over time, from one list of shared records.
 * Make adds a record and returns a Tween, a weak handle through which the setters fill in the
 * rest. RunFrame adds the clock's delta and calls Seek, which finds the cycle and progress; Apply
 * then writes the value and passes the time on to the steps. The start value is read only at the
 * first Seek after the delay. Records that are over leave the list at the end of a frame, as do
 * nested ones, which their sequence keeps alive.
 */
#include "engine/tween.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/render/renderer.h"
#include "engine/world.h"

namespace engine {
namespace {

// Slack in seconds, as summed frame times seldom hit a length exactly. Without it a tween could
// need one more frame to end.
constexpr double kTolerance = 1e-5;

struct Tweens {
  std::vector<std::shared_ptr<TweenState>> running;
};

// A property of up to four numbers.
struct Channel {
  // Both are null for sequences and Number tweens. The getter also serves as the property's
  // identity in IsLastToDrive.
  Vec4 (*get)(Trackable&) = nullptr;
  void (*set)(Trackable&, Vec4) = nullptr;
};

// The casts are unchecked, so these channels may only go with a target that was passed in as an
// Object, and kColor with a Renderer.
template <Vec3 (Object::*Get)() const, void (Object::*Set)(Vec3)>
constexpr Channel kObjectChannel{
    [](Trackable& target) { return Vec4((static_cast<Object&>(target).*Get)(), 0); },
    [](Trackable& target, Vec4 value) { (static_cast<Object&>(target).*Set)(Vec3(value)); }};

constexpr Channel kPosition = kObjectChannel<&Object::Position, &Object::SetPosition>;
constexpr Channel kLocalPosition =
    kObjectChannel<&Object::LocalPosition, &Object::SetLocalPosition>;
constexpr Channel kScale = kObjectChannel<&Object::LocalScale, &Object::SetLocalScale>;
constexpr Channel kRotation = kObjectChannel<&Object::LocalRotation, &Object::SetLocalRotation>;
constexpr Channel kColor{[](Trackable& target) {
                           const Color c = static_cast<Renderer&>(target).color;
                           return Vec4(c.r, c.g, c.b, c.a);
                         },
                         [](Trackable& target, Vec4 v) {
                           static_cast<Renderer&>(target).color = {v.r, v.g, v.b, v.a};
                         }};

// Bit i: the tween drives number i of its channel and leaves the others to whoever else does.
enum Axes : unsigned { kX = 1, kY = 2, kZ = 4, kW = 8, kXyz = 7 };

}  // namespace

struct TweenState {
  struct Step {
    // Seconds from the start of the sequence's cycle.
    double start = 0;
    std::shared_ptr<TweenState> tween;
    // Reached its end in this cycle; RewindSteps clears it for the next.
    bool isDone = false;
  };

  Handle<Trackable> target;
  Channel channel;
  unsigned axes = 0;
  Vec4 from{0};
  Vec4 to{0};
  Vec4 lastWritten{0};
  // Added to the value, from the uneased progress.
  std::function<Vec3(float)> offset;
  std::function<void(float)> setNumber;
  std::vector<Step> steps;

  // Seconds of one cycle. A speed-based tween holds units per second here until Begin converts it.
  double duration = 0;
  double delay = 0;
  double elapsed = 0;
  int loops = 1;
  int cycle = 0;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  Clock clock = Clock::Game;
  bool isRelative = false;
  bool isSpeedBased = false;
  // Belongs to a sequence, which gives it its time. RunFrame and the kills by target or id pass it
  // over.
  bool isNested = false;
  bool hasBegun = false;
  // Something else has moved the value of this relative tween, so its end value may need rounding.
  bool wasDisturbed = false;
  bool isOver = false;
  std::string id;
  Action onUpdate;
  Action onComplete;

  // The handle turns false when its target is gone, which ends the tween without a completion
  // call.
  bool IsLive() const { return !isOver && target; }
  // The delay counts once, not per loop: a delay of 0.5 and three loops of 1 second make 3.5.
  double Length() const { return delay + duration * std::max(loops, 1); }

  void Begin() {
    hasBegun = true;
    // Read this late so that the tween starts from wherever the target is once the delay is over.
    if (channel.get) from = lastWritten = channel.get(*target);
    if (!isSpeedBased) return;
    // A relative tween's `to` is already the distance.
    Vec4 way = isRelative ? to : to - from;
    // Clears the numbers that are not driven, so they add nothing to the distance.
    for (int i = 0; i < 4; ++i) way[i] *= static_cast<float>(axes >> i & 1);
    // A way of 10 at a speed of 5 takes 2 seconds. Without a speed the tween becomes instant.
    duration = duration > 0 ? glm::length(way) / duration : 0;
  }

  // Sets the value for `time` seconds after the tween was made. Answers whether that is its end.
  bool Seek(double time) {
    // Nothing is read or written during the delay.
    if (time + kTolerance < delay) return false;
    if (!hasBegun) Begin();
    // The tolerance lets in a time just short of the delay, which would be negative here.
    const double run = std::max(time - delay, 0.0);
    const bool isEnd = loops != kForever && run + kTolerance >= duration * loops;
    const bool isInstant = duration <= 0;
    // At the end the division would name the cycle after the last, so that is set by hand: two
    // loops of 1 second end in cycle 1 at progress 1. Before the end, 2.3 seconds are cycle 2 at
    // 0.3.
    const int nowCycle = isEnd ? loops - 1 : (isInstant ? 0 : static_cast<int>(run / duration));
    float progress = isEnd || isInstant ? 1 : static_cast<float>(run / duration - nowCycle);
    if (std::exchange(cycle, nowCycle) != nowCycle && !steps.empty()) RewindSteps();
    // Odd cycles run backwards, so a yoyo with an even number of loops ends where it began.
    if (loopType == LoopType::Yoyo && cycle % 2 == 1) progress = 1 - progress;

    Apply(progress, isEnd);
    // Apply can run callbacks that kill this tween or destroy its target, so the state is asked
    // for again.
    if (onUpdate && IsLive()) onUpdate();
    return isEnd;
  }

  void Apply(float progress, bool isEnd) {
    const float eased = Evaluate(ease, progress);
    // The end takes `to` itself, free of any rounding in the interpolation.
    if (setNumber) setNumber(eased == 1 ? to.x : Lerp(from.x, to.x, eased));
    if (channel.get) Write(eased, offset ? Vec4(offset(progress), 0) : Vec4(0), isEnd);
    // Steps get the uneased time: a sequence's own ease does not change them.
    RunSteps(progress * duration);
  }

  void Write(float eased, Vec4 extra, bool isEnd) {
    // Starts from the current value, so that numbers outside `axes` are written back unchanged.
    Vec4 value = channel.get(*target);
    for (int i = 0; i < 4; ++i) {
      if (!(axes >> i & 1)) continue;
      if (!isRelative) {
        value[i] = (eased == 1 ? to[i] : Lerp(from[i], to[i], eased)) + extra[i];
        continue;
      }
      // Whatever else moved the value moves this tween's base, and rounding takes out the drift.
      wasDisturbed |= value[i] != lastWritten[i];
      // With a base of 10 and 12 last written, an outside change to 15 makes the base 13. A tween
      // by 5 then ends at 18.
      from[i] += value[i] - lastWritten[i];
      value[i] = from[i] + to[i] * eased + extra[i];
      // Another tween that still drives this number would take the rounding for an outside move,
      // so only the last one rounds. 2.00003 becomes 2.
      if (isEnd && wasDisturbed && IsLastToDrive(i)) {
        value[i] = static_cast<float>(std::round(value[i] * 1e4) / 1e4);
      }
    }
    channel.set(*target, value);
    // Read back rather than copied from `value`, so a property that stores it differently does not
    // look disturbed on the next write.
    lastWritten = channel.get(*target);
  }

  // Position and local position count as different properties here, because their getters differ.
  bool IsLastToDrive(int axis) const {
    return std::ranges::none_of(Service<Tweens>().running, [&](const auto& other) {
      return other.get() != this && other->IsLive() && other->target == target &&
             other->channel.get == channel.get && (other->axes >> axis & 1);
    });
  }

  void RunSteps(double time) {
    // A callback may end the sequence midway, so that is checked before each step.
    for (std::size_t i = 0; i < steps.size() && IsLive(); ++i) {
      // Its own share of the step, as a callback may add steps and so move the entries of the
      // list.
      const std::shared_ptr<TweenState> part = steps[i].tween;
      // A step that is not due yet gets a negative time, which its Seek turns down.
      if (steps[i].isDone || !part->IsLive() || !part->Seek(time - steps[i].start)) continue;
      steps[i].isDone = true;
      // Called here and not through Finish, which would set isOver and keep the step from running
      // in the next cycle.
      if (part->onComplete && part->IsLive()) part->onComplete();
    }
  }

  void RewindSteps() {
    // A long frame can jump past the end of a cycle. Steps still open then get their end values
    // and completion calls before the next cycle starts. They keep hasBegun, so an absolute step
    // repeats from the start value it first read.
    RunSteps(duration);
    for (Step& step : steps) step.isDone = false;
  }

  void Finish() {
    if (!IsLive()) return;
    // Set before the callback, which therefore sees a tween that has ended and cannot complete it
    // again.
    isOver = true;
    if (onComplete) onComplete();
  }

  void Kill(bool complete) {
    // An endless tween has no end to jump to, so it just stops where it is.
    if (complete && IsLive() && loops != kForever && !std::exchange(isCompleting, true)) {
      // Needed before Length, since Begin may turn a speed into a duration.
      if (!hasBegun) Begin();
      Seek(Length());
      Finish();
    }
    isOver = true;
  }

 private:
  // Keeps an update callback that completes its own tween from recursing.
  bool isCompleting = false;
};

namespace {

// `state` refers to an entry of the list, so `setUp` must not make another tween: growth would
// move that entry.
Tween Make(Trackable& target, float seconds, const auto& setUp) {
  const auto& state = Service<Tweens>().running.emplace_back(std::make_shared<TweenState>());
  state->target = &target;
  state->duration = seconds;
  setUp(*state);
  return Tween(state);
}

Tween Drive(Trackable& target, Channel channel, unsigned axes, Vec4 to, float seconds,
            std::function<Vec3(float)> offset = {}) {
  return Make(target, seconds, [&](TweenState& state) {
    state.channel = channel;
    state.axes = axes;
    state.to = to;
    state.offset = std::move(offset);
  });
}

// `vibrato` is swings per second: 10 over half a second gives 5. Short tweens still get 2.
int SwingCount(int vibrato, float seconds) {
  return std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
}

Tween Punch(Object& object, Channel channel, Vec3 punch, float seconds, int vibrato,
            float elasticity) {
  const auto swings = static_cast<float>(SwingCount(vibrato, seconds));
  const auto offset = [=](float t) {
    // The factor 1 - t fades the swings out to exactly the base. With 5 swings, t = 0.1 gives 0.9
    // of the punch and t = 0.3 gives -0.7 before elasticity.
    const float swing = std::sin(t * swings * kPi) * (1 - t);
    // Elasticity scales only the swings backwards: at 0 there are none.
    return punch * (swing < 0 ? swing * elasticity : swing);
  };
  // Relative by 0, so the offset alone moves the value and a punch adds to other motion of the
  // object.
  return Drive(object, channel, kXyz, Vec4(0), seconds, offset).SetRelative();
}

// Tweens made by a completion callback are not among those that this call kills.
void KillWhere(bool complete, const auto& matches) {
  const auto& running = Service<Tweens>().running;
  // By index, because a completion callback may add tweens and move the list's storage.
  for (std::size_t i = 0, count = running.size(); i < count; ++i) {
    TweenState& state = *running[i];
    if (!state.isOver && !state.isNested && matches(state)) state.Kill(complete);
  }
}

void AddStep(TweenState& sequence, double start, std::shared_ptr<TweenState> step) {
  // The handle's tween may already have ended and left the list.
  if (!step) return;
  step->isNested = true;
  // A parallel step lengthens the sequence only if it ends later than the rest. The length is
  // taken now, so a step's delay and loops must be set before it is added.
  sequence.duration = std::max(sequence.duration, start + step->Length());
  sequence.steps.push_back({start, std::move(step)});
}

}  // namespace

template <class Change>
Tween Tween::With(Change change) const {
  // Does nothing once the tween is gone, so old handles can still be called.
  if (const auto state = _state.lock()) change(*state);
  return *this;
}

Tween Tween::SetEase(Ease ease) const {
  return With([&](TweenState& state) { state.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
  return With([&](TweenState& state) { state.delay = seconds; });
}

Tween Tween::SetLoops(int count, LoopType type) const {
  return With([&](TweenState& state) {
    state.loops = count;
    state.loopType = type;
  });
}

Tween Tween::SetRelative() const {
  return With([](TweenState& state) { state.isRelative = true; });
}

Tween Tween::SetSpeedBased() const {
  return With([](TweenState& state) { state.isSpeedBased = true; });
}

Tween Tween::SetRealTime() const {
  return With([](TweenState& state) { state.clock = Clock::Real; });
}

Tween Tween::SetId(std::string_view id) const {
  return With([&](TweenState& state) { state.id = id; });
}

Tween Tween::OnUpdate(Action action) const {
  return With([&](TweenState& state) { state.onUpdate = std::move(action); });
}

Tween Tween::OnComplete(Action action) const {
  return With([&](TweenState& state) { state.onComplete = std::move(action); });
}

Tween Tween::Append(const Tween& next) const {
  return With([&](TweenState& state) { AddStep(state, state.duration, next._state.lock()); });
}

Tween Tween::Join(const Tween& parallel) const {
  return With([&](TweenState& state) {
    // Starts together with the step added last, not with the sequence. Without steps that is 0.
    AddStep(state, state.steps.empty() ? 0 : state.steps.back().start, parallel._state.lock());
  });
}

Tween Tween::AppendInterval(float seconds) const {
  // Moves only the end, from which the next Append starts; a following Join still goes by the last
  // step.
  return With([&](TweenState& state) { state.duration += seconds; });
}

Tween Tween::AppendCallback(Action action) const {
  return With([&](TweenState& state) {
    // The call is an empty tween of its own, nested as a step. It needs a live target to belong
    // to.
    if (state.target) Append(tween::DelayedCall(*state.target, 0, std::move(action)));
  });
}

bool Tween::IsActive() const {
  const auto state = _state.lock();
  return state && state->IsLive();
}

void Tween::Kill(bool complete) const {
  With([&](TweenState& state) { state.Kill(complete); });
}

namespace tween {

Tween Move(Object& object, Vec3 to, float seconds) {
  return Drive(object, kPosition, kXyz, Vec4(to, 0), seconds);
}

Tween MoveX(Object& object, float to, float seconds) {
  // Fills all four numbers with `to`; the axes pick the one that is used.
  return Drive(object, kPosition, kX, Vec4(to), seconds);
}

Tween MoveY(Object& object, float to, float seconds) {
  return Drive(object, kPosition, kY, Vec4(to), seconds);
}

Tween LocalMove(Object& object, Vec3 to, float seconds) {
  return Drive(object, kLocalPosition, kXyz, Vec4(to, 0), seconds);
}

Tween LocalMoveX(Object& object, float to, float seconds) {
  return Drive(object, kLocalPosition, kX, Vec4(to), seconds);
}

Tween LocalMoveY(Object& object, float to, float seconds) {
  return Drive(object, kLocalPosition, kY, Vec4(to), seconds);
}

Tween LocalMoveZ(Object& object, float to, float seconds) {
  return Drive(object, kLocalPosition, kZ, Vec4(to), seconds);
}

Tween Scale(Object& object, Vec3 to, float seconds) {
  return Drive(object, kScale, kXyz, Vec4(to, 0), seconds);
}

Tween Scale(Object& object, float to, float seconds) { return Scale(object, Vec3(to), seconds); }

Tween ScaleX(Object& object, float to, float seconds) {
  return Drive(object, kScale, kX, Vec4(to), seconds);
}

Tween ScaleY(Object& object, float to, float seconds) {
  return Drive(object, kScale, kY, Vec4(to), seconds);
}

Tween LocalRotate(Object& object, Vec3 degrees, float seconds) {
  return Drive(object, kRotation, kXyz, Vec4(degrees, 0), seconds);
}

Tween Jump(Object& object, Vec3 to, float height, float seconds) {
  // Zero at both ends and `height` in the middle: a height of 2 gives 1.5 at t = 0.25.
  const auto arc = [height](float t) { return Vec3(0, height * 4 * t * (1 - t), 0); };
  // The arc follows uneased progress, so a linear way keeps the two in step.
  return Drive(object, kPosition, kXyz, Vec4(to, 0), seconds, arc).SetEase(Ease::Linear);
}

Tween PunchScale(Object& object, Vec3 punch, float seconds, int vibrato, float elasticity) {
  return Punch(object, kScale, punch, seconds, vibrato, elasticity);
}

Tween PunchPosition(Object& object, Vec3 punch, float seconds, int vibrato, float elasticity) {
  return Punch(object, kLocalPosition, punch, seconds, vibrato, elasticity);
}

Tween ShakePosition(Object& object, Vec3 strength, float seconds, int vibrato, float randomness) {
  const int swings = SwingCount(vibrato, seconds);
  // The path starts and ends at zero offset, with swings - 1 corners between, which makes `swings`
  // legs.
  std::vector<Vec3> corners{Vec3(0)};
  float angle = CosmeticRandom().Float(0, 360);
  for (int i = 1; i < swings; ++i) {
    // Each corner is nearer to the base: with 5 swings they keep 0.8, 0.6, 0.4 and 0.2 of the
    // strength.
    const float fade = 1 - static_cast<float>(i) / static_cast<float>(swings);
    corners.push_back(Vec3(DirectionAt(angle), 0) * strength * fade);
    // Half a turn sends the next corner to the opposite side, and `randomness` bends that by up to
    // as many degrees.
    angle += 180 + CosmeticRandom().Float(-randomness, randomness);
  }
  corners.emplace_back(0);
  const auto offset = [corners = std::move(corners)](float t) {
    // The whole part is the leg and the rest the way along it: with 6 corners, t = 0.5 gives 2.5,
    // halfway from corner 2 to 3.
    const float along = t * static_cast<float>(corners.size() - 1);
    // At t = 1 the whole part is the last corner, which has no next one, so the leg stays one
    // below.
    const std::size_t leg = std::min(static_cast<std::size_t>(along), corners.size() - 2);
    return glm::mix(corners[leg], corners[leg + 1], along - static_cast<float>(leg));
  };
  return Drive(object, kLocalPosition, kXyz, Vec4(0), seconds, offset).SetRelative();
}

Tween Fade(Renderer& renderer, float alpha, float seconds) {
  // Drives alpha alone, so red, green and blue can change meanwhile.
  return Drive(renderer, kColor, kW, Vec4(alpha), seconds);
}

Tween Number(Trackable& owner, float from, float to, float seconds,
             std::function<void(float)> set) {
  // Without a channel Begin reads no start value, so the given `from` stands.
  return Make(owner, seconds, [&](TweenState& state) {
    state.axes = kX;
    state.from.x = from;
    state.to.x = to;
    state.setNumber = std::move(set);
  });
}

Tween DelayedCall(Trackable& owner, float seconds, Action action) {
  // An empty sequence has no length, so it completes at the first update after its delay.
  return Sequence(owner).SetDelay(seconds).OnComplete(std::move(action));
}

Tween Sequence(Trackable& owner) {
  // Starts at length 0 and grows with each step or interval added.
  return Make(owner, 0, [](TweenState&) {});
}

void Kill(const Trackable& target, bool complete) {
  KillWhere(complete, [&](const TweenState& state) { return state.target == &target; });
}

void KillId(std::string_view id, bool complete) {
  KillWhere(complete, [&](const TweenState& state) { return state.id == id; });
}

void KillAll(bool complete) {
  KillWhere(complete, [](const TweenState&) { return true; });
}

bool IsTweening(const Trackable& target) {
  return std::ranges::any_of(Service<Tweens>().running, [&](const auto& state) {
    // A nested step does not count for its target; its sequence counts for the sequence's owner.
    return !state->isOver && !state->isNested && state->target == &target;
  });
}

void SetCapacity(int tweens, int sequences) {
  // Steps share the list with other tweens until the end of the frame, hence one sum.
  Service<Tweens>().running.reserve(static_cast<std::size_t>(tweens + sequences));
}

void RunFrame() {
  auto& running = Service<Tweens>().running;
  const ClockState& clocks = World::Current().Clocks();
  // The count is taken first, so tweens made by callbacks wait for the next frame.
  for (std::size_t i = 0, count = running.size(); i < count; ++i) {
    TweenState& state = *running[i];
    const double delta = clocks.Of(state.clock).delta;
    // A tween with no length is a plain assignment, so it lands even while its clock stands still.
    if (state.isNested || !state.IsLive() || (delta <= 0 && state.Length() > 0)) continue;
    state.elapsed += delta;
    // Finish checks again that the tween is live, so one killed during its last update does not
    // complete.
    if (state.Seek(state.elapsed)) state.Finish();
  }
  // Kept until after the loop, since erasing moves the entries that the index counts on.
  std::erase_if(running, [](const auto& state) { return state->isNested || !state->IsLive(); });
}

}  // namespace tween
}  // namespace engine
