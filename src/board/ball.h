// A ball of the ordinary launcher: it flies at one speed and is mirrored by whatever it hits.
#pragma once

#include <optional>

#include "core/enums.h"
#include "core/game.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"

namespace quindle {

// The line that sends balls home, and the bricks that a ball must be told apart from a wall.
inline constexpr const char* kEndLineTag = "EndLine";
inline constexpr const char* kPointTag = "Point";

// The picture of a skin, 128 units square.
Sprite BallSprite(BallType type);

class Ball : public Component {
 public:
  // Set by the template.
  Handle<SweptBody> Rigid;
  Handle<Collider> _collider;
  Handle<Trail> _line;
  // On a child object. It shows whichever skin is in use.
  Handle<SpriteRenderer> _shape;
  // Units per second.
  float Speed = 20;
  // The skin size that is drawn at scale 3.
  float defaultSize = 18;

  // Unit length while flying.
  Vec2 Direction{0};

  // Takes the skin in use and the size of the mode.
  void UpdateBall();
  // Only the plain shapes, Flower to Square, come in sizes.
  void SetShape(BallType _ballType, float _scale);
  void HideAllShape();
  void BallActive(Vec2 dir);
  void EnableBall(bool isEnable);
  void ZeroVelo();
  void ReturnBall();

  void OnShow() override { UpdateBall(); }
  void OnCollisionEnter(const Collision& collision) override;
  void OnTriggerEnter(Collider& trigger) override;

 private:
  std::optional<BallType> _shownType;
};

}  // namespace quindle
