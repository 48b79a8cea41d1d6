// The only code that talks to OpenGL ES: three shaders, one atlas texture, one stream of triangles.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math.h"

namespace engine {

using Rgba8 = std::array<std::uint8_t, 4>;

struct GpuVertex {
  // Clip-space x, y and w.
  Vec3 position;
  Vec2 uv;
  // Premultiplied.
  Rgba8 color;
  // The rest is constant over a triangle. For text: the outline's colour.
  Rgba8 outline;
  // For text: the field's sharpness (above 0), the fill's edge and the outline's edge.
  // For pictures: 0, whether it is shaded, and whether it is greyed.
  Vec3 effect;
};

// From the cheapest to the one that can draw everything: colour alone, colour times the atlas, and
// that with the vertices' effects.
enum class Shader { Flat, Plain, Effect };

// The triangles of one draw call.
struct DrawCall {
  std::size_t firstIndex = 0;
  std::size_t indexCount = 0;
  Shader shader = Shader::Effect;
};

// In pixels from the bottom left of the drawing surface.
struct Viewport {
  int x = 0, y = 0, width = 0, height = 0;
};

// Needs a current GL context for its whole life.
class GlDevice {
 public:
  explicit GlDevice(int atlasSize);
  GlDevice(const GlDevice&) = delete;
  GlDevice& operator=(const GlDevice&) = delete;
  ~GlDevice();

  // Clears the whole surface, so the bars beside a letterboxed viewport take the colour too.
  void BeginFrame(const Viewport& viewport, Color background);
  // Premultiplied, top row first.
  void Upload(int x, int y, int width, int height, const Rgba8* pixels);
  void Draw(std::span<const GpuVertex> vertices, std::span<const std::uint32_t> indices,
            std::span<const DrawCall> calls) const;
  // Top row first.
  static std::vector<Rgba8> ReadPixels(const Viewport& viewport);

 private:
  // In the order of Shader.
  std::array<unsigned, 3> _programs;
  unsigned _texture = 0;
  unsigned _vertexArray = 0;
  std::array<unsigned, 2> _buffers{};
};

}  // namespace engine
