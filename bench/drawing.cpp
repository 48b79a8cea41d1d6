// Drawn frames, against a bare batch of quads. Each waits until its pixels are done.
#include <GLES3/gl3.h>

#include "engine/random.h"
#include "engine/render/scene_painter.h"
#include "platform/desktop/window.h"
#include "scenes.h"

namespace quindle {
namespace {

using engine::Vec2;
using platform::Window;

// Both benchmarks draw at this size, so their times cover the same number of pixels and can be
// divided by each other.
constexpr glm::ivec2 kSize{540, 960};
// Shaders are compiled and pictures are read within these.
constexpr int kWarmUpFrames = 10;

// One attribute carries a whole corner: xy is the position in clip space, zw the texture
// coordinate. Location 0 must match the attribute that SetUpBareDrawing enables.
constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec4 corner;
out vec2 uv;
void main() { gl_Position = vec4(corner.xy, 0.0, 1.0); uv = corner.zw; })";

// Nothing sets `picture`, so it keeps the default of a sampler, texture unit 0, which is where
// SetUpBareDrawing puts its pixels.
constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 uv;
out vec4 result;
void main() { result = texture(picture, uv); })";

// The objects last as long as the GL context.
void SetUpBareDrawing() {
  const GLuint program = glCreateProgram();
  for (const auto& [kind, source] : {std::pair(GL_VERTEX_SHADER, kVertexShader),
                                     std::pair(GL_FRAGMENT_SHADER, kFragmentShader)}) {
    const GLuint shader = glCreateShader(static_cast<GLenum>(kind));
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
  }
  glLinkProgram(program);
  glUseProgram(program);

  constexpr int kSide = 32;
  std::vector<std::uint32_t> pixels(std::size_t{kSide} * kSide);
  // The fixed seed gives the same picture in each run.
  engine::RandomStream random(1);
  for (std::uint32_t& pixel : pixels) pixel = static_cast<std::uint32_t>(random.Next());
  // No texture object is bound, so this fills the default texture of the active unit.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kSide, kSide, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               pixels.data());
  // The default filter for shrinking needs mipmaps. Only level 0 exists, so without this line the
  // texture would be incomplete and sample as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

  std::array<GLuint, 2> buffers{};
  glGenBuffers(2, buffers.data());
  glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
  glEnableVertexAttribArray(0);
  // The pointer refers to the buffer bound at this moment, so buffers[0] must be bound first. A
  // stride of 0 means tightly packed groups of four floats, as `corners` holds them.
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
}

// 40 x 40 blended quads that cover each pixel once.
void BareBatch(benchmark::State& state) {
  const Window window(Window::Kind::Offscreen, "Bare", kSize);
  SetUpBareDrawing();
  std::vector<engine::Vec4> corners;
  std::vector<std::uint16_t> indices;
  // 1600 quads have 6400 corners, so the highest index is 6399 and fits in 16 bits.
  for (int i = 0; i < 1600; ++i) {
    // Dividing by 20 and taking away 1 maps the grid from 0..40 to -1..1. Quad 41 is in column 1,
    // row 1, and spans -0.95 to -0.9 on both axes.
    for (const Vec2 uv : {Vec2(0, 0), {1, 0}, {1, 1}, {0, 1}})
      corners.emplace_back((Vec2(i % 40, i / 40) + uv) / 20.f - 1.f, uv);
    // Two triangles share the diagonal from corner 0 to corner 2. Quad 1 gives 4, 5, 6 and 4, 6,
    // 7.
    for (const int corner : {0, 1, 2, 0, 2, 3})
      indices.push_back(static_cast<std::uint16_t>(4 * i + corner));
  }
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(indices).size_bytes()),
               indices.data(), GL_STATIC_DRAW);
  const auto draw = [&] {
    glClear(GL_COLOR_BUFFER_BIT);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(corners).size_bytes()),
                 corners.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_SHORT, nullptr);
    glFinish();
  };
  for (int i = 0; i < kWarmUpFrames; ++i) draw();
  for (auto _ : state) draw();
  // GL keeps an error until it is asked for, so one check after the loop also covers the set-up
  // and costs no measured time.
  if (glGetError() != GL_NO_ERROR) state.SkipWithError("the batch was not drawn");
}
BENCHMARK(BareBatch)->MeasureProcessCPUTime()->UseRealTime();

// The game's own frame is part of the time.
void MeasureDrawn(benchmark::State& state, Scene&& scene) {
  const Window window(Window::Kind::Offscreen, "Quindle", kSize);
  engine::ScenePainter painter;
  int mostCalls = 0;
  const auto draw = [&] {
    painter.Draw({0, 0, kSize.x, kSize.y});
    glFinish();
    // The counter holds the worst frame, warm-up included, not an average.
    mostCalls = std::max(mostCalls, painter.DrawCalls());
  };
  for (int i = 0; i < kWarmUpFrames; ++i) draw();
  for (auto _ : state) {
    scene.Frame(state);
    draw();
  }
  state.counters["calls"] = mostCalls;
}

// The scene is a temporary that lives until MeasureDrawn returns. It is built before the window
// and outlives it.
void DrawnBoard(benchmark::State& state) { MeasureDrawn(state, BusyBoard(200)); }
BENCHMARK(DrawnBoard)->MeasureProcessCPUTime()->UseRealTime();

void DrawnMap(benchmark::State& state) { MeasureDrawn(state, ScrollingMap()); }
BENCHMARK(DrawnMap)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
}  // namespace quindle
