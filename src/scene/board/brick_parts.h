// The pieces that brick templates are made of. Lengths are for a cell of side 1.
#pragma once

#include <vector>

#include "board/brick.h"

namespace quindle::bricks {

// The z of a brick's face; its back is as far behind the board's plane.
inline constexpr float kFront = -0.4f;

// Gives the brick its `_mesh`, in a child "Mesh": the counter-clockwise `outline` drawn out in
// depth, under the picture `cap`, `capSize` wide. The colour is the brick's own.
void AddBody(BaseBrick& brick, const std::vector<Vec2>& outline, Sprite cap, float capSize = 1);
// Gives the brick its `Score`, in a child "Score". The number shrinks to stay within `width`.
void AddNumber(BaseBrick& brick, Vec2 centre = Vec2(0), float size = 0.55f, float width = 0.8f);
// A flat picture in a child of that name.
SpriteRenderer& AddPicture(Object& parent, std::string name, Sprite sprite, float size,
                           float z = 0);

}  // namespace quindle::bricks
