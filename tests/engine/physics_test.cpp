/*
 * Checks collisions, triggers, layers, casts and camera rays against geometry that can be worked
 * out by hand. A test places colliders, launches swept or rigid balls, runs frames and reads
 * contacts through the probe that sits on each ball. One test instead watches the heap while
 * colliders move.
 */
#include "engine/physics/physics.h"

#include <malloc.h>

#include "engine/random.h"
#include "engine/render/camera.h"
#include "support/world_test.h"

namespace engine {
namespace {

constexpr float kRadius = 1.f / 6;

class Physics : public WorldTest {
 protected:
  static Collider& Place(Vec2 position) {
    Object& object = Object::Create("Collider");
    object.SetPosition(position);
    return object.Add<Collider>();
  }
  static void Room(float half) {
    for (const Vec2 side : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
      // Walls are one unit thick with their inner faces at half. For half 3 the centre is at 3.5
      // and the length is 8, so neighbouring walls overlap and leave no gap at the corners.
      Place(side * (half + 0.5f)).SetBox(1.f + glm::abs(Vec2(side.y, side.x)) * (2 * half + 1));
    }
  }
  template <class Kind>
  static Kind& Ball(Vec2 position, Vec2 velocity) {
    Object& object = Object::Create("Ball");
    // Inactive while it is put together, so the body first becomes active with its place, shape
    // and velocity already set.
    object.SetActive(false);
    object.SetPosition(position);
    object.Add<Collider>().SetCircle(kRadius);
    object.Add<Probe>();
    auto& body = object.Add<Kind>();
    body.velocity = velocity;
    object.SetActive(true);
    return body;
  }
  static Probe& ProbeOf(const Body& body) { return body.object().Require<Probe>(); }

  PhysicsWorld& physics = Service<PhysicsWorld>();
};

TEST_F(Physics, ASweptBallHitsWhereTheCastSaysAndSeamsDoNotDeflectIt) {
  for (int column = -8; column <= 8; ++column) Place({column, 3}).SetBox({1, 1});
  // The boxes form a flat underside at 2.5, from -8.5 to 8.5. At 30 degrees the centre stops at
  // height 2.333 and x of about 4.04, still under the row. The fine steps land many hits near
  // seams, where catching a box corner would tilt the normal away from zero x.
  for (float angle = 30; angle < 150; angle += 0.37f) {
    const auto predicted = physics.CircleCast({0, 0}, kRadius, DirectionAt(angle), 20);
    ASSERT_TRUE(predicted);
    auto& ball = Ball<SweptBody>({0, 0}, DirectionAt(angle) * 20.f);
    int hits = 0;
    ProbeOf(ball).collided = [&](const Collision& hit) {
      ++hits;
      EXPECT_LT(glm::distance(hit.point, predicted->point), 1e-3f) << angle;
      EXPECT_NEAR(hit.normal.x, 0, 5e-3f) << angle;
    };
    Frames(20);
    EXPECT_EQ(hits, 1) << angle;
    ball.object().Destroy();
  }
}

TEST_F(Physics, FastBallsNeverEnterABrickOrLeaveTheRoom) {
  Room(5.5f);
  std::vector<Vec2> squares;
  for (int i = 0; i < 45; ++i) {
    // The upper bounds are exclusive, so cells reach 5 at most. None is lower than -2, which
    // leaves the starting point at height -5 free.
    const Vec2 cell(Random().Int(-5, 6), Random().Int(-2, 6));
    if (i % 3 == 0) {
      Place(cell).SetPolygon({{-0.5f, -0.5f}, {0.5f, -0.5f}, {-0.5f, 0.5f}});
    } else {
      Place(squares.emplace_back(cell)).SetBox({1, 1});
    }
  }
  std::vector<SweptBody*> balls;
  for (float angle = 5; angle < 180; angle += 5)
    balls.push_back(&Ball<SweptBody>({0, -5}, DirectionAt(angle) * 60.f));

  for (int frame = 0; frame < 600; ++frame) {
    Frames(1);
    for (const SweptBody* ball : balls) {
      const Vec2 at = ball->object().Position();
      ASSERT_LT(std::max(std::abs(at.x), std::abs(at.y)), 5.5f - kRadius + 1e-3f);
      ASSERT_NEAR(glm::length(ball->velocity), 60, 0.1f);
      for (const Vec2 square : squares) {
        // The distance from the ball's centre to the square, zero once it is inside. An offset of
        // (0.8, 0.9) leaves (0.3, 0.4), a distance of 0.5, so corners are measured properly too.
        ASSERT_GT(glm::length(glm::max(glm::abs(at - square) - 0.5f, 0.f)), kRadius - 1e-3f);
      }
    }
  }
}

TEST_F(Physics, TriggersReportEachPassOnceAndLayersFilter) {
  Room(3);
  Place({1, 0}).SetCircle(0.5f).SetTrigger(true);
  Place({-1, 0}).SetBox({1, 1}).object().SetLayer(4);
  physics.NameLayer(4, "Ghost");
  physics.SetLayersCollide(0, 4, false);
  auto& ball = Ball<SweptBody>({0, 0}, {6, 0});
  ProbeOf(ball).entered = [&](Collider&) { log += "trigger "; };
  ProbeOf(ball).collided = [&](const Collision&) { log += "wall "; };
  Wait(1.5);
  // At speed 6 the ball covers 9 units. It meets the trigger, the wall at 2.833, the trigger again
  // and, after 8.5 units, the far wall. A collision with the box at -1 would add an early "wall".
  EXPECT_EQ(log, "trigger wall trigger wall ");
  // The ray passes through the trigger circle and reports the box face at -0.5, which is 2.5 from
  // its start at 2.
  EXPECT_NEAR(physics.CircleCast({2, 0}, 0, {-1, 0}, 9, physics.Mask({"Ghost", ""}))->distance,
              2.5f, 1e-4);
}

TEST_F(Physics, RigidBodiesFallAndPileUp) {
  Room(1);
  auto& lower = Ball<RigidBody>({0, -0.5f}, {0, 0});
  const auto& upper = Ball<RigidBody>({0, 0.5f}, {0, 0});
  int stays = 0;
  ProbeOf(lower).stayed = [&](const Collision&) { ++stays; };
  ProbeOf(lower).collided = [&](const Collision& hit) {
    // The normal points towards the ball that receives the call: up from the floor, down from the
    // ball above.
    log += hit.normal.y > 0 ? "floor " : "ball ";
  };
  Wait(2);
  EXPECT_TRUE(log.starts_with("floor ball "));
  EXPECT_GT(stays, 100);
  // The lower ball rests one radius above the floor at -1 and the upper one two radii higher: -1 +
  // 3/6 = -0.5.
  EXPECT_NEAR(upper.object().Position().y, -1 + 3 * kRadius, 0.03f);
}

TEST_F(Physics, CameraRaysFindThePointThatWasDrawnThere) {
  auto& camera = Object::Create("Camera").Add<Camera>();
  camera.orthographicSize = 12;
  camera.object().SetPosition(Vec3(0, -11.51f, -22.4f));
  camera.object().SetLocalRotation({-22, 0, 0});
  Object& plane = Object::Create("Plane");
  plane.Add<PlaneCollider>(Vec2(20, 40));
  const Vec3 point(3, -7, 0);
  for (const bool orthographic : {true, false}) {
    camera.orthographic = orthographic;
    // Goes to the screen and back again, in both projections. The point has z 0 and lies on the
    // plane, so the ray has to return to it.
    const auto hit = physics.Raycast(camera.ScreenRay(camera.WorldToScreen(point)));
    ASSERT_TRUE(hit);
    EXPECT_LT(glm::distance(hit->point, point), 1e-3f);
  }
  plane.SetActive(false);
  EXPECT_FALSE(physics.Raycast(camera.ScreenRay({270, 480})));
}

TEST_F(Physics, MovingCollidersLeaveNothingBehindWithoutRigidBodies) {
  std::vector<Object*> bricks;
  for (int x = 0; x < 100; ++x) bricks.push_back(&Place({x, 0}).SetBox(Vec2(1)).object());
  const auto heapAfter = [&](int frames) {
    while (frames-- > 0) {
      // The parity of the frame moves all bricks between heights 0 and 1, so no frame passes
      // without real movement.
      for (Object* brick : bricks) brick->SetPosition(Vec2(brick->Position().x, frames % 2));
      Frames(1);
    }
    // Adds the bytes in use in the heap to those in separately mapped blocks, so large allocations
    // count as well.
    return mallinfo2().uordblks + mallinfo2().hblkhd;
  };
  // A few frames first, so that buffers which grow once are already counted. The 500 frames after
  // it make 50000 moves, so even one byte left behind per move would reach the limit.
  const std::size_t settled = heapAfter(10);
  EXPECT_LT(heapAfter(500), settled + 50'000);
}

}  // namespace
}  // namespace engine
