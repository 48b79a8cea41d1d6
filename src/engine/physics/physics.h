// The 2D physics world, its layers and its queries.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/physics/collider.h"

class b2World;

namespace engine {

using LayerMask = std::uint16_t;
inline constexpr LayerMask kAllLayers = 0xFFFF;

struct CastHit {
  Collider* collider = nullptr;
  // How far the circle's centre travels before it touches.
  float distance = 0;
  // On the collider's surface.
  Vec2 point{0};
  Vec2 normal{0};
};

struct RayHit {
  Object* object = nullptr;
  Vec3 point{0};
};

// Reach it as Service<PhysicsWorld>().
class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();

  Vec2 gravity{0, -9.81f};

  void NameLayer(int layer, std::string name);
  // An unknown name throws.
  int Layer(std::string_view name) const;
  // Empty and unknown names add nothing.
  LayerMask Mask(std::initializer_list<std::string_view> names) const;
  // Every pair of layers collides until told otherwise. Set this before any collider is shown.
  void SetLayersCollide(int first, int second, bool collide);

  // The first solid collider that a circle moving along the unit vector `direction` closes on: the
  // same test that moves a SweptBody. A radius of 0 casts a ray.
  std::optional<CastHit> CircleCast(Vec2 start, float radius, Vec2 direction, float length,
                                    LayerMask layers = kAllLayers);
  // The nearest shown PlaneCollider along a ray.
  std::optional<RayHit> Raycast(const Ray& ray) const;

  // Runs as many fixed steps as `seconds` of game time allow.
  void Advance(double seconds);
  // How far the clock is into the next step, 0 to 1.
  float StepFraction() const;

 private:
  friend class Body;
  friend class Collider;
  friend class PlaneCollider;
  class ContactLog;

  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Add(Body& body);
  void Add(PlaneCollider& plane);

  void SyncColliders();
  void Sync(Collider& collider);
  void BuildFixture(Collider& collider, Vec2 scale);
  void StepRigidBodies();
  void Fly(SweptBody& body);
  // With `ignoredTriggers`, every other trigger is hit as well, by touching it.
  std::optional<CastHit> Cast(Vec2 start, float radius, Vec2 direction, float length,
                              LayerMask layers,
                              const std::vector<Handle<Collider>>* ignoredTriggers) const;
  static bool Overlaps(const Collider& collider, Vec2 centre, float radius);

  std::unique_ptr<ContactLog> _contacts;
  std::unique_ptr<b2World> _world;
  std::array<std::string, 16> _layerNames{"Default"};
  std::array<LayerMask, 16> _collidesWith{};
  std::vector<Handle<Collider>> _colliders;
  std::vector<Handle<RigidBody>> _rigidBodies;
  std::vector<Handle<SweptBody>> _sweptBodies;
  std::vector<Handle<PlaneCollider>> _planes;
  double _unspent = 0;
};

}  // namespace engine
