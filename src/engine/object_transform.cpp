/*
 * Works out on demand where an object stands and how large it is. Setters store local values and
 * mark the object and its descendants stale. Reading the matrix, rectangle or version then runs
 * Refresh, which brings the parent up to date first. Setters that take world values convert
 * through the parent and need one; a root has one too, which Parent() reports as null.
 */
#include <glm/gtx/euler_angles.hpp>
#include <glm/matrix.hpp>

#include "engine/object.h"

namespace engine {

Vec2 Object::AnchorPoint() const {
  if (!_parent) return Vec2(0);
  return _parent->LocalRect().PointAt(
      glm::mix(_placement.anchorMin, _placement.anchorMax, _placement.pivot));
}

Vec3 Object::LocalPosition() const { return {AnchorPoint() + _placement.position, _z}; }

void Object::SetLocalPosition(Vec3 position) {
  _placement.position = Vec2(position) - AnchorPoint();
  _z = position.z;
  MarkStale();
}

void Object::SetPosition(Vec3 position) {
  const Mat4& parent = _parent->WorldMatrix();
  // Subtraction avoids the inverse when the parent neither turns nor scales: with the parent at x
  // 10, a target of 12 gives a local 2.
  const bool isOnlyShifted = parent[0] == Vec4(1, 0, 0, 0) && parent[1] == Vec4(0, 1, 0, 0) &&
                             parent[2] == Vec4(0, 0, 1, 0);
  const Vec3 local = isOnlyShifted ? position - Vec3(parent[3]) : _parent->ToLocal(position);
  // A parent scaled to nothing has no place for the point, so the object stays where it is.
  if (std::isfinite(local.x + local.y + local.z)) SetLocalPosition(local);
}

void Object::SetLocalRotation(Vec3 degrees) {
  if (std::exchange(_rotation, degrees) != degrees) MarkStale();
}

float Object::WorldAngle() const { return _rotation.z + (_parent ? _parent->WorldAngle() : 0); }

void Object::SetWorldAngle(float zDegrees) { SetLocalRotation(zDegrees - _parent->WorldAngle()); }

void Object::SetLocalScale(Vec3 scale) {
  if (std::exchange(_scale, scale) != scale) MarkStale();
}

Vec3 Object::WorldScale() const { return _parent ? _parent->WorldScale() * _scale : _scale; }

Vec3 Object::ToLocal(Vec3 worldPoint) const {
  return TransformPoint(glm::inverse(WorldMatrix()), worldPoint);
}

void Object::Place(const Placement& placement) {
  if (std::exchange(_placement, placement) != placement) MarkStale();
}

void Object::SetAnchoredPosition(Vec2 position) {
  if (std::exchange(_placement.position, position) != position) MarkStale();
}

void Object::SetSize(Vec2 size) {
  Placement placement = _placement;
  // The inverse of the size formula in Refresh: under a parent 200 wide, anchors 0 and 1 and a
  // size of 150 give a delta of -50.
  placement.sizeDelta = size - _parent->Size() * (placement.anchorMax - placement.anchorMin);
  Place(placement);
}

Rect Object::LocalRect() const {
  if (_isStale) Refresh();
  return {-_size * _placement.pivot, _size * (1.f - _placement.pivot)};
}

// A stale object's descendants are always stale too, so the walk can stop there.
void Object::MarkStale() {
  if (std::exchange(_isStale, true)) return;
  for (const auto& child : _children) child->MarkStale();
}

void Object::Refresh() const {
  _isStale = false;
  ++_transformVersion;
  // The topmost object keeps its identity matrix and empty size, which ends the climb.
  if (!_parent) return;

  _size = _parent->Size() * (_placement.anchorMax - _placement.anchorMin) + _placement.sizeDelta;
  const Mat4& parent = _parent->WorldMatrix();
  _worldMatrix = parent;
  if (_rotation != Vec3(0)) {
    _worldMatrix *=
        glm::eulerAngleYXZ(Radians(_rotation.y), Radians(_rotation.x), Radians(_rotation.z));
  }
  // Scaling the columns applies the scale before the rotation, so it acts along the object's own
  // axes.
  for (int axis = 0; axis < 3; ++axis) _worldMatrix[axis] *= _scale[axis];
  _worldMatrix[3] = parent * Vec4(LocalPosition(), 1);
}

}  // namespace engine
