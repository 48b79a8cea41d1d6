// The ball launcher of every mode but Gravity.
#pragma once

#include "board/launcher.h"

namespace quindle {

class Ball;

class FirePointController : public Launcher {
 public:
  static inline Handle<FirePointController> Instance;

  // Set by the scene. Without it the bottom line is found by its tag.
  Handle<Object> _endLine;
  // The smallest aim above the horizontal, in degrees.
  float limitAngle = 5;

  void StartLevel(int numberBall);
  void ClearLevel();
  // The stock: every ball of the next shot, bonus balls included.
  int TotalBall() const { return static_cast<int>(_balls.size()); }
  // The stock once the gained balls still on their way have joined it.
  int TotalBallWithGained() const { return TotalBall() + static_cast<int>(_preBalls.size()); }
  // Also moves the label.
  void SetStartPoint(Vec2 point);

  // 0 aims up and to the left, 1 up and to the right. Releasing the pointer then shoots.
  void ChangeSlide(float scrollValue);
  // Whether a preview of the player's own aim is shown.
  bool IsAiming() const { return dirShow; }
  void Shoot() override;
  void TurnOffShow() override;

  // A ball has landed at `point`.
  void FinishBall(Vec2 point);
  // Recalls every ball and ends the turn.
  void BackAllBall();
  void CheckInfinity() override;

  // Balls for the next shot only; 0 or less draws their number.
  void BonusBall(int _numberRnd);
  // One gained ball, which makes its way from `pos` to the fire point.
  void SpawnBall(Vec2 pos);
  // Makes the stock that many balls again, at the fire point; gained balls on their way are gone.
  void RemoveSpawnBall(int undoTotalBalls);
  // The bonus balls stay for the shot that is given back.
  void Undo();
  // Every ball takes the skin in use.
  void UpdateBalls();

  void OnCreate() override { Instance = this; }
  void OnUpdate() override { ReadInput(); }

 private:
  void ShowAim() override;
  int BallsToShow() const override { return TotalBall() - _numberBall; }
  std::string LabelFor(int balls) const override;

  Vec2 FindFirePoint() const;
  Ball& NewBall(Vec2 position);
  Routine Launch(Vec2 origin, Vec2 direction);
  void EndTurnIfOver();
  void Recall(bool keepsBonus);
  Routine FinishRecall(bool keepsBonus);
  void TakeInGainedBalls();
  void MoveToFirePoint(Ball& ball, float seconds) const;

  // In launch order.
  std::vector<Handle<Ball>> _balls;
  // Gained, and still on their way.
  std::vector<Handle<Ball>> _preBalls;
  // Also in `_balls`.
  std::vector<Handle<Ball>> _ballBonus;
  // Where the last shot left from.
  Vec2 _saveStartPoint{0};
  // The next ball to land sets the fire point.
  bool _setEndPointed = false;
  // A preview is shown, so a release shoots.
  bool dirShow = false;
};

}  // namespace quindle
