// A ball of the gravity mode. It flies straight until it touches something and falls from then on.
#pragma once

#include "core/game.h"
#include "engine/physics/collider.h"

namespace quindle {

class BallGravity : public Component {
 public:
  // A ball that is slower than this, in units per second, is helped along.
  static constexpr float kSlowSpeed = 3;
  // The way home rises this far above the fire point, and ends this far to its side and above it.
  static constexpr float kRideHeight = 5;
  static constexpr Vec2 kSpoutOffset{2, 2};

  // Set by the template.
  Handle<RigidBody> Rigid;
  Handle<Collider> _collider;
  Handle<Trail> _line;
  // Units per second at the launch.
  float Speed = 0.2f;
  // How many physics steps it may rest on one brick before it is sent home.
  int maxCount = 50;

  // The direction of the launch, mirrored by each slow hit.
  Vec2 Direction{0};

  void BallActive(Vec2 dir);
  void ZeroVelo();
  // Parks it as the next ball to shoot.
  void SelectBall();
  // Tells the launcher and goes home.
  void ReturnBall();
  // Stops and, unless parked, rides the nearer fan up into the pile.
  void GoHome();
  void EnableBall(bool isEnable);

  // Answers whether it grew, which it does twice.
  bool PowerUp();
  void SetSize();
  void SaveUndo() { _savecount = _countPowerBallEat; }
  void Undo();

  // Out of play: parked, on its way home or in the pile.
  bool isDisable() const;
  bool IsSelected() const { return _isSelected; }
  int NumberPowerBall() const { return _countPowerBallEat; }

  void OnCreate() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnCollisionStay(const Collision& collision) override;
  void OnTriggerEnter(Collider& trigger) override;

 private:
  struct Rest {
    Handle<Collider> brick;
    int countStay = 0;
  };

  void RideTo(Vec2 point, Action onArrival);

  bool _isSelected = false;
  int _countPowerBallEat = 0;
  int _savecount = 0;
  Vec3 baseScale{1};
  int _flyingLayer = 0;
  int _pileLayer = 0;
  // Counted for each brick, since a ball that is wedged rests on two.
  std::vector<Rest> _rests;
};

}  // namespace quindle
