// The bricks of the gravity mode.
#pragma once

#include "board/brick.h"

namespace quindle {

class BallGravity;

// Tilted or spinning, of a random colour, and worth one point for each hit.
class BrickGravity : public BaseBrick {
 public:
  // Hue bounds, 0 to 1: low bricks are yellow to green, and high ones red or orange.
  float _hMin = 0.1488f;
  float _hMax1 = 0.4623f;
  float _hMax2 = 0;
  float _hMiddle = 0.086f;
  float _s = 0.6235f;
  float _v = 1;
  // Seconds for a full turn.
  float rotateTime = 6;

  // It spins from now on.
  void SetRotate();

  void MoveUp() override;
  void SetPoint(int startPoint, bool ignoreMulti) override;
  void TakeHit(int valueHit, bool isByEffect, bool isByItem, Ball* ballBlow = nullptr) override;
  void UndoColor() override;

  void OnFirstFrame() override;
  void OnUpdate() override;

 private:
  // The number stays upright.
  void TurnTo(float degrees);
  float DrawHue() const;

  bool _isRotate = false;
  int rotateDirection = 1;
};

// A ball that passes through it grows.
class PowerBall : public BaseBrick {
 public:
  using BaseBrick::TakeHit;
  void TakeHit(int valueHit, bool isByEffect, bool isByItem, BallGravity& ballBlow);

  void OnShow() override { ActionWhenFinish.AddOnce(this, &PowerBall::Power); }

 private:
  void Power();

  bool isShowText = true;
};

}  // namespace quindle
