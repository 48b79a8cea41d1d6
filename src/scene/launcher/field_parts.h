// What the two playfields and their launchers are made of. Lengths are world units.
#pragma once

#include <string>

#include "core/game.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"

namespace quindle::field {

// Between the inner faces of the walls, the ceiling and the bottom line.
inline constexpr Rect kOrdinary{{-5.5f, -9.5f}, {5.5f, 5.5f}};
inline constexpr Rect kGravity{{-5.2f, -9.52f}, {5.2f, 5.5f}};
inline constexpr Vec2 kGravityFirePoint{0, 3.55f};

// Drawing orders. Bricks and balls have order 0.
inline constexpr int kPanelOrder = -20;
inline constexpr int kMarkingOrder = -15;
inline constexpr int kWallOrder = -10;
inline constexpr int kFrontOrder = 2;

// A flat picture in a new child. An empty sprite is plain colour.
SpriteRenderer& Picture(Object& parent, std::string name, Sprite sprite, Vec2 centre, Vec2 size,
                        int order, Color color = {});
// A solid convex polygon in a new child.
Collider& Solid(Object& parent, std::string name, int layer, std::vector<Vec2> corners);
Collider& SolidBox(Object& parent, std::string name, int layer, Rect box);
// The number of balls.
Text& CountLabel(Object& parent, Vec2 position);
// Both start switched off, for a ball of diameter 1 that is then scaled.
Collider& AddBallCollider(Object& ball);
Trail& AddBallTrail(Object& ball);

}  // namespace quindle::field
