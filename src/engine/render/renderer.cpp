/*
 * Moves and scales a DrawState's adjustment directly through its matrix columns.
 */
#include "engine/render/renderer.h"

namespace engine {

void DrawState::Shift(Vec2 offset) {
  adjustment[3] = adjustment * Vec4(offset, 0, 1);
  isAdjusted = true;
}

void DrawState::ScaleAbout(Vec2 worldPoint, float scale) {
  // Keeps the point in place: 10 scaled by 0.5 is 5, and the shift adds the other 5.
  Shift(worldPoint * (1 - scale));
  adjustment[0] *= scale;
  adjustment[1] *= scale;
}

}  // namespace engine
