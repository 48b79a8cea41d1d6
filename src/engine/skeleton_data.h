// Bones and their keyframed animations, read from assets/skeletons/<name>.json:
//
//   {"art": "rescue/",
//    "bones": {"body": {"y": 40, "sprite": "body", "pivot": [0.5, 0]},
//              "arm": {"parent": "body", "x": 30, "y": 70, "sprite": "arm", "layer": -1}},
//    "animations": {"wave": {"length": 0.8, "arm.angle": [0, 40, 0], "body.y": [[0.2, 0], [0.5,
//    9]],
//                            "arm.sprite": "open_hand"}}}
//
// A bone comes after its parent, and is drawn by `layer`, then in the file's order. A track is one
// value, values spread evenly over the length, or [seconds, value] pairs. Its x, y and angle add to
// the bone's own, its scales multiply, and its alpha and sprite replace. Numbers ease from key to
// key unless the animation is "linear".
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprite.h"

namespace engine {

class Table;

struct BonePose {
  // Lengths are the parent's units; the angle is degrees, counter-clockwise.
  enum Channel { kX, kY, kAngle, kScale, kScaleX, kScaleY, kAlpha, kChannelCount };

  std::array<float, kChannelCount> values{0, 0, 0, 1, 1, 1, 1};
  Sprite sprite;
};

struct Bone {
  std::string name;
  // An index, or -1 for none.
  int parent = -1;
  BonePose rest;
  // The fraction of the picture, from its bottom left, that sits on the bone.
  Vec2 pivot{0.5f, 0.5f};
  int layer = 0;
};

struct SkeletonAnimation {
  template <class Value>
  struct Track {
    struct Key {
      float time;
      Value value;
    };

    std::size_t bone = 0;
    BonePose::Channel channel = BonePose::kX;
    std::vector<Key> keys;
  };

  std::string name;
  // Seconds.
  float length = 1;
  bool isLinear = false;
  std::vector<Track<float>> numbers;
  std::vector<Track<Sprite>> sprites;

  // Overwrites what the tracks cover in `pose`, which has an entry for each bone.
  void Apply(float time, std::vector<BonePose>& pose) const;
};

struct SkeletonData {
  // Both throw an AssetError that names the file and the entry.
  static std::shared_ptr<const SkeletonData> Load(std::string_view name);
  static std::shared_ptr<const SkeletonData> Read(const Table& table, std::string name);

  // Both throw an AssetError for a name that this skeleton lacks.
  const SkeletonAnimation& Animation(std::string_view animation) const;
  std::size_t BoneIndex(std::string_view bone) const;

  std::string name;
  std::vector<Bone> bones;
  // Bone indexes, from back to front.
  std::vector<std::size_t> drawOrder;
  std::vector<SkeletonAnimation> animations;
};

}  // namespace engine
