// 2D colliders and the two kinds of moving body, in the world's x and y and in its units.
#pragma once

#include <optional>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"

class b2Body;

namespace engine {

struct PhysicsMaterial {
  // Of two touching colliders, the larger bounciness counts.
  float bounciness = 0;
  float friction = 0.4f;
};

// A circle or a convex polygon that follows its object's position, angle, scale and layer. It
// takes part while shown, and stands still unless the object also has a RigidBody or a SweptBody.
class Collider : public Component {
 public:
  // In local units.
  Collider& SetCircle(float radius);
  Collider& SetBox(Vec2 size, Vec2 centre = Vec2(0));
  // Three to eight corners.
  Collider& SetPolygon(std::vector<Vec2> corners);
  // A trigger reports what enters it and stops nothing.
  Collider& SetTrigger(bool isTrigger);
  bool IsTrigger() const { return _isTrigger; }
  // A circle's radius in world units.
  float WorldRadius() const;

  PhysicsMaterial material;

  void OnShow() override;
  void OnHide() override;

 private:
  friend class PhysicsWorld;
  friend class RigidBody;

  float _radius = 0.5f;
  std::vector<Vec2> _corners;
  bool _isTrigger = false;

  // Owned by the physics world, and null until it next synchronises.
  b2Body* _body = nullptr;
  bool _isListed = false;
  bool _shapeIsStale = true;
  std::uint32_t _syncedVersion = 0;
  int _syncedLayer = 0;
  Vec2 _syncedScale{0};
};

struct Collision {
  Collider& other;
  Vec2 point;
  // Unit length, from the other collider toward the body.
  Vec2 normal;
};

// What the two bodies share. A body is drawn between its last two steps. Moving its object by other
// means takes the body along.
class Body : public Component {
 public:
  // World units per second.
  Vec2 velocity{0};

  void Decorate(DrawState& state) const override;
  void OnShow() override;

 protected:
  friend class PhysicsWorld;

  void Step(Vec2 from, Vec2 to);

  Handle<Collider> _collider;
  Vec2 _stepFrom{0};
  Vec2 _stepTo{0};
  bool _isListed = false;
};

// Falls, bounces and piles up under the solver; it never turns. Needs a Collider on its object, and
// rests while that is disabled. Gets OnCollisionEnter, OnCollisionStay and OnTriggerEnter.
class RigidBody : public Body {
 public:
  float gravityScale = 1;
  float mass = 1;

  void AddImpulse(Vec2 impulse) { velocity += impulse / mass; }
};

// A circle that flies straight to its first closing contact, reports it through OnCollisionEnter,
// and spends the rest of the step at the velocity it has afterwards. If that still closes, it is
// mirrored. Needs a circle Collider on its object, and rests while that is disabled. Nothing
// collides with it.
class SweptBody : public Body {
 private:
  friend class PhysicsWorld;

  std::vector<Handle<Collider>> _insideTriggers;
};

// A rectangle in the object's own xy plane that camera rays can hit.
class PlaneCollider : public Component {
 public:
  explicit PlaneCollider(Vec2 planeSize) : size(planeSize) {}

  Vec2 size;

  void OnCreate() override;
};

}  // namespace engine
