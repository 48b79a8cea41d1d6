/*
 * Turns a table into bones and animations, and samples those animations at a given time. Read
 * takes the bones before the animations, because a track finds its bone by name and folds the
 * bone's rest value into its keys. Apply can therefore write key values straight into a pose
 * without knowing the rest pose. Bad entries are refused through the table they stand in, while a
 * failed lookup by name later on throws an AssetError.
 */
#include "engine/skeleton_data.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>

#include "engine/assets.h"
#include "engine/ease.h"

namespace engine {
namespace {

// In the order of BonePose::Channel, since ChannelNamed turns a position in this list into the
// enum's value.
constexpr std::array<std::string_view, BonePose::kChannelCount> kChannelNames{
    "x", "y", "angle", "scale", "scaleX", "scaleY", "alpha"};

template <class Value>
using Keys = std::vector<typename SkeletonAnimation::Track<Value>::Key>;

template <class Named>
auto FindNamed(const std::vector<Named>& list, std::string_view name) {
  return std::ranges::find(list, name, &Named::name);
}

// The first key that is later than `time`.
auto NextKey(const auto& keys, float time) {
  // A key exactly at `time` counts as reached. The end means that the last key has been reached
  // too.
  return std::ranges::find_if(keys, [time](const auto& key) { return key.time > time; });
}

class SkeletonReader {
 public:
  SkeletonReader(const Table& table, SkeletonData& data) : _data(data) {
    // Goes in front of picture names as it stands, so a folder needs its closing slash: "rescue/"
    // and "body" give "rescue/body".
    if (const auto art = table.Find("art")) _art = art->String();
  }

  void ReadBone(const std::string& name, const Table& entry) {
    Bone bone{.name = name};
    for (const auto& [key, value] : entry.Members()) {
      if (key == "parent") {
        // The bone itself is added only after this loop, so its parent has to be an earlier one.
        // Skeleton::UpdatePose relies on that order.
        bone.parent = static_cast<int>(BoneNamed(value.String(), value));
      } else if (key == "sprite") {
        bone.rest.sprite = SpriteOf(value);
      } else if (key == "pivot") {
        bone.pivot = value.Point();
      } else if (key == "layer") {
        bone.layer = value.Int();
      } else {
        bone.rest.values[ChannelNamed(key, value)] = value.Float();
      }
    }
    _data.bones.push_back(std::move(bone));
  }

  void ReadAnimation(const std::string& name, const Table& entry) {
    // Read ahead of the loop, because ReadTrack needs the length to spread and check its keys,
    // wherever it stands in the entry.
    SkeletonAnimation animation{.name = name, .length = entry["length"].Float()};
    // Skeleton::OnUpdate takes the time modulo the length, which has no result for zero.
    if (animation.length <= 0) entry["length"].Refuse("expected more than 0 seconds");
    for (const auto& [key, value] : entry.Members()) {
      if (key == "linear") {
        animation.isLinear = value.Bool();
      } else if (key != "length") {
        ReadTrack(key, value, animation);
      }
    }
    _data.animations.push_back(std::move(animation));
  }

 private:
  void ReadTrack(std::string_view target, const Table& track, SkeletonAnimation& animation) const {
    const std::size_t dot = target.find('.');
    if (dot == target.npos) track.Refuse("expected a name such as \"arm.angle\"");
    // The name is split at the first dot: "arm.angle" is the property "angle" of the bone "arm".
    const std::size_t bone = BoneNamed(target.substr(0, dot), track);
    const std::string_view property = target.substr(dot + 1);
    if (property == "sprite") {
      const auto read = [this](const Table& value) { return SpriteOf(value); };
      // The channel stays at its default, as Apply does not read it for sprites.
      animation.sprites.push_back({bone, {}, ReadKeys<Sprite>(track, animation.length, read)});
      return;
    }
    const BonePose::Channel channel = ChannelNamed(property, track);
    const float rest = _data.bones[bone].rest.values[channel];
    const auto read = [channel, rest](const Table& value) {
      if (channel == BonePose::kAlpha) return value.Float();
      // Depends on the enum's order, in which x, y and angle come first. A key of 40 on a rest
      // angle of 10 is stored as 50, and a key of 1.5 on a rest scale of 2 as 3.
      return channel <= BonePose::kAngle ? rest + value.Float() : rest * value.Float();
    };
    animation.numbers.push_back({bone, channel, ReadKeys<float>(track, animation.length, read)});
  }

  template <class Value>
  static Keys<Value> ReadKeys(const Table& track, float length, const auto& read) {
    // A lone value becomes a single key at 0, which Apply then holds for the whole animation.
    if (!track.IsList()) return {{0, read(track)}};
    const std::vector<Table> entries = track.List(2);
    Keys<Value> keys;
    for (const Table& entry : entries) {
      if (entry.IsList()) {
        const std::vector<Table> pair = entry.List(2);
        keys.push_back({pair[0].Float(), read(pair[1])});
      } else {
        // The entry's place over the last place: three values in 0.8 seconds land at 0, 0.4 and
        // 0.8. Pairs count as places too, so a mixed list keeps its spacing.
        const float share =
            static_cast<float>(keys.size()) / static_cast<float>(entries.size() - 1);
        keys.push_back({length * share, read(entry)});
      }
      const bool isInOrder = keys.size() == 1 || keys.back().time > keys[keys.size() - 2].time;
      // Equal times are refused as well. NextKey takes the first later key it meets, which is the
      // right one only while times rise.
      if (!isInOrder || keys.back().time < 0 || keys.back().time > length) {
        entry.Refuse("expected rising times within the animation's length");
      }
    }
    return keys;
  }

  std::size_t BoneNamed(std::string_view name, const Table& where) const {
    const auto found = FindNamed(_data.bones, name);
    if (found == _data.bones.end()) where.Refuse(fmt::format("no earlier bone \"{}\"", name));
    return static_cast<std::size_t>(found - _data.bones.begin());
  }

  static BonePose::Channel ChannelNamed(std::string_view name, const Table& where) {
    const auto found = std::ranges::find(kChannelNames, name);
    if (found == kChannelNames.end()) where.Refuse(fmt::format("unknown property \"{}\"", name));
    return static_cast<BonePose::Channel>(found - kChannelNames.begin());
  }

  Sprite SpriteOf(const Table& value) const {
    const std::string name = _art + value.String();
    try {
      return Sprite(name);
    } catch (const AssetError&) {
      // Reports the missing picture at the entry that names it.
      value.Refuse(fmt::format("no picture \"{}\"", name));
    }
  }

  // Filled while the reader runs, so a lookup sees the bones read so far.
  SkeletonData& _data;
  std::string _art;
};

}  // namespace

void SkeletonAnimation::Apply(float time, std::vector<BonePose>& pose) const {
  for (const auto& track : numbers) {
    float& value = pose[track.bone].values[track.channel];
    const auto to = NextKey(track.keys, time);
    if (to == track.keys.begin() || to == track.keys.end()) {
      // Outside the keys the nearest one holds: the last value after the end, the first value
      // before the start.
      value = to == track.keys.end() ? track.keys.back().value : to->value;
      continue;
    }
    const auto from = std::prev(to);
    // The time is at or after `from` and before `to`, so the divisor is above zero. Between 0 at 0
    // seconds and 40 at 0.4, a linear track gives 10 at 0.1.
    const float share = (time - from->time) / (to->time - from->time);
    value = Lerp(from->value, to->value, isLinear ? share : Evaluate(Ease::InOutSine, share));
  }
  for (const auto& track : sprites) {
    const auto next = NextKey(track.keys, time);
    // Pictures don't mix: each key holds until the next is reached, and the first also covers the
    // time before it.
    pose[track.bone].sprite = (next == track.keys.begin() ? next : std::prev(next))->value;
  }
}

std::shared_ptr<const SkeletonData> SkeletonData::Load(std::string_view name) {
  const std::string asset = fmt::format("skeletons/{}.json", name);
  return Read(Table::Load(asset), asset);
}

std::shared_ptr<const SkeletonData> SkeletonData::Read(const Table& table, std::string name) {
  auto data = std::make_shared<SkeletonData>();
  data->name = std::move(name);
  SkeletonReader reader(table, *data);
  for (const auto& [bone, entry] : table["bones"].Members()) reader.ReadBone(bone, entry);
  for (const auto& [animation, entry] : table["animations"].Members()) {
    reader.ReadAnimation(animation, entry);
  }

  data->drawOrder.resize(data->bones.size());
  std::iota(data->drawOrder.begin(), data->drawOrder.end(), 0);
  // Has to be stable, as the layer alone is compared: layers 0, -1, 0 give the order 1, 0, 2.
  std::ranges::stable_sort(data->drawOrder, {},
                           [&data](std::size_t bone) { return data->bones[bone].layer; });
  return data;
}

// Skeleton keeps the address of the result, which lasts because it shares ownership of the data.
const SkeletonAnimation& SkeletonData::Animation(std::string_view animation) const {
  const auto found = FindNamed(animations, animation);
  if (found != animations.end()) return *found;
  throw AssetError(fmt::format("{}: no animation \"{}\"", name, animation));
}

std::size_t SkeletonData::BoneIndex(std::string_view bone) const {
  const auto found = FindNamed(bones, bone);
  if (found == bones.end()) throw AssetError(fmt::format("{}: no bone \"{}\"", name, bone));
  return static_cast<std::size_t>(found - bones.begin());
}

}  // namespace engine
