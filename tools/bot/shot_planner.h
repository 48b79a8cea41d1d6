// Judges shots on the board as it stands, by tracing them through the physics world.
#pragma once

#include <vector>

#include "core/game.h"

namespace quindle {

class BaseBrick;

class ShotPlanner {
 public:
  // Takes the board and the launcher of the running game. Good until the next frame.
  ShotPlanner();

  // Higher is better: damage to the bricks that are nearest to ending the game, and extra balls.
  float Judge(Vec2 direction);

 private:
  struct Target {
    const Object* object;
    Vec2 position;
    int points;
    // What one hit is worth, and what breaking or collecting it adds.
    float hitValue = 0;
    float breakValue = 0;
    bool isPickup = false;
    // In the shot that is being traced.
    float pointsLeft = 0;
  };

  void AddTarget(BaseBrick& brick);
  // Follows one bunch of balls to the bottom line, and answers what it earned.
  float Trace(Vec2 direction, float balls);
  float CollectPickups(Vec2 from, Vec2 direction, float length);

  bool _isGravity = false;
  Vec2 _firePoint{0};
  float _radius = 0;
  int _balls = 1;
  std::vector<Target> _solids;
  std::vector<Target> _pickups;
};

}  // namespace quindle
