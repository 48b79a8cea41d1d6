// The scripted scenes above the rescue board. A scene is hidden on pause and under the shop, so its
// props move by tweens and timed calls, which outlast that, and never by routines.
#pragma once

#include "core/game.h"
#include "engine/skeleton.h"
#include "engine/tween.h"

namespace quindle {

// Fields that end in "Animation" name an animation of a skeleton; all are set by the scene.
class LevelRescueController : public Component {
 public:
  Handle<Skeleton> skeMainCharAnimation;
  std::string initAnimation, idleAnimation, winAnimation, loseAnimation;

  // When the board is built, and at the first shot.
  virtual void InitAnim();
  virtual void StartAnim();
  // Each plays its ending and hands the outcome to the board. Only the rescue controller calls
  // them, once in a game.
  virtual void Win();
  virtual void Lose();
  // Stops whatever is on its way, where it is: before an ending, and when the level is left.
  virtual void Freeze() {}

 protected:
  // The character finishes what it is doing, and then celebrates.
  void QueueWin() const;
};

// Water rises until the time is up.
class Lvl1_Rescue : public LevelRescueController {
 public:
  static constexpr float kWidth = 5.12f, kLowest = 0.1f, kHighest = 5.01f;

  Handle<Skeleton> skeWaterAnimation;
  std::string screamAnimation, waterInitAnimation, waterOnAnimation, waterIdleAnimation,
      waterOffAnimation;
  // Its height is the water level.
  Handle<SpriteRenderer> water;
  // Kept on the water's top edge.
  Handle<Object> surface;
  // Told when this many seconds are left.
  static constexpr int kLastSeconds = 10;
  Signal<> whenTimeIsShort;

  void InitAnim() override;
  void StartAnim() override;
  void Win() override;
  void Lose() override;
  void Freeze() override;
  void ScreamAnimation() { skeWaterAnimation->SetAnimation(screamAnimation, true); }

 private:
  void Rise();
  void FlowTo(float height, float seconds);
  void SetWater(float height);

  Tween _flow;
};

// A pan catches fire.
class Lvl2_Rescue : public LevelRescueController {
 public:
  Handle<Skeleton> skeKitchenAnimation;
  std::string extinguisherAnimation, dieAnimation;
  std::string kitchenInitAnimation, kitchenFireAnimation, fireOffAnimation;

  void InitAnim() override;
  void StartAnim() override;
  void Win() override;
  void Lose() override;
};

// A wall reaches the character when the time is up.
class Lvl3_Rescue : public LevelRescueController {
 public:
  Handle<Object> wall;
  std::string dieAnimation;

  void InitAnim() override;
  void StartAnim() override;
  void Win() override { QueueWin(); }
  void Lose() override;
  void Freeze() override { tween::Kill(*wall); }

  void OnCreate() override { initWallX = wall->LocalPosition().x; }

 private:
  Tween CloseIn(float seconds) const;

  float initWallX = 0;
};

// The character's own animations tell the whole story.
class Lvl4_Rescue : public LevelRescueController {
 public:
  void Win() override { QueueWin(); }
  void Lose() override;
};

// From left to right: the character, a glass pane, a dog, a wall and a thief. The way out is to let
// the thief deal with the dog, and to take the bat before opening the glass.
class Lvl5_Rescue : public LevelRescueController {
 public:
  // The dog's x scale while it faces the thief.
  static constexpr float kDogScale = 0.2f;

  Handle<Skeleton> skeDogAnimation, skeThiefAnimation;
  std::string dieMainAnimation, baseballBatMainAnimation, attackThiefMainAnimation;
  std::string idleDogAnimation, walkDogAnimation, dieDogAnimation, biteDogAnimation;
  std::string idleThiefAnimation, walkThiefAnimation, dieThiefAnimation, punchThiefAnimaion;
  Handle<Object> baseballBat, wall;
  Handle<Image> glass;
  Handle<Object> btnGetBaseballBat, btnHideGlass, btnHideWall;

  void InitAnim() override;
  void StartAnim() override;
  void Win() override { QueueWin(); }
  void Lose() override;
  void Freeze() override;

  // The three buttons. Each works once, and none after the glass is open.
  void GetBaseBallBat();
  void HideWall();
  void HideGlass();

  void OnCreate() override;

 private:
  void ShowButtons(bool isShown) const;
  void WalkTo(Skeleton& walker, const std::string& walk, const Skeleton& target, Action onArrival);
  void Strike(Skeleton& striker, const std::string& blow, Action afterwards);
  void ComeThroughGlass();

  Vec3 initBaseballBatPosition{0};
  float initDogPositionX = 0, initThiefPositionX = 0;
  bool isGetBaseballBat = false, isHideWall = false, isHideGlass = false;
  // While he deals with the dog. An open glass waits for that.
  bool _isThiefBusy = false;
  bool _isFrozen = false;
};

}  // namespace quindle
