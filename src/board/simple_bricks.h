// The brick kinds that act on no other brick.
#pragma once

#include "board/brick.h"

namespace quindle {

// The extra-ball pickup.
class AddBall : public BaseBrick {
 public:
  int _numberBallAdd = 1;

  void TakeHit(int valueHit, bool isByEffect, bool isByItem, Ball* ballBlow = nullptr) override;
  void Restore(int number) override;
  // Puts its label back after an undo.
  void ResetUndo();

  void OnShow() override;
  void OnFirstFrame() override;

 private:
  void Spawn();
};

// Sends each ball that passes it upward in a random direction, for one turn.
class ChangeDirection : public BaseBrick {
 public:
  using BaseBrick::MoveDown;
  void MoveDown(float y) override;
  void TakeHit(int valueHit, bool isByEffect, bool isByItem, Ball* ballBlow = nullptr) override;
  void Restore(int number) override;

 private:
  bool isHit = false;
};

// A gate: it opens and closes on alternate board steps, and only items hurt it while it is closed.
class OpenCloseBrick : public BaseBrick {
 public:
  static constexpr const char* kClosedState = "AnimClose";
  static constexpr const char* kOpenState = "AnimOpenClose";

  bool _isClose = false;
  Handle<Animator> _anim;

  bool IsClosed() const { return _isCloseInGame; }

  using BaseBrick::MoveDown;
  void MoveDown(float y) override;
  void TakeHit(int valueHit, bool isByEffect, bool isByItem, Ball* ballBlow = nullptr) override;

  void OnShow() override { SetClosed(_isClose); }

 private:
  void SetClosed(bool isClosed);

  bool _isCloseInGame = false;
};

// Stays where it is while the board steps.
class UnmoveableBrick : public BaseBrick {
 public:
  bool IsImminuteDamage = false;

  using BaseBrick::MoveDown;
  void MoveDown(float) override {}
  void TakeHit(int valueHit, bool isByEffect, bool isByItem, Ball* ballBlow = nullptr) override;
};

// Breaking it loses the rescue level.
class RescueDeathBrick : public BaseBrick {
 public:
  bool isDeActiveBrick = true;

  void DeActiveBrick() override;
};

// Breaking it frees the rescue level's character.
class RescueKeyBrick : public BaseBrick {
 public:
  bool isDeActiveBrick = true;
  Signal<> Action;

  void DeActiveBrick() override;
  void ActiveKey() { Action(); }
  void ActiveNow();
};

}  // namespace quindle
