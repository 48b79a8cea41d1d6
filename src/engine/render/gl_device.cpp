/*
 * Compiles the three shader programs and sends batches of triangles to OpenGL ES. The constructor
 * leaves the texture, the vertex array and both buffers bound, and Upload and Draw rely on those
 * bindings instead of making their own, so other code must not change them in the same context.
 * One vertex shader and one vertex layout serve all three programs, so switching shader between
 * draw calls is just a change of program. Colours are premultiplied from the vertices through to
 * the blending.
 */
#include "engine/render/gl_device.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

// The third component of position is the clip-space w, which the GPU divides by; this keeps the
// interpolation of uv and colour correct in perspective. Depth is fixed at 0, so the near and far
// planes cut nothing in front of the camera.
constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec4 inOutline;
layout(location = 4) in vec3 inEffect;
out vec2 uv;
out vec4 color;
flat out vec4 outline;
flat out vec3 effect;
void main() {
  gl_Position = vec4(position.xy, 0.0, position.z);
  uv = inUv;
  color = inColor;
  outline = inOutline;
  effect = inEffect;
})";

constexpr const char* kFlatShader = R"(#version 300 es
precision highp float;
in vec4 color;
out vec4 result;
void main() {
  result = color;
})";

constexpr const char* kPlainShader = R"(#version 300 es
precision highp float;
uniform highp sampler2D atlas;
in vec2 uv;
in vec4 color;
out vec4 result;
void main() {
  result = texture(atlas, uv) * color;
})";

// For text, effect.x scales the field so that an edge ramps over about one pixel, and the outline
// fills what lies between the two edges. For a shaded picture, red chooses the tone: at half of
// alpha it gives the plain colour, at full alpha white, and at 0 a dark version of the colour. The
// last mix turns the picture grey, slightly blue. Both results are premultiplied, as the blending
// expects.
constexpr const char* kEffectShader = R"(#version 300 es
precision highp float;
uniform highp sampler2D atlas;
in vec2 uv;
in vec4 color;
flat in vec4 outline;
flat in vec3 effect;
out vec4 result;
void main() {
  vec4 texel = texture(atlas, uv);

  vec2 cover = clamp((texel.a - effect.yz) * effect.x + 0.5, 0.0, 1.0);
  vec4 text = color * cover.x + outline * (cover.y - cover.x);

  float tone = 2.0 * texel.r - texel.a;
  vec3 shadow = color.rgb * color.rgb * 0.4;
  vec3 shaded = color.rgb * (texel.a - abs(tone)) + max(tone, 0.0) * color.a + max(-tone, 0.0) * shadow;
  vec3 picture = mix(texel.rgb * color.rgb, shaded, effect.y);
  picture = mix(picture, dot(picture, vec3(0.3, 0.55, 0.15)) * vec3(0.92, 0.92, 1.04), effect.z);

  result = effect.x > 0.0 ? text : vec4(picture, texel.a * color.a);
})";

// With a buffer bound, GL reads its pointer arguments as byte offsets into that buffer.
const void* BufferOffset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

void AttachShader(GLuint program, GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  // The compile status is not read here: a shader that failed to compile makes the link fail, and
  // LinkProgram reports that.
  glCompileShader(shader);
  glAttachShader(program, shader);
  // This only marks the shader for deletion. It lives on while it is attached and goes away with
  // the program.
  glDeleteShader(shader);
}

GLuint LinkProgram(const char* fragmentShader) {
  const GLuint program = glCreateProgram();
  AttachShader(program, GL_VERTEX_SHADER, kVertexShader);
  AttachShader(program, GL_FRAGMENT_SHADER, fragmentShader);
  glLinkProgram(program);
  GLint isLinked = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
  if (isLinked) return program;
  std::array<char, 256> reason{};
  glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
  throw std::runtime_error(std::string("the graphics driver refused the shader: ") + reason.data());
}

// Records whichever array buffer is bound at the time of the call, so the buffer must be bound
// first. Bytes are normalised, so 255 reaches the shader as 1.0, while floats pass unchanged.
void DescribeAttribute(GLuint location, int count, GLenum type, std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, sizeof(GpuVertex),
                        BufferOffset(offset));
}

}  // namespace

GlDevice::GlDevice(int atlasSize)
    : _programs{LinkProgram(kFlatShader), LinkProgram(kPlainShader), LinkProgram(kEffectShader)} {
  glGenTextures(1, &_texture);
  glBindTexture(GL_TEXTURE_2D, _texture);
  // The storage has a single level, so the filters below use no mipmaps. The shaders' atlas
  // uniform is never set and keeps its initial 0, which is texture unit 0.
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, atlasSize, atlasSize);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);

  glGenVertexArrays(1, &_vertexArray);
  // Bound before the buffers because the vertex array also remembers the element buffer and the
  // attribute layout.
  glBindVertexArray(_vertexArray);
  glGenBuffers(2, _buffers.data());
  glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[1]);
  DescribeAttribute(0, 3, GL_FLOAT, offsetof(GpuVertex, position));
  DescribeAttribute(1, 2, GL_FLOAT, offsetof(GpuVertex, uv));
  DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(GpuVertex, color));
  DescribeAttribute(3, 4, GL_UNSIGNED_BYTE, offsetof(GpuVertex, outline));
  DescribeAttribute(4, 3, GL_FLOAT, offsetof(GpuVertex, effect));

  glEnable(GL_BLEND);
  // Premultiplied blending: half-transparent red is (0.5, 0, 0, 0.5), and over blue it gives (0.5,
  // 0, 0.5).
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

GlDevice::~GlDevice() {
  glDeleteBuffers(2, _buffers.data());
  glDeleteVertexArrays(1, &_vertexArray);
  glDeleteTextures(1, &_texture);
  for (const GLuint program : _programs) glDeleteProgram(program);
}

void GlDevice::BeginFrame(const Viewport& viewport, Color background) {
  glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
  glClearColor(background.r, background.g, background.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

void GlDevice::Upload(int x, int y, int width, int height, const Rgba8* pixels) {
  // A pixel is four bytes, so rows of any width meet GL's default row alignment of four.
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

void GlDevice::Draw(std::span<const GpuVertex> vertices, std::span<const std::uint32_t> indices,
                    std::span<const DrawCall> calls) const {
  // Both buffers are replaced whole on each call, so the driver can hand out fresh storage instead
  // of waiting for earlier draws to finish with the old one.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(),
               GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()),
               indices.data(), GL_STREAM_DRAW);
  for (const DrawCall& call : calls) {
    glUseProgram(_programs[static_cast<std::size_t>(call.shader)]);
    // The offset is in bytes: a call whose firstIndex is 6 starts at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(call.indexCount), GL_UNSIGNED_INT,
                   BufferOffset(call.firstIndex * sizeof(std::uint32_t)));
  }
}

std::vector<Rgba8> GlDevice::ReadPixels(const Viewport& viewport) {
  const std::ptrdiff_t width = viewport.width;
  std::vector<Rgba8> pixels(static_cast<std::size_t>(width * viewport.height));
  glReadPixels(viewport.x, viewport.y, viewport.width, viewport.height, GL_RGBA, GL_UNSIGNED_BYTE,
               pixels.data());
  // GL returns the bottom row first, so rows are swapped in pairs from the outside in. With five
  // rows, 0 swaps with 4 and 1 with 3, and the middle one stays.
  for (std::ptrdiff_t y = 0; y < viewport.height / 2; ++y) {
    const auto row = pixels.begin() + y * width;
    std::swap_ranges(row, row + width, pixels.end() - (y + 1) * width);
  }
  return pixels;
}

}  // namespace engine
