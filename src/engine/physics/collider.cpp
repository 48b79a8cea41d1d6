/*
 * Hands colliders and bodies to the physics world as they are created, shown or hidden, and draws
 * moving bodies between steps. Shape setters just mark the shape stale, and the world rebuilds it
 * when it next synchronises.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/world.h"

namespace engine {

Collider& Collider::SetCircle(float radius) {
  _radius = radius;
  // An empty corner list is what marks a circle.
  return SetPolygon({});
}

Collider& Collider::SetBox(Vec2 size, Vec2 centre) {
  const Rect box = Rect::Around(centre, size);
  return SetPolygon({box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}});
}

Collider& Collider::SetPolygon(std::vector<Vec2> corners) {
  _corners = std::move(corners);
  _shapeIsStale = true;
  return *this;
}

Collider& Collider::SetTrigger(bool isTrigger) {
  _isTrigger = isTrigger;
  _shapeIsStale = true;
  return *this;
}

float Collider::WorldRadius() const {
  return _radius * glm::length(Vec3(object().WorldMatrix()[0]));
}

void Collider::OnShow() {
  if (!object().Get<SweptBody>()) Service<PhysicsWorld>().Add(*this);
}

void Collider::OnHide() { Service<PhysicsWorld>().Remove(*this); }

void Body::OnShow() {
  _collider = object().Require<Collider>();
  _stepFrom = _stepTo;
  Service<PhysicsWorld>().Add(*this);
}

void Body::Step(Vec2 from, Vec2 to) {
  object().SetPosition(to);
  _stepFrom = from;
  // Read back because Decorate compares exactly, and SetPosition may round or refuse the move.
  _stepTo = object().Position();
}

void Body::Decorate(DrawState& state) const {
  if (Vec2(object().Position()) != _stepTo) return;
  // A step from 0 to 10 at fraction 0.25 shifts by -7.5, to 2.5.
  state.Shift((_stepFrom - _stepTo) * (1 - Service<PhysicsWorld>().StepFraction()));
}

void PlaneCollider::OnCreate() { Service<PhysicsWorld>().Add(*this); }

}  // namespace engine
