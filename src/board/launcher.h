// What the ordinary and the gravity launcher share: aiming by touch and the state of a turn.
#pragma once

#include "core/game.h"
#include "engine/template.h"

namespace quindle {

class ShowDirection;

class Launcher : public Component {
 public:
  // Set by the scene.
  Handle<ShowDirection> _showDirControl;
  Template _baseBall;
  Handle<Text> _textBall;

  bool CanFire() const { return _canFire; }
  void SetCanFire(bool canFire) { _canFire = canFire; }
  Vec2 StartPoint() const { return _startPoint; }
  // Whether a press on the aiming plane would aim now.
  bool IsReady() const;
  // Hides the aim preview.
  virtual void TurnOffShow();
  // Nudges the balls that may never come back.
  virtual void CheckInfinity() = 0;

  void OnHide() override { CancelInvoke(); }

 protected:
  // Everything that a frame does.
  void ReadInput();
  // Begins the stuck-ball timer and tells the board, the score keeper and the footer of a shot.
  void AnnounceShot();
  // Destroys the balls of `doomed` and takes them out of `stock`.
  template <class Balls>
  static void DestroyBalls(Balls& doomed, Balls& stock) {
    for (const auto& ball : std::exchange(doomed, {})) {
      if (ball) ball->object().Destroy();
    }
    std::erase(stock, nullptr);
  }

  Vec2 _startPoint{0};
  Vec2 _direction{0, -1};
  // The balls in flight.
  int _numberBall = 0;
  bool _canFire = false;
  // This press has aimed, so its release shoots.
  bool _condirionFire = false;
  // The slider is aiming, in place of the touch.
  bool _useScroll = false;
  // The turn was ended by a recall; it stays set until the next release.
  bool _finish = false;
  // The launch routine is still handing out balls.
  bool _checkBallInit = false;
  Job _fireCoroutine;
  Job _recall;

 private:
  // Turns `_direction` into one that the launcher allows, and previews it.
  virtual void ShowAim() = 0;
  virtual void Shoot() = 0;
  virtual int BallsToShow() const = 0;
  virtual std::string LabelFor(int balls) const = 0;

  void AimAtPointer();
  void CalculateDirection(Vec2 endDir) { _direction = Normalized(endDir - _startPoint); }

  int _shownBalls = -1;
};

}  // namespace quindle
