/*
 * Reads small skeletons from JSON, plays them on one puppet and checks bone poses, completion
 * calls and refusals. The tests set or queue an animation, wait, and compare the pose or the log.
 * Their waits are measured against the puppet's two animations, "reach" of two seconds and "wave"
 * of one.
 */
#include "engine/skeleton.h"

#include "engine/assets.h"
#include "support/world_test.h"

namespace engine {
namespace {

class SkeletonTest : public WorldTest {
 protected:
  static std::shared_ptr<const SkeletonData> Read(const std::string& json) {
    return SkeletonData::Read(Table::Parse(json, "arm.json"), "arm.json");
  }
  float Arm(BonePose::Channel channel) const { return skeleton.PoseOf("arm").values[channel]; }

  // A track is written in one of three ways: a plain list is spread evenly over the length, so 0,
  // 100, 60 fall at 0, 1 and 2 seconds; a single number holds throughout; pairs give their own
  // times.
  Skeleton& skeleton = Object::Create("Puppet").Add<Skeleton>(Read(R"({
    "art": "icons/",
    "bones": {"arm": {"x": 10, "scale": 2, "sprite": "star"}},
    "animations": {
      "reach": {"length": 2, "linear": true, "arm.x": [0, 100, 60], "arm.scale": 3,
                "arm.sprite": [[0, "ruby"], [1.2, "heart"]]},
      "wave": {"length": 1, "arm.angle": 30}}})"));
};

TEST_F(SkeletonTest, TracksPoseTheBonesFromTheirRestAndHoldTheLastPose) {
  skeleton.SetAnimation("reach", false);
  EXPECT_EQ(skeleton.Length("reach"), 2);
  Wait(0.5);
  // Half a second is halfway from 0 to 100, and that 50 is added to the resting 10. Scale is
  // multiplied instead: resting 2 times 3 is 6.
  EXPECT_NEAR(Arm(BonePose::kX), 60, 0.1);
  EXPECT_EQ(Arm(BonePose::kScale), 6);
  EXPECT_EQ(skeleton.PoseOf("arm").sprite.Name(), "icons/ruby");
  Wait(5);
  // Past the end the last keys hold: 10 + 60, and the picture set at 1.2 seconds.
  EXPECT_EQ(Arm(BonePose::kX), 70);
  EXPECT_EQ(skeleton.PoseOf("arm").sprite.Name(), "icons/heart");

  skeleton.SetAnimation("wave", true);
  Frames(3);
  // The new animation has no x track, so the bone blends from 70 back to its resting 10; a third
  // of those 60 units is 20.
  EXPECT_NEAR(Arm(BonePose::kX), 50, 0.1) << "a third of the way through the blend";
  Wait(0.2);
  EXPECT_EQ(Arm(BonePose::kX), 10);
  EXPECT_EQ(skeleton.PoseOf("arm").sprite.Name(), "icons/star");
}

TEST_F(SkeletonTest, AQueuedAnimationWaitsForThePassToEndAndHidingOnlyHoldsIt) {
  skeleton.SetAnimation("wave", true, [this] { log += "waved "; });
  Wait(2.5);
  skeleton.QueueAnimation("reach", false, [this] { log += "reached"; });
  skeleton.SetActive(false);
  Wait(3);
  skeleton.SetActive(true);
  // The three hidden seconds do not count. The third pass stands at 2.9 seconds here and ends at
  // 3, so the queued animation has taken over after the next 0.2. The looping animation's call is
  // logged once, however many passes it makes.
  Wait(0.4);
  EXPECT_EQ(skeleton.CurrentAnimation(), "wave");
  Wait(0.2);
  EXPECT_EQ(skeleton.CurrentAnimation(), "reach");
  Wait(5);
  EXPECT_EQ(log, "waved reached");
}

TEST_F(SkeletonTest, SettingDropsTheQueueAndItsCallsAlsoFromACompletionCall) {
  skeleton.SetAnimation("reach", false, [this] { log += "replaced"; });
  // When this pass ends, its own call sets an animation anew, and that must discard the entry
  // queued below before it can start.
  skeleton.SetAnimation("wave", false, [this] { skeleton.SetAnimation("wave", true); });
  skeleton.QueueAnimation("reach", false, [this] { log += "dropped"; });
  Wait(4);
  EXPECT_EQ(skeleton.CurrentAnimation(), "wave");
  EXPECT_EQ(log, "");
  EXPECT_THROW(skeleton.SetAnimation("dance", true), AssetError);
}

TEST_F(SkeletonTest, DamagedDataIsRefusedWithItsFileAndEntry) {
  const struct {
    std::string bone, animation, message;
  } cases[] = {
      {R"("parent": "arm")", R"("length": 1)", "bones.arm.parent: no earlier bone \"arm\""},
      {R"("sprite": "none")", R"("length": 1)", "bones.arm.sprite: no picture \"none\""},
      {"", R"("length": 0)", "animations.a.length: expected more than 0 seconds"},
      {"", R"("length": 1, "arm.z": 1)", "animations.a.arm.z: unknown property \"z\""},
      {"", R"("length": 1, "arm.x": [[0.5, 0], [0.5, 1]])",
       "animations.a.arm.x[1]: expected rising times within the animation's length"},
  };
  // A row supplies the inside of one bone and one animation, and just one of them is faulty. A
  // bone cannot be its own parent, since a parent has to be listed earlier. The index in the last
  // message counts from zero: the second key repeats the time 0.5.
  for (const auto& [bone, animation, message] : cases) {
    try {
      Read(R"({"bones": {"arm": {)" + bone + R"(}}, "animations": {"a": {)" + animation + "}}}");
      // Reached only if the reader threw nothing.
      ADD_FAILURE() << "accepted: " << message;
    } catch (const AssetError& error) {
      EXPECT_EQ(error.what(), "arm.json: " + message);
    }
  }
}

}  // namespace
}  // namespace engine
