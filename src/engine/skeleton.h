// Plays a skeleton's animations and draws its pictures, in the world or on a canvas.
#pragma once

#include <deque>

#include "engine/render/renderer.h"
#include "engine/skeleton_data.h"

namespace engine {

// It runs on the game clock, and only while it is shown: a hidden skeleton keeps its place and goes
// on from there. Each animation blends in from the pose before it. Unknown names throw.
class Skeleton : public Renderer {
 public:
  explicit Skeleton(std::shared_ptr<const SkeletonData> data);

  // Replaces what plays and what is queued, whose completion calls are dropped. `whenComplete` runs
  // at the end of the first pass. An animation that does not loop keeps its last pose.
  void SetAnimation(std::string_view name, bool loops, Action whenComplete = {});
  // Plays when the animation before it ends, or has finished its current pass if it loops.
  void QueueAnimation(std::string_view name, bool loops, Action whenComplete = {});
  // Drops the blend, for a reset that must not show the old pose.
  void SnapToAnimation();
  // Empty before the first.
  std::string_view CurrentAnimation() const;
  // Seconds.
  float Length(std::string_view name) const { return _data->Animation(name).length; }

  // The picture of a bone wherever no animation gives it another, such as a hat.
  void Dress(std::string_view bone, Sprite sprite);
  // Relative to the bone's parent.
  const BonePose& PoseOf(std::string_view bone) const { return _pose[_data->BoneIndex(bone)]; }

  void OnUpdate() override;
  void Draw(Painter& painter) const override;

 private:
  struct Entry {
    const SkeletonAnimation* animation = nullptr;
    bool loops = false;
    Action whenComplete;
  };
  // Relative to the object.
  struct Placed {
    Mat4 matrix{1};
    float alpha = 1;
  };

  void Begin(Entry entry);
  void UpdatePose();

  std::shared_ptr<const SkeletonData> _data;
  Entry _current;
  std::deque<Entry> _queue;
  // Seconds into the current pass, and left of the blend.
  float _time = 0;
  float _blendLeft = 0;
  // One entry to a bone.
  std::vector<BonePose> _rest, _pose, _blendFrom;
  std::vector<Placed> _placed;
};

}  // namespace engine
