// A frame without drawing, against the solver alone.
#include <box2d/box2d.h>

#include "engine/random.h"
#include "scenes.h"

namespace quindle {
namespace {

// The body is static, which is the default type, so a density of 0 is enough. Box2D takes half
// extents.
void AddBox(b2World& world, b2Vec2 centre, float halfWidth, float halfHeight) {
  b2BodyDef definition;
  definition.position = centre;
  b2PolygonShape box;
  box.SetAsBox(halfWidth, halfHeight);
  world.CreateBody(&definition)->CreateFixture(&box, 0);
}

// As in the game, the balls keep their speed and ignore each other.
void AddBall(b2World& world, engine::RandomStream& random) {
  // The extra 50 degrees turn the balls away from both axes, so they meet floor, sides and bricks.
  const engine::Vec2 velocity = engine::DirectionAt(random.Int(0, 4) * 90.f + 50) * 20.f;
  b2BodyDef definition;
  definition.type = b2_dynamicBody;
  definition.fixedRotation = true;
  // This strip lies between the floor, whose top is at -9.5, and the lowest bricks, which begin at
  // -5.5.
  definition.position = {random.Float(-5, 5), random.Float(-9, -6)};
  definition.linearVelocity = {velocity.x, velocity.y};
  b2CircleShape circle;
  circle.m_radius = 1.f / 6;
  b2FixtureDef fixture;
  fixture.shape = &circle;
  fixture.density = 1;
  fixture.friction = 0;
  // Box2D takes the larger restitution of two touching shapes, so the boxes need none of their
  // own.
  fixture.restitution = 1;
  // Shapes that share a negative group never collide.
  fixture.filter.groupIndex = -1;
  world.CreateBody(&definition)->CreateFixture(&fixture);
}

void SolverStep(benchmark::State& state) {
  b2World world({0, 0});
  for (int i = 0; i < kBoardSide * kBoardSide; ++i) {
    const engine::Vec2 cell(i % kBoardSide - 5, i / kBoardSide - 5);
    AddBox(world, {cell.x, cell.y}, 0.5f, 0.5f);
  }
  // The four walls leave x from -5.5 to 5.5 and y from -9.5 to 5.5 open.
  for (const float x : {-6.5f, 6.5f}) AddBox(world, {x, -2}, 1, 9.5f);
  for (const float y : {-10.5f, 6.5f}) AddBox(world, {0, y}, 7.5f, 1);
  engine::RandomStream random(1);
  for (int i = 0; i < 200; ++i) AddBall(world, random);

  for (auto _ : state) world.Step(1.f / 60, 8, 3);
}
BENCHMARK(SolverStep);

void GameFrame(benchmark::State& state) {
  BusyBoard scene(static_cast<int>(state.range()));
  for (auto _ : state) scene.Frame(state);
}
BENCHMARK(GameFrame)->Arg(200)->Arg(1000);

}  // namespace
}  // namespace quindle
