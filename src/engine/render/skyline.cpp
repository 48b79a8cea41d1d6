/*
 * Keeps the lower edge of the taken area as steps, and rests a new rectangle where its top comes
 * out highest, the leftmost place on a tie.
 */
#include "engine/render/skyline.h"

#include <algorithm>

namespace engine {

std::optional<glm::ivec2> Skyline::Take(glm::ivec2 size) {
  // The steps that the rectangle would rest on.
  auto first = _steps.end(), end = _steps.end();
  // One below the lowest top that fits, so a place that crosses the bottom edge fails the test.
  int top = _side - size.y + 1;
  for (auto from = _steps.begin(); from != _steps.end() && from->x + size.x <= _side; ++from) {
    int y = 0;
    auto to = from;
    for (; to != _steps.end() && to->x < from->x + size.x; ++to) y = std::max(y, to->y);
    if (y < top) top = y, first = from, end = to;
  }
  if (first == _steps.end()) return std::nullopt;

  const glm::ivec2 corner(first->x, top);
  // What sticks out of the last covered step on the right keeps its old y.
  const glm::ivec2 remainder(corner.x + size.x, std::prev(end)->y);
  const bool hasRemainder = remainder.x < (end == _steps.end() ? _side : end->x);
  auto next = _steps.erase(first, end);
  if (hasRemainder) next = _steps.insert(next, remainder);
  _steps.insert(next, {corner.x, top + size.y});
  return corner;
}

}  // namespace engine
