// The launcher of the gravity mode. It sits at the top, under the pile that holds its balls.
#pragma once

#include "board/launcher.h"

namespace quindle {

class BallGravity;

class FirePointGravityController : public Launcher {
 public:
  static inline Handle<FirePointGravityController> Instance;

  static constexpr int kMostBalls = 50;

  // Set by the scene.
  Handle<Object> _StartPoint;
  // Returning balls ride up from these.
  Handle<Object> leftFan;
  Handle<Object> rightFan;

  void StartLevel(int numberBall);
  // A bonus ball counts twice.
  int TotalBall() const { return static_cast<int>(_balls.size() + _ballBonus.size()); }
  // One extra ball, thrown straight up, unless the cap is reached.
  void SpawnBall(Vec3 position);
  // One ball for the next shot only.
  void SpawnBallBonus();
  // A flying ball has set off for the pile.
  void FinishBall(Vec2 point);
  void Undo();
  // Sends every ball home and ends the turn.
  void BackAllBall();
  // Sends the balls that are still in the air home, where they touch nothing, and ends the turn
  // without a step: the game is over.
  void SendFlyingHome();
  void TurnOffShow() override;
  void CheckInfinity() override;

  void OnCreate() override { Instance = this; }
  void OnUpdate() override { ReadInput(); }

 private:
  void ShowAim() override;
  void Shoot() override;
  int BallsToShow() const override { return static_cast<int>(_balls.size()); }
  std::string LabelFor(int balls) const override { return std::to_string(balls); }

  BallGravity& NewBall(Vec2 position);
  Routine ActiveBall(Vec2 direction);
  void EndTurnIfOver();
  Routine IEFinishBall();
  Routine ActionWhenTurnBallFinish();
  void StopTurn();
  void LoadNextBall();
  void BringToFirePoint(BallGravity& ball, float seconds, Action onArrival) const;

  // In creation order.
  std::vector<Handle<BallGravity>> _balls;
  // Gained in this turn, and for one turn only. Both are also in `_balls`.
  std::vector<Handle<BallGravity>> _backupBalls;
  std::vector<Handle<BallGravity>> _ballBonus;
  // From a shot until the board is asked to step.
  bool _turnIsOn = false;
  Job _pileWait;
};

}  // namespace quindle
