// Pixels in memory, and PNG files.
#pragma once

#include <algorithm>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/render/gl_device.h"

namespace engine {

// What all the pixels of an area have in common. White is opaque too.
enum class Ink { Clear, Mixed, Opaque, White };

// Top row first.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<Rgba8> pixels;

  // The result is premultiplied.
  static std::optional<Bitmap> Load(const std::filesystem::path& file);
  // Writes it opaque; throws if it cannot.
  void Save(const std::filesystem::path& file) const;

  // Coordinates past an edge read the edge.
  const Rgba8& At(int x, int y) const {
    const int index = std::clamp(y, 0, height - 1) * width + std::clamp(x, 0, width - 1);
    return pixels[static_cast<std::size_t>(index)];
  }
  Bitmap Halved() const;
  // Both corners are included.
  Ink InkOf(glm::ivec2 from, glm::ivec2 to) const;
};

}  // namespace engine
