/*
 * Plays the animated scenes of the rescue levels. RescueMapController drives them: InitAnim puts a
 * scene back to its start, StartAnim sets it going, Freeze stops it, and Win or Lose plays the
 * ending and tells the board after how many seconds to finish. The base class animates the main
 * character, and the scenes add their own water, fire, wall or other actors. In the thief scene
 * the player's choices decide the outcome, which is reported first and acted out afterwards.
 */
#include "play/rescue/rescue_scenes.h"

#include "board/board.h"
#include "engine/render/world_renderers.h"
#include "engine/ui/canvas.h"
#include "play/rescue/rescue_map_controller.h"

namespace quindle {
namespace {

GenFollowData& Board() { return *GenFollowData::Instance; }

float XOf(const Skeleton& actor) { return actor.object().LocalPosition().x; }

void PlaceAt(Object& object, float x) {
  object.SetLocalPosition(Vec2(x, object.LocalPosition().y));
}

void Reset(Skeleton& skeleton, const std::string& animation) {
  skeleton.SetAnimation(animation, true);
  skeleton.SnapToAnimation();
}

}  // namespace

void LevelRescueController::InitAnim() { Reset(*skeMainCharAnimation, initAnimation); }

void LevelRescueController::StartAnim() { skeMainCharAnimation->SetAnimation(idleAnimation, true); }

void LevelRescueController::Win() { skeMainCharAnimation->SetAnimation(winAnimation, true); }

void LevelRescueController::Lose() { skeMainCharAnimation->SetAnimation(loseAnimation, true); }

// The win animation waits for the one now playing, but the 4 seconds count from this call, so they
// must cover both.
void LevelRescueController::QueueWin() const {
  skeMainCharAnimation->QueueAnimation(winAnimation, true);
  Board().ActionWinRescue(4);
}

// --- Rising water ---

void Lvl1_Rescue::InitAnim() {
  LevelRescueController::InitAnim();
  Reset(*skeWaterAnimation, waterInitAnimation);
  SetWater(kLowest);
}

void Lvl1_Rescue::StartAnim() {
  LevelRescueController::StartAnim();
  skeWaterAnimation->SetAnimation(waterOnAnimation, false);
  skeWaterAnimation->QueueAnimation(waterIdleAnimation, true);
  Rise();
}

void Lvl1_Rescue::Win() {
  LevelRescueController::Win();
  skeWaterAnimation->SetAnimation(waterOffAnimation, false);
  // The 1.4 seconds fit within the 2 before the level ends, so the water is seen to drain fully.
  FlowTo(kLowest, 1.4f);
  Board().ActionWinRescue(2);
}

void Lvl1_Rescue::Lose() {
  LevelRescueController::Lose();
  // A death brick can end the level while the room is still dry, and the character must float.
  FlowTo(kHighest, 0.7f);
  Board().ActionLoseRescue(2);
}

// Both parts are needed: a Rise still booked would kill the ending's flow and start the water
// climbing again.
void Lvl1_Rescue::Freeze() {
  _flow.Kill();
  CancelInvoke();
}

// Each second takes an equal share of the height that is left. The next step is a timed call, so it
// comes right after the board's own tick.
void Lvl1_Rescue::Rise() {
  // The last step has to end before the height is read, or two tweens would set the water at once.
  _flow.Kill(true);
  const int secondsLeft = Board().time;
  if (secondsLeft <= 0) return;
  // An exact match, so it runs on the step that reads this very count, and again if the clock is
  // put back up and passes it anew.
  if (secondsLeft == kLastSeconds) whenTimeIsShort();
  const float height = water->size.y;
  // With 200 still to rise and 50 seconds left the step is 4, and the next is 196 / 49 = 4 again.
  // Because the share is worked out anew each time, a change in the board's time changes the pace,
  // and the water still arrives at the end.
  FlowTo(height + (kHighest - height) / static_cast<float>(secondsLeft), 1);
  _flow.SetEase(Ease::Linear);
  Invoke(1, [this] { Rise(); });
}

// Does not stop a flow that is already running, so Rise or Freeze must have done so before.
void Lvl1_Rescue::FlowTo(float height, float seconds) {
  _flow = tween::Number(*this, water->size.y, height, seconds, [this](float h) { SetWater(h); });
}

void Lvl1_Rescue::SetWater(float height) {
  water->size = {kWidth, height};
  const Object& body = water->object();
  // The surface is a separate object that has to follow the top of the water. With the body at y =
  // -300, a height of 200 and a scale of 1.5, it sits at -300 + 300 = 0.
  surface->SetLocalPosition(Vec2(0, body.LocalPosition().y + height * body.LocalScale().y));
}

// --- Kitchen fire ---

void Lvl2_Rescue::InitAnim() {
  LevelRescueController::InitAnim();
  Reset(*skeKitchenAnimation, kitchenInitAnimation);
}

void Lvl2_Rescue::StartAnim() {
  LevelRescueController::StartAnim();
  skeKitchenAnimation->SetAnimation(kitchenFireAnimation, true);
}

void Lvl2_Rescue::Win() {
  skeKitchenAnimation->SetAnimation(fireOffAnimation, false);
  skeMainCharAnimation->SetAnimation(extinguisherAnimation, false);
  QueueWin();
}

void Lvl2_Rescue::Lose() {
  LevelRescueController::Lose();
  skeMainCharAnimation->QueueAnimation(dieAnimation, false);
  Board().ActionLoseRescue(2);
}

// --- Closing wall ---

void Lvl3_Rescue::InitAnim() {
  LevelRescueController::InitAnim();
  // The last game may have left the wall up against the character.
  PlaceAt(*wall, initWallX);
}

// The wall gets the level's full time for its way, so it reaches the character just as that time
// runs out.
void Lvl3_Rescue::StartAnim() {
  LevelRescueController::StartAnim();
  // At an even pace, so that the gap shows the time left.
  CloseIn(static_cast<float>(Board().RescueModeCurrentLevel().time)).SetEase(Ease::Linear);
}

void Lvl3_Rescue::Lose() {
  LevelRescueController::Lose();
  // The death and the board's 2 seconds wait until the wall has struck, so the level ends about
  // 2.1 seconds after the loss.
  CloseIn(0.1f).OnComplete([this] {
    skeMainCharAnimation->QueueAnimation(dieAnimation, false);
    Board().ActionLoseRescue(2);
  });
}

// Moves in local coordinates to the character's local x, so both objects need parents that share
// the same x frame. The tween is returned so that the caller can add an ease or a follow-up.
Tween Lvl3_Rescue::CloseIn(float seconds) const {
  return tween::LocalMoveX(*wall, XOf(*skeMainCharAnimation), seconds);
}

// --- Balloon ride ---

void Lvl4_Rescue::Lose() {
  LevelRescueController::Lose();
  Board().ActionLoseRescue(3);
}

// --- Thief and dog ---

void Lvl5_Rescue::OnCreate() {
  // Taken before any game has moved the actors, as InitAnim puts them back here for each new try.
  initBaseballBatPosition = baseballBat->LocalPosition();
  initDogPositionX = XOf(*skeDogAnimation);
  initThiefPositionX = XOf(*skeThiefAnimation);
}

void Lvl5_Rescue::InitAnim() {
  LevelRescueController::InitAnim();
  Reset(*skeDogAnimation, idleDogAnimation);
  Reset(*skeThiefAnimation, idleThiefAnimation);
  isGetBaseballBat = isHideWall = isHideGlass = false;
  _isThiefBusy = _isFrozen = false;

  glass->color.a = 1;
  wall->SetActive(true);
  baseballBat->SetLocalPosition(initBaseballBatPosition);
  baseballBat->SetActive(true);
  // Also undoes the mirroring from ComeThroughGlass, which leaves the dog with a negative x scale.
  skeDogAnimation->object().SetLocalScale(kDogScale);
  PlaceAt(skeDogAnimation->object(), initDogPositionX);
  PlaceAt(skeThiefAnimation->object(), initThiefPositionX);
  ShowButtons(true);
}

void Lvl5_Rescue::StartAnim() {
  // A first shot must not take the bat away or break off a swing.
  if (!isGetBaseballBat) LevelRescueController::StartAnim();
}

void Lvl5_Rescue::Lose() {
  LevelRescueController::Lose();
  skeMainCharAnimation->QueueAnimation(dieMainAnimation, false);
  Board().ActionLoseRescue(3);
}

void Lvl5_Rescue::Freeze() {
  // A blow is an animation and not a tween, so the kills below do not reach it. Strike reads this
  // flag and drops its follow-up.
  _isFrozen = true;
  ShowButtons(false);
  tween::Kill(*baseballBat);
  tween::Kill(*glass);
  tween::Kill(skeDogAnimation->object());
  tween::Kill(skeThiefAnimation->object());
}

void Lvl5_Rescue::GetBaseBallBat() {
  // Set at the press and not on arrival, so the bat counts even if the glass is opened while it is
  // still in the air.
  isGetBaseballBat = true;
  btnGetBaseballBat->SetActive(false);
  tween::Move(*baseballBat, skeMainCharAnimation->object().Position(), 0.5f).OnComplete([this] {
    baseballBat->SetActive(false);
    skeMainCharAnimation->SetAnimation(baseballBatMainAnimation, false);
  });
}

void Lvl5_Rescue::HideWall() {
  // The thief walks for a second and then strikes, while the glass takes 0.2 seconds to fade.
  // While he is busy HideGlass does not send him on, and the last step here does it instead.
  isHideWall = _isThiefBusy = true;
  btnHideWall->SetActive(false);
  wall->SetActive(false);
  WalkTo(*skeThiefAnimation, walkThiefAnimation, *skeDogAnimation, [this] {
    Strike(*skeThiefAnimation, punchThiefAnimaion, [this] {
      skeDogAnimation->SetAnimation(dieDogAnimation, false);
      skeThiefAnimation->SetAnimation(idleThiefAnimation, true);
      _isThiefBusy = false;
      if (isHideGlass) ComeThroughGlass();
    });
  });
}

// Every choice has been made by now, and so the outcome has.
void Lvl5_Rescue::HideGlass() {
  // Only an open wall together with the bat wins. ChooseOutcome does not freeze the scene, so it
  // can go on to act the result out, and it answers false if the level was decided before.
  if (!RescueMapController::Instance->ChooseOutcome(isHideWall && isGetBaseballBat)) return;
  ShowButtons(false);
  tween::Fade(*glass, 0, 0.2f).OnComplete([this] {
    // Set when the fade is over, so the thief cannot be sent through glass that is still visible.
    isHideGlass = true;
    if (!_isThiefBusy) ComeThroughGlass();
  });
}

// Must agree with the outcome chosen in HideGlass: a closed wall brings the dog and a loss, an
// open wall without the bat a loss to the thief, and both together the win. The buttons are hidden
// by then, so the choices stand. Lose and Win are called directly, because the controller would
// turn down a second report.
void Lvl5_Rescue::ComeThroughGlass() {
  const Action lose = [this] { Lose(); };
  if (!isHideWall) {
    tween::ScaleX(skeDogAnimation->object(), -kDogScale, 0.1f);
    WalkTo(*skeDogAnimation, walkDogAnimation, *skeMainCharAnimation,
           [this, lose] { Strike(*skeDogAnimation, biteDogAnimation, lose); });
    return;
  }
  WalkTo(*skeThiefAnimation, walkThiefAnimation, *skeMainCharAnimation, [this, lose] {
    if (!isGetBaseballBat) return Strike(*skeThiefAnimation, punchThiefAnimaion, lose);
    skeThiefAnimation->SetAnimation(idleThiefAnimation, true);
    Strike(*skeMainCharAnimation, attackThiefMainAnimation, [this] {
      skeThiefAnimation->SetAnimation(dieThiefAnimation, false);
      Win();
    });
  });
}

void Lvl5_Rescue::ShowButtons(bool isShown) const {
  for (const auto& button : {btnGetBaseballBat, btnHideGlass, btnHideWall}) {
    button->SetActive(isShown);
  }
}

void Lvl5_Rescue::WalkTo(Skeleton& walker, const std::string& walk, const Skeleton& target,
                         Action onArrival) {
  walker.SetAnimation(walk, true);
  // The walk takes one second whatever the distance, and aims at where the target stands when it
  // begins.
  tween::LocalMoveX(walker.object(), XOf(target), 1).OnComplete(std::move(onArrival));
}

// The blow waits with the game, so that no level can end behind the pause panel.
void Lvl5_Rescue::Strike(Skeleton& striker, const std::string& blow, Action afterwards) {
  striker.SetAnimation(blow, false, [this, afterwards = std::move(afterwards)] {
    // Tested when the blow ends, not when it starts, so a Freeze in between still cancels what
    // follows.
    if (!_isFrozen) afterwards();
  });
}

}  // namespace quindle
