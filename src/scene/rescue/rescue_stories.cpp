/*
 * Builds the five rescue scenes, each a hidden room with a script from the LevelRescueController
 * family on the same object. Each builder makes the room, adds skeletons and props, and gives the
 * script handles to them along with the names of the animations to play. The names are checked
 * against the skeleton that will play them while the scene is built. Children are drawn in the
 * order they are added, so the order within a builder decides what covers what. Positions count
 * from the picture's centre, with the floor at kFloor.
 */
#include "scene/rescue/rescue_stories.h"

#include "engine/render/world_renderers.h"
#include "scene/theme/theme.h"

namespace quindle {
namespace {

using namespace theme;
using Rig = std::shared_ptr<const SkeletonData>;

// Where every room's floor is, from the picture's centre.
constexpr float kFloor = -200;

Sprite Art(std::string_view name) { return Sprite("rescue/" + std::string(name)); }

// The object has no size of its own: the position is where the rig's origin goes, which for Pip is
// his feet.
Skeleton& Actor(Object& parent, std::string name, Rig rig, Vec2 position) {
  return parent.AddChild(std::move(name), At(position.x, position.y, 0, 0))
      .Add<Skeleton>(std::move(rig));
}

// Background life, which no script drives.
Object& Scenery(Object& room, std::string name, Rig rig, std::string_view loop, Vec2 position) {
  // The skeleton starts its loop at once and is not given to the scene as an actor. The object is
  // answered for callers that need to move it, as the flood does with its waves.
  Skeleton& skeleton = Actor(room, std::move(name), std::move(rig), position);
  skeleton.SetAnimation(loop, true);
  return skeleton.object();
}

// The picture is shown at the sprite's own size, so the art must be drawn in canvas units. A new
// drawing of another size changes the prop without a change here.
Image& Prop(Object& parent, std::string name, std::string_view art, float x, float y) {
  const Sprite sprite = Art(art);
  return Picture(parent, std::move(name), sprite, At(x, y, sprite.Size().x, sprite.Size().y));
}

// The pointer goes through the picture, so the player can aim on it.
template <class Scene>
Scene& Room(Object& parent, std::string name, std::string_view art) {
  // The picture, the clip and the script share one object, so the script's object is also the
  // room. The clip cuts off what reaches past the picture, such as a ram waiting outside the left
  // side. The room starts hidden and can still be filled.
  Object& room = Prop(parent, std::move(name), art, 0, 0).object();
  room.SetActive(false);
  room.Add<Clip>();
  return room.Add<Scene>();
}

// The edge lies over what was added to the room before this call. Builders therefore call it after
// the actors and props, and anything that must stay above the edge comes later.
void Caption(Object& room, std::string text) {
  Label(room, "Caption", std::move(text), At(Anchor::Bottom, 0, 33, 960, 56), kStrong.Sized(40));
  room.AddChild("Edge", Fill()).Add<Image>(Sprite("rescue/edge")).takesPointer = false;
}

// A name that the skeleton lacks stops the game at load, instead of in the middle of a level.
std::string Checked(const Skeleton& skeleton, std::string animation) {
  // The length itself is not needed; asking for it is what makes an unknown name fail.
  skeleton.Length(animation);
  return animation;
}

// Sets the four moods that every scene has, in the order waiting, in danger, won and lost. The
// four are plain strings in a row, so a swap would compile and pass the check as well. Animations
// special to one scene are set by its builder.
void Cast(LevelRescueController& scene, Skeleton& pip, std::string waiting, std::string inDanger,
          std::string won, std::string lost) {
  scene.skeMainCharAnimation = pip;
  scene.initAnimation = Checked(pip, std::move(waiting));
  scene.idleAnimation = Checked(pip, std::move(inDanger));
  scene.winAnimation = Checked(pip, std::move(won));
  scene.loseAnimation = Checked(pip, std::move(lost));
}

LevelRescueController& Flood(Object& parent, const Rig& rig) {
  auto& scene = Room<Lvl1_Rescue>(parent, "Flood", "room_bath");
  Object& room = scene.object();
  Skeleton& tap = Actor(room, "Tap", SkeletonData::Load("tap"), {-286, 110});
  scene.skeWaterAnimation = tap;
  scene.waterInitAnimation = Checked(tap, "drip");
  scene.waterOnAnimation = Checked(tap, "burst");
  scene.waterIdleAnimation = Checked(tap, "pour");
  scene.waterOffAnimation = Checked(tap, "shut");
  scene.screamAnimation = Checked(tap, "roar");
  // The scene listens to its own event, so the tap's roar needs no link from outside.
  scene.whenTimeIsShort.Add(&scene, &Lvl1_Rescue::ScreamAnimation);
  Cast(scene, AddPip(room, rig, {50, -130}), "idle", "worry", "cheer", "afloat");

  // At its highest the water is up to Pip's chin.
  Object& water = room.AddChild("Water", At(0, kFloor, 0, 0));
  // The scale turns the script's units into the picture's: a sprite of kWidth by kHighest covers
  // the full 1020 across and 208 up from the floor. At half of kHighest the water stands 104 high,
  // at y = -96.
  water.SetLocalScale({kRescuePicture.x / Lvl1_Rescue::kWidth, 208 / Lvl1_Rescue::kHighest, 1});
  // With a size of 0 there is no water to see at first. The pivot at the bottom keeps the lower
  // side on the floor, so a growing height only raises the surface.
  scene.water = water.Add<SpriteRenderer>(Art("water"), Vec2(0));
  scene.water->pivot = Anchor::Bottom;
  // The waves start on the floor, where the empty water's surface is. Being added after the water,
  // they are drawn over it.
  scene.surface = Scenery(room, "Waves", SkeletonData::Load("waves"), "roll", {0, kFloor});
  Caption(room, "Break the key before the bathroom floods!");
  return scene;
}

LevelRescueController& Kitchen(Object& parent, const Rig& rig) {
  auto& scene = Room<Lvl2_Rescue>(parent, "Kitchen", "room_kitchen");
  Object& room = scene.object();
  Skeleton& stove = Actor(room, "Stove", SkeletonData::Load("stove"), {-186, -42});
  scene.skeKitchenAnimation = stove;
  // The fire is played by the stove and the extinguisher by Pip, so each name is checked against
  // its own skeleton.
  scene.kitchenInitAnimation = Checked(stove, "fry");
  scene.kitchenFireAnimation = Checked(stove, "burn");
  scene.fireOffAnimation = Checked(stove, "douse");

  Skeleton& pip = AddPip(room, rig, {220, kFloor}, "hat_chef");
  Cast(scene, pip, "cook", "worry", "cheer", "panic");
  scene.extinguisherAnimation = Checked(pip, "spray");
  scene.dieAnimation = Checked(pip, "sooty");
  Caption(room, "Reach the key to put out the fire!");
  return scene;
}

LevelRescueController& Temple(Object& parent, const Rig& rig) {
  auto& scene = Room<Lvl3_Rescue>(parent, "Temple", "room_temple");
  Object& room = scene.object();
  const Rig torch = SkeletonData::Load("torch");
  // Both torches share one rig, and each has a skeleton of its own to play it.
  for (const float x : {-170.f, 180.f}) Scenery(room, "Torch", torch, "flicker", {x, 80});

  // The stone stands back from the wall's origin, which leaves Pip a gap to be squeezed into.
  Object& wall = room.AddChild("Wall", At(-250, kFloor + 216, 0, 0));
  // The ram and the stone are children of the wall object, so the script moves both by moving that
  // one. The ram starts at -850, far left of the picture's side at -510, and comes in as the wall
  // moves right.
  Prop(wall, "Ram", "ram", -600, 0);
  Prop(wall, "Stone", "wall", -162, 0);
  scene.wall = wall;

  Skeleton& pip = AddPip(room, rig, {330, kFloor}, "hat_explorer");
  Cast(scene, pip, "idle", "worry", "cheer", "panic");
  scene.dieAnimation = Checked(pip, "squeezed");
  Caption(room, "The key stops the wall. Hurry!");
  return scene;
}

LevelRescueController& BalloonRide(Object& parent, const Rig& rig) {
  auto& scene = Room<Lvl4_Rescue>(parent, "BalloonRide", "room_meadow");
  Object& room = scene.object();
  Scenery(room, "Clouds", SkeletonData::Load("clouds"), "pass", {0, 30});
  // There are no props to hand over: Pip's own animations tell the whole ride, from the drift to
  // the landing or the fall. His feet are 8 above the common floor.
  Cast(scene, AddPip(room, rig, {-30, kFloor + 8}, "hat_goggles"), "drift", "pestered", "land",
       "plop");
  Caption(room, "Get the key before the balloons go pop!");
  return scene;
}

// Answers the object instead of the button, as the scene keeps the object.
Object& PuzzleButton(Lvl5_Rescue& scene, std::string name, Vec2 position,
                     void (Lvl5_Rescue::*operation)()) {
  Button& button = RoundButton(scene.object(), std::move(name), "hand",
                               At(position.x, position.y, 120, 120), kOrange);
  button.onClick.Add(&scene, operation);
  return button.object();
}

// Each of the two gets four animations, checked against his own skeleton. The dog stands at 0,
// between the glass at -180 and the wall at 190.
void AddIntruders(Lvl5_Rescue& scene) {
  Skeleton& dog = Actor(scene.object(), "Dog", SkeletonData::Load("dog"), {0, kFloor});
  scene.skeDogAnimation = dog;
  scene.idleDogAnimation = Checked(dog, "growl");
  scene.walkDogAnimation = Checked(dog, "trot");
  scene.biteDogAnimation = Checked(dog, "nip");
  scene.dieDogAnimation = Checked(dog, "nap");

  // He is drawn an arm's length from his origin, so that he stops beside whoever he walks up to.
  Skeleton& thief = Actor(scene.object(), "Thief", SkeletonData::Load("thief"), {190, kFloor});
  scene.skeThiefAnimation = thief;
  scene.idleThiefAnimation = Checked(thief, "lurk");
  scene.walkThiefAnimation = Checked(thief, "tiptoe");
  scene.punchThiefAnimaion = Checked(thief, "bop");
  scene.dieThiefAnimation = Checked(thief, "topple");
}

LevelRescueController& BreakIn(Object& parent, const Rig& rig) {
  auto& scene = Room<Lvl5_Rescue>(parent, "BreakIn", "room_hall");
  Object& room = scene.object();
  scene.glass = Prop(room, "Glass", "glass", -180, 35);
  scene.wall = Prop(room, "Wall", "bricks", 190, 35).object();
  scene.baseballBat = Prop(room, "Bat", "bat", -305, 164).object();
  scene.baseballBat->SetLocalRotation(90);
  // The intruders come after the glass, the wall and the bat, and before Pip, so they are drawn in
  // front of the props and behind him.
  AddIntruders(scene);

  Skeleton& pip = AddPip(room, rig, {-365, kFloor}, "hat_night");
  // Pip worries from the start, so waiting and being in danger share one animation.
  Cast(scene, pip, "worry", "worry", "cheer", "panic");
  scene.baseballBatMainAnimation = Checked(pip, "take_bat");
  scene.attackThiefMainAnimation = Checked(pip, "swing");
  scene.dieMainAnimation = Checked(pip, "dizzy");
  Caption(room, "Tap in the right order, or break the key!");

  // The buttons are added after the caption and its edge, so they lie on top of the whole room.
  // Two of them sit at the x of the prop they remove; the one for the bat stands to the left of
  // it.
  scene.btnGetBaseballBat =
      PuzzleButton(scene, "GetBaseBallBat", {-440, 180}, &Lvl5_Rescue::GetBaseBallBat);
  scene.btnHideGlass = PuzzleButton(scene, "HideGlass", {-180, 70}, &Lvl5_Rescue::HideGlass);
  scene.btnHideWall = PuzzleButton(scene, "HideWall", {190, 70}, &Lvl5_Rescue::HideWall);
  return scene;
}

}  // namespace

// Without a hat the rig's slot is left as it is, so an empty name never becomes a sprite path. The
// rig is a shared pointer, so passing it by value copies no skeleton data.
Skeleton& AddPip(Object& parent, Rig pip, Vec2 feet, std::string_view hat) {
  Skeleton& skeleton = Actor(parent, "Pip", std::move(pip), feet);
  if (!hat.empty()) skeleton.Dress("hat", Art(hat));
  return skeleton;
}

// The place in this list is the level's index, which the maps, the limits and the poster's rooms
// all follow. A braced list is evaluated from left to right, so the rooms are also added to the
// parent in that order.
std::vector<Handle<LevelRescueController>> BuildRescueStories(Object& parent, const Rig& pip) {
  return {Flood(parent, pip), Kitchen(parent, pip), Temple(parent, pip), BalloonRide(parent, pip),
          BreakIn(parent, pip)};
}

}  // namespace quindle
