// Finds places for rectangles in a square, each as near the top as it can go.
#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <vector>

namespace engine {

class Skyline {
 public:
  explicit Skyline(int side) : _side(side) {}

  // The top left corner of the place taken, or nothing when there is no room.
  std::optional<glm::ivec2> Take(glm::ivec2 size);

 private:
  int _side;
  // From left to right. Each says that from its x to the next one's, rows from its y on are free.
  std::vector<glm::ivec2> _steps{{0, 0}};
};

}  // namespace engine
