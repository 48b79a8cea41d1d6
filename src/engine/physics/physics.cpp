/*
 * Runs 2D physics in fixed steps on top of Box2D. Each step in Advance brings Box2D's bodies in
 * line with the scene, lets the solver move the rigid bodies, reports their contacts, and then
 * flies the swept bodies one by one with circle casts. Box2D forbids creating or destroying bodies
 * while it steps, so contacts are logged during the solver's step and reported after it. Reports
 * and flights call component handlers that may hide, move or destroy things, so handles and
 * visibility are checked again between them.
 */
#include "engine/physics/physics.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <stdexcept>

#include "engine/object.h"
#include "engine/physics/sweep.h"

namespace engine {
namespace {

constexpr auto kStep = static_cast<float>(Time::kFixedStep);
// Smaller than this and Box2D cannot make a polygon of it.
constexpr float kSmallestScale = 0.05f;
// Bounds the work for a ball that is wedged between colliders.
constexpr int kMostContactsPerStep = 12;

b2Vec2 ToBox(Vec2 v) { return {v.x, v.y}; }
Vec2 FromBox(b2Vec2 v) { return {v.x, v.y}; }

Collider& ColliderOf(b2Fixture* fixture) {
  return *reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}

using Corners = std::array<Vec2, b2_maxPolygonVertices>;

// The fixture in world space, grown by `radius`; its corners live in `storage`.
RoundedShape Grown(const b2Fixture& fixture, float radius, Corners& storage) {
  const b2Transform& transform = fixture.GetBody()->GetTransform();
  // Growing the target lets a moving circle be tested as a moving point: radius 0.25 against a
  // circle of radius 0.5 becomes a point against one of 0.75. The result refers to `storage`,
  // which must outlive it.
  if (fixture.GetType() == b2Shape::e_circle) {
    storage[0] = FromBox(transform.p);
    return {{storage.data(), 1}, radius + fixture.GetShape()->m_radius};
  }
  const auto& polygon = *static_cast<const b2PolygonShape*>(fixture.GetShape());
  const auto count = static_cast<std::size_t>(polygon.m_count);
  for (std::size_t i = 0; i < count; ++i) {
    storage[i] = FromBox(b2Mul(transform, polygon.m_vertices[i]));
  }
  return {{storage.data(), count}, radius};
}

template <class Visit>
void Query(const b2World& world, Rect area, Visit visit) {
  struct Visitor : b2QueryCallback {
    explicit Visitor(Visit& function) : visit(function) {}
    bool ReportFixture(b2Fixture* fixture) override {
      visit(*fixture);
      return true;
    }
    Visit& visit;
  } visitor(visit);
  world.QueryAABB(&visitor, {ToBox(area.min), ToBox(area.max)});
}

}  // namespace

// The solver's contacts are noted during its step and reported after it, when anything may change.
class PhysicsWorld::ContactLog : public b2ContactListener {
 public:
  void BeginContact(b2Contact* contact) override {
    Note(*contact, true);
    _begun.push_back(contact);
  }

  void PreSolve(b2Contact* contact, const b2Manifold*) override {
    // Box2D takes the larger bounciness and the square root of the frictions' product, so 0.4 and
    // 0.9 give 0.6. Reading the materials here lets a change take effect without rebuilding the
    // fixture.
    const PhysicsMaterial& a = ColliderOf(contact->GetFixtureA()).material;
    const PhysicsMaterial& b = ColliderOf(contact->GetFixtureB()).material;
    contact->SetRestitution(b2MixRestitution(a.bounciness, b.bounciness));
    contact->SetFriction(b2MixFriction(a.friction, b.friction));
  }

  void NoteLasting(b2World& world) {
    for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
      const bool isNew = std::ranges::find(_begun, contact) != _begun.end();
      if (contact->IsTouching() && !isNew) Note(*contact, false);
    }
    _begun.clear();
  }

  void Report() {
    // Taking the entries out empties the log before any handler runs. Each pair is checked again
    // because an earlier handler may have hidden or destroyed either side.
    for (const Entry& entry : std::exchange(_entries, {})) {
      if (!entry.self || !entry.other || !entry.self->IsShown() || !entry.other->IsShown()) {
        continue;
      }
      const Collision collision{*entry.other, entry.point, entry.normal};
      entry.self->object().NotifyComponents([&](Component& component) {
        if (!entry.isNew) {
          component.OnCollisionStay(collision);
        } else if (collision.other.IsTrigger()) {
          component.OnTriggerEnter(collision.other);
        } else {
          component.OnCollisionEnter(collision);
        }
      });
    }
  }

 private:
  struct Entry {
    Handle<Collider> self;
    Handle<Collider> other;
    Vec2 point;
    Vec2 normal;
    bool isNew;
  };

  void Note(b2Contact& contact, bool isNew) {
    b2Fixture* a = contact.GetFixtureA();
    b2Fixture* b = contact.GetFixtureB();
    if (!isNew && (a->IsSensor() || b->IsSensor())) return;
    b2WorldManifold manifold{};
    contact.GetWorldManifold(&manifold);
    const auto add = [&](b2Fixture* self, b2Fixture* other, Vec2 normal) {
      if (self->GetBody()->GetType() != b2_dynamicBody) return;
      _entries.push_back(
          {ColliderOf(self), ColliderOf(other), FromBox(manifold.points[0]), normal, isNew});
    };
    // Box2D's normal points from a to b, and each entry wants it pointing toward its own body,
    // hence the flip for a.
    add(a, b, -FromBox(manifold.normal));
    add(b, a, FromBox(manifold.normal));
  }

  std::vector<Entry> _entries;
  std::vector<const b2Contact*> _begun;
};

PhysicsWorld::PhysicsWorld()
    : _contacts(std::make_unique<ContactLog>()), _world(std::make_unique<b2World>(b2Vec2(0, 0))) {
  _collidesWith.fill(kAllLayers);
  _world->SetContactListener(_contacts.get());
  // A sleeping body would not notice that gravity has changed or that the static collider beneath
  // it has moved.
  _world->SetAllowSleeping(false);
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::NameLayer(int layer, std::string name) {
  _layerNames.at(static_cast<std::size_t>(layer)) = std::move(name);
}

int PhysicsWorld::Layer(std::string_view name) const {
  const auto found = std::ranges::find(_layerNames, name);
  if (found == _layerNames.end()) throw std::logic_error("no layer is named " + std::string(name));
  return static_cast<int>(found - _layerNames.begin());
}

LayerMask PhysicsWorld::Mask(std::initializer_list<std::string_view> names) const {
  unsigned mask = 0;
  for (const std::string_view name : names) {
    for (std::size_t layer = 0; layer < _layerNames.size(); ++layer) {
      // Unnamed layers hold an empty string, so an empty name would otherwise match them all.
      // Names found on layers 1 and 3 give a mask of 10.
      if (!name.empty() && _layerNames[layer] == name) mask |= 1u << layer;
    }
  }
  return static_cast<LayerMask>(mask);
}

void PhysicsWorld::SetLayersCollide(int first, int second, bool collide) {
  // Both rows change because Box2D needs the two masks to agree, while Fly reads just the flier's
  // row. For layers 2 and 5, bit 5 changes in row 2 and bit 2 in row 5. Fixtures copy their mask
  // when built, so existing ones keep the old one.
  for (const auto& [layer, other] : {std::pair(first, second), std::pair(second, first)}) {
    LayerMask& mask = _collidesWith.at(static_cast<std::size_t>(layer));
    mask = static_cast<LayerMask>(collide ? mask | 1 << other : mask & ~(1 << other));
  }
}

void PhysicsWorld::Add(Collider& collider) {
  // The flag keeps a collider that is hidden and shown again between synchronisations from being
  // listed twice. Its body is made at the next synchronisation.
  if (!std::exchange(collider._isListed, true)) _colliders.emplace_back(collider);
}

void PhysicsWorld::Remove(Collider& collider) {
  if (collider._body) _world->DestroyBody(std::exchange(collider._body, nullptr));
}

void PhysicsWorld::Add(Body& body) {
  if (std::exchange(body._isListed, true)) return;
  if (auto* swept = dynamic_cast<SweptBody*>(&body)) _sweptBodies.emplace_back(swept);
  if (auto* rigid = dynamic_cast<RigidBody*>(&body)) _rigidBodies.emplace_back(rigid);
}

void PhysicsWorld::Add(PlaneCollider& plane) {
  std::erase(_planes, nullptr);
  _planes.emplace_back(plane);
}

void PhysicsWorld::SyncColliders() {
  std::erase_if(_colliders, [](const Handle<Collider>& collider) {
    // The assignment also clears the flag of a hidden collider as it is dropped, so that its next
    // OnShow can list it again.
    return !collider || !(collider->_isListed = collider->IsShown());
  });
  for (const auto& collider : _colliders) Sync(*collider);
}

void PhysicsWorld::Sync(Collider& collider) {
  const Object& object = collider.object();
  const std::uint32_t version = object.TransformVersion();
  collider._shapeIsStale |= !collider._body || collider._syncedLayer != object.Layer();
  if (!collider._shapeIsStale && version == collider._syncedVersion) return;
  collider._syncedVersion = version;

  const b2Vec2 position = ToBox(object.Position());
  const float angle = Radians(object.WorldAngle());
  if (collider._body) {
    collider._body->SetTransform(position, angle);
  } else {
    b2BodyDef definition;
    definition.type = object.Get<RigidBody>() ? b2_dynamicBody : b2_staticBody;
    definition.position = position;
    definition.angle = angle;
    definition.fixedRotation = true;
    collider._body = _world->CreateBody(&definition);
  }
  const Vec2 scale = object.WorldScale();
  // A mere move keeps the fixture. Rebuilding it ends its contacts, and colliders that still touch
  // would report entering again.
  if (collider._shapeIsStale || scale != collider._syncedScale) BuildFixture(collider, scale);
}

void PhysicsWorld::BuildFixture(Collider& collider, Vec2 scale) {
  collider._shapeIsStale = false;
  collider._syncedScale = scale;
  collider._syncedLayer = collider.object().Layer();
  if (b2Fixture* old = collider._body->GetFixtureList()) collider._body->DestroyFixture(old);
  // The shape is already marked as built, so the collider stays without a fixture, touching
  // nothing, until its scale, shape or layer changes.
  if (std::min(std::abs(scale.x), std::abs(scale.y)) < kSmallestScale) return;

  b2CircleShape circle;
  b2PolygonShape polygon;
  b2FixtureDef definition;
  if (collider._corners.empty()) {
    circle.m_radius = collider.WorldRadius();
    definition.shape = &circle;
  } else {
    std::vector<b2Vec2> corners;
    for (const Vec2 corner : collider._corners) corners.push_back(ToBox(corner * scale));
    polygon.Set(corners.data(), static_cast<int>(corners.size()));
    definition.shape = &polygon;
  }
  definition.density = 1;
  definition.isSensor = collider._isTrigger;
  definition.filter.categoryBits = static_cast<LayerMask>(1 << collider._syncedLayer);
  definition.filter.maskBits = _collidesWith.at(static_cast<std::size_t>(collider._syncedLayer));
  definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
  collider._body->CreateFixture(&definition);
}

void PhysicsWorld::Advance(double seconds) {
  // Time left over is carried to the next call: 2.5 steps' worth runs two and leaves half, which
  // StepFraction returns as 0.5. The small tolerance lets a step run when rounding leaves the sum
  // a hair short; the remainder may then fall just below zero, and StepFraction clamps it.
  for (_unspent += seconds; _unspent >= Time::kFixedStep - 1e-9; _unspent -= Time::kFixedStep) {
    std::erase(_rigidBodies, nullptr);
    std::erase(_sweptBodies, nullptr);
    SyncColliders();
    StepRigidBodies();
    // Handlers may add swept bodies during the loop. Indexing survives the list's growth, and the
    // fixed count leaves newcomers for the next step.
    for (std::size_t i = 0, count = _sweptBodies.size(); i < count; ++i) {
      if (SweptBody* body = _sweptBodies[i].Get()) Fly(*body);
    }
  }
}

float PhysicsWorld::StepFraction() const {
  return Clamp01(static_cast<float>(_unspent / Time::kFixedStep));
}

void PhysicsWorld::StepRigidBodies() {
  std::vector<RigidBody*> moving;
  for (const auto& body : _rigidBodies) {
    body->_stepFrom = body->_stepTo;
    if (!body->IsShown() || !body->_collider || !body->_collider->_body) continue;
    body->_collider->_body->SetLinearVelocity(ToBox(body->velocity));
    body->_collider->_body->SetGravityScale(body->gravityScale);
    moving.push_back(body.Get());
  }

  // Box2D lists every collider that was made or moved until its next step, and searches that list
  // for each one that is removed. So it steps even when it has nothing to solve.
  _world->SetGravity(ToBox(gravity));
  _world->Step(moving.empty() ? 0 : kStep, 8, 3);
  for (RigidBody* body : moving) {
    Collider& collider = *body->_collider;
    body->velocity = FromBox(collider._body->GetLinearVelocity());
    body->Step(body->object().Position(), FromBox(collider._body->GetPosition()));
    // Noting the version marks this move as the solver's own, so the next Sync does not write it
    // back to Box2D.
    collider._syncedVersion = body->object().TransformVersion();
  }
  _contacts->NoteLasting(*_world);
  _contacts->Report();
}

void PhysicsWorld::Fly(SweptBody& body) {
  const auto isFlying = [&] {
    return body.IsShown() && body._collider && body._collider->IsShown() &&
           body.velocity != Vec2(0);
  };
  body._stepFrom = body._stepTo;
  if (!isFlying()) return body._insideTriggers.clear();

  Object& object = body.object();
  const float radius = body._collider->WorldRadius();
  const LayerMask layers = _collidesWith.at(static_cast<std::size_t>(object.Layer()));
  const Vec2 origin = object.Position();
  // Triggers that the circle has left are dropped and can be entered again; the rest stay ignored
  // by Cast.
  std::erase_if(body._insideTriggers, [&](const Handle<Collider>& trigger) {
    return !trigger || !Overlaps(*trigger, origin, radius);
  });

  float timeLeft = kStep;
  // Position and velocity are read afresh on each pass, since handlers may change them. At speed
  // 10, a hit after 0.05 units uses 0.005 seconds, and the rest goes to the next pass. At the cap
  // the remaining time is dropped.
  for (int contacts = 0; contacts < kMostContactsPerStep && isFlying(); ++contacts) {
    const Vec2 position = object.Position();
    const float speed = glm::length(body.velocity);
    const Vec2 direction = body.velocity / speed;
    const auto hit =
        Cast(position, radius, direction, speed * timeLeft, layers, &body._insideTriggers);
    // Passing `origin` each time makes drawing run straight from the start of the whole step to
    // its end, whatever bounces lie between.
    body.Step(origin, position + direction * (hit ? hit->distance : speed * timeLeft));
    if (!hit) return;
    timeLeft = std::max(timeLeft - hit->distance / speed, 0.f);

    Collider& other = *hit->collider;
    if (other.IsTrigger()) {
      // Listed before the next pass, which would otherwise hit the same trigger again at once.
      body._insideTriggers.emplace_back(other);
      object.NotifyComponents([&](Component& component) { component.OnTriggerEnter(other); });
    } else {
      const Collision collision{other, hit->point, hit->normal};
      object.NotifyComponents([&](Component& component) { component.OnCollisionEnter(collision); });
      // A handler may already have turned the body away. Otherwise velocity (3, -4) on normal (0,
      // 1) gives a dot product of -4 and becomes (3, 4).
      if (glm::dot(body.velocity, hit->normal) < 0) {
        body.velocity = glm::reflect(body.velocity, hit->normal);
      }
    }
  }
}

bool PhysicsWorld::Overlaps(const Collider& collider, Vec2 centre, float radius) {
  const b2Fixture* fixture = collider._body ? collider._body->GetFixtureList() : nullptr;
  Corners corners;
  // The margin keeps a ball that stopped exactly on the edge from entering twice.
  return fixture && Separation(Grown(*fixture, radius, corners), centre).distance < 1e-3f;
}

std::optional<CastHit> PhysicsWorld::CircleCast(Vec2 start, float radius, Vec2 direction,
                                                float length, LayerMask layers) {
  SyncColliders();
  return Cast(start, radius, direction, length, layers, nullptr);
}

std::optional<CastHit> PhysicsWorld::Cast(
    Vec2 start, float radius, Vec2 direction, float length, LayerMask layers,
    const std::vector<Handle<Collider>>* ignoredTriggers) const {
  std::optional<CastHit> first;
  const Vec2 end = start + direction * length;
  // The box covers the whole path: from (0, 0) to (3, 4) with radius 1 it spans (-1, -1) to (4,
  // 5).
  Query(*_world, {glm::min(start, end) - radius, glm::max(start, end) + radius},
        [&](b2Fixture& fixture) {
          if (!(fixture.GetFilterData().categoryBits & layers)) return;
          Collider& collider = ColliderOf(&fixture);
          if (fixture.IsSensor() &&
              (!ignoredTriggers || std::find(ignoredTriggers->begin(), ignoredTriggers->end(),
                                             &collider) != ignoredTriggers->end())) {
            return;
          }
          Corners corners;
          const RoundedShape shape = Grown(fixture, radius, corners);
          std::optional<SweepHit> hit =
              Sweep(shape, start, direction, first ? first->distance : length);
          // A circle that starts inside a trigger may have no edge to close on, so this counts as
          // a hit at distance 0, with the normal facing back along the path.
          if (!hit && fixture.IsSensor() && Separation(shape, start).distance < 0) {
            hit = {0, -direction};
          }
          if (!hit || (first && hit->distance >= first->distance)) return;
          first = {&collider, hit->distance,
                   start + direction * hit->distance - hit->normal * radius, hit->normal};
        });
  return first;
}

std::optional<RayHit> PhysicsWorld::Raycast(const Ray& ray) const {
  std::optional<RayHit> nearest;
  float nearestDistance = 0;
  for (const auto& plane : _planes) {
    if (!plane || !plane->IsShown()) continue;
    Object& object = plane->object();
    const Vec3 origin = object.ToLocal(ray.origin);
    // Transforming two points keeps the object's scale in `way`, so `distance` counts lengths of
    // ray.direction for each plane and can be compared between them. With origin z 10 and way z
    // -2, the plane at z 0 is met at 5.
    const Vec3 way = object.ToLocal(ray.origin + ray.direction) - origin;
    if (way.z == 0) continue;
    const float distance = -origin.z / way.z;
    const bool isWithin = Rect::Around(Vec2(0), plane->size).Contains(origin + way * distance);
    if (distance < 0 || !isWithin || (nearest && distance >= nearestDistance)) continue;
    nearest = {&object, ray.origin + ray.direction * distance};
    nearestDistance = distance;
  }
  return nearest;
}

}  // namespace engine
