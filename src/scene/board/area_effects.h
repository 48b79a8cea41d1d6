// What the area bricks show when they fire.
#pragma once

#include "board/area_bricks.h"

namespace quindle::bricks {

void AddBlast(Brick29& brick);
// `width` is in cells.
void AddBeam(BeamBrick& brick, bool isHorizontal, float width, Color color);
void AddLightning(LaserBrick& brick);
Template Rocket();
Template BombWave();

}  // namespace quindle::bricks
