/*
 * Rebuilds the whole pose on each change: UpdatePose copies the rest pose, lets the current
 * animation overwrite what it has tracks for, mixes in the pose that Begin saved while a blend is
 * left, and places each bone under its parent. OnUpdate moves the time on and starts the next
 * queued entry at the end of a pass. Draw only reads the finished result, so code that changes the
 * rest pose, the animation or the blend must call UpdatePose afterwards.
 */
#include "engine/skeleton.h"

#include <cmath>

#include "engine/object.h"
#include "engine/render/painter.h"

namespace engine {
namespace {

constexpr float kBlendSeconds = 0.15f;

// The y axis is the x axis turned a quarter, (-y, x), before each gets its own scale.
Mat4 MatrixOf(const BonePose& pose) {
  const auto& values = pose.values;
  const Vec2 along = DirectionAt(values[BonePose::kAngle]) * values[BonePose::kScale];
  Mat4 matrix(1);
  matrix[0] = Vec4(along * values[BonePose::kScaleX], 0, 0);
  matrix[1] = Vec4(Vec2(-along.y, along.x) * values[BonePose::kScaleY], 0, 0);
  matrix[3] = Vec4(values[BonePose::kX], values[BonePose::kY], 0, 1);
  return matrix;
}

}  // namespace

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : _data(std::move(data)), _placed(_data->bones.size()) {
  for (const Bone& bone : _data->bones) _rest.push_back(bone.rest);
  UpdatePose();
}

void Skeleton::SetAnimation(std::string_view name, bool loops, Action whenComplete) {
  // An unknown name throws here, before anything has changed.
  Begin({&_data->Animation(name), loops, std::move(whenComplete)});
  _queue.clear();
  UpdatePose();
}

void Skeleton::QueueAnimation(std::string_view name, bool loops, Action whenComplete) {
  if (!_current.animation) return SetAnimation(name, loops, std::move(whenComplete));
  _queue.push_back({&_data->Animation(name), loops, std::move(whenComplete)});
}

void Skeleton::SnapToAnimation() {
  _blendLeft = 0;
  UpdatePose();
}

std::string_view Skeleton::CurrentAnimation() const {
  return _current.animation ? std::string_view(_current.animation->name) : "";
}

void Skeleton::Dress(std::string_view bone, Sprite sprite) {
  _rest[_data->BoneIndex(bone)].sprite = sprite;
  UpdatePose();
}

void Skeleton::Begin(Entry entry) {
  _blendFrom = _pose;
  _blendLeft = _current.animation ? kBlendSeconds : 0;
  _current = std::move(entry);
  _time = 0;
}

void Skeleton::OnUpdate() {
  if (!_current.animation) return;
  _time += Time::Delta();
  _blendLeft = std::max(_blendLeft - Time::Delta(), 0.f);

  Action completed;
  if (const float length = _current.animation->length; _time >= length) {
    // Taken out of the entry, so a looping animation calls it only once.
    completed = std::exchange(_current.whenComplete, {});
    if (_queue.empty()) {
      // A loop keeps the overshoot: 1.05 seconds into a length of 1 goes on from 0.05.
      _time = _current.loops ? std::fmod(_time, length) : length;
    } else {
      Begin(std::move(_queue.front()));
      _queue.pop_front();
    }
  }
  UpdatePose();
  // Last, because it may set another animation.
  if (completed) completed();
}

void Skeleton::UpdatePose() {
  _pose = _rest;
  if (_current.animation) _current.animation->Apply(_time, _pose);

  // Parents come before their children, so _placed[parent] already belongs to this pose.
  for (std::size_t bone = 0; bone < _pose.size(); ++bone) {
    auto& values = _pose[bone].values;
    for (std::size_t i = 0; _blendLeft > 0 && i < values.size(); ++i) {
      // The old pose's share falls from 1 to 0: with 0.05 seconds left it is a third.
      values[i] = Lerp(values[i], _blendFrom[bone].values[i], _blendLeft / kBlendSeconds);
    }
    const int parent = _data->bones[bone].parent;
    const Placed above = parent < 0 ? Placed{} : _placed[static_cast<std::size_t>(parent)];
    _placed[bone] = {above.matrix * MatrixOf(_pose[bone]), above.alpha * values[BonePose::kAlpha]};
  }
}

void Skeleton::Draw(Painter& painter) const {
  for (const std::size_t bone : _data->drawOrder) {
    const Sprite sprite = _pose[bone].sprite;
    const Placed& placed = _placed[bone];
    if (!sprite || placed.alpha <= 0) continue;
    // Puts the pivot on the bone: a 40 by 60 picture with pivot (0.5, 0) gets the corner (-20, 0).
    const Vec2 corner = -sprite.Size() * _data->bones[bone].pivot;
    painter.SetModel(object().WorldMatrix() * placed.matrix);
    painter.Picture(sprite, {corner, corner + sprite.Size()},
                    color.WithAlpha(color.a * placed.alpha));
  }
}

}  // namespace engine
