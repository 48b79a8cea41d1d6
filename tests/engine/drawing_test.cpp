// What is left out of a frame, and where pictures go in the atlas.
#include <gtest/gtest.h>

#include "engine/random.h"
#include "engine/render/batch.h"
#include "engine/render/skyline.h"

namespace engine {
namespace {

// Builds batches from simple layers and reads back which layers remain at a point. Build hides
// each layer's number in its vertex colour, and DrawnAt walks the triangles of the finished calls
// and lists the numbers that cover the point. The drawing tests compare such lists, so they do not
// depend on how the batch divides its calls. The last test packs random rectangles into a Skyline
// until one no longer fits.
struct Layer {
  std::array<Vec2, 4> corners;
  Ink ink = Ink::Mixed;
  std::uint8_t alpha = 255;
  bool hasEffect = false;
  Rect clip = Batch::kScreen;
};

std::array<Vec2, 4> Box(Vec2 min, Vec2 max) { return {min, {max.x, min.y}, max, {min.x, max.y}}; }

// A layer's number goes into its colour, and each corner's place into its uv.
Batch Build(const std::vector<Layer>& layers) {
  Batch batch;
  // The number is stored in one byte of the colour, so layers past 256 would share numbers.
  for (std::uint8_t number = 0; const Layer& layer : layers) {
    std::vector<GpuVertex> corners;
    // Positions are the corner times two with a third component of two, as a homogeneous weight:
    // (0.5, 0.25) becomes (1, 0.5, 2). Where the batch cuts a layer at its clip, it must change
    // position and uv together, which DrawnAt checks by halving the position again.
    for (const Vec2 at : layer.corners)
      corners.push_back(
          {Vec3(at, 1) * 2.f, at, {number, 0, 0, layer.alpha}, {}, {0, layer.hasEffect, 0}});
    batch.Add(corners, layer.clip, layer.ink);
    ++number;
  }
  batch.Build();
  return batch;
}

// The numbers of the layers that are drawn there, in order.
std::string DrawnAt(const Batch& batch, Vec2 point) {
  std::string drawn;
  for (const DrawCall& call : batch.Calls()) {
    for (std::size_t i = call.firstIndex; i < call.firstIndex + call.indexCount; i += 3) {
      // On the last edge k + 1 is 3 and wraps round to the first corner.
      const auto corner = [&](std::size_t k) {
        return batch.Vertices()[batch.Indices()[i + k % 3]];
      };
      bool isInside = true;
      for (std::size_t k = 0; k < 3; ++k) {
        const Vec2 edge = corner(k + 1).uv - corner(k).uv, way = point - corner(k).uv;
        // A point is inside when it lies strictly to the left of all three edges, so triangles
        // must run counterclockwise. A point exactly on a shared diagonal counts for neither
        // triangle, and the sample points must avoid those.
        isInside = isInside && edge.x * way.y > edge.y * way.x;
        EXPECT_LT(glm::distance(Vec2(corner(k).position) / 2.f, corner(k).uv), 1e-5f);
      }
      // One direction is enough: a triangle with an effect needs the effect shader, while a plain
      // one may ride along in an effect call.
      EXPECT_FALSE(call.shader != Shader::Effect && corner(0).effect != Vec3(0));
      if (isInside) drawn += std::to_string(corner(0).color[0]);
    }
  }
  return drawn;
}

TEST(Drawing, OnlyWhatALaterOpaqueRectangleHidesIsLeftOut) {
  const Batch batch = Build({
      {.corners = Box({-1, -1}, {1, 1}), .ink = Ink::Opaque},
      {.corners = Box({-0.9f, 0.1f}, {0.9f, 0.3f}), .hasEffect = true},
      {.corners = Box({-0.5f, -0.5f}, {0.5f, 2}),
       .ink = Ink::Opaque,
       .clip = {{-1, -1}, {1, 0.5f}}},
      {.corners = Box({-0.2f, -0.2f}, {0.2f, 0.2f}), .ink = Ink::White, .alpha = 200},
      {.corners = {Vec2(0, -1), {0.4f, -0.8f}, {0, -0.6f}, {-0.4f, -0.8f}}, .ink = Ink::Opaque},
  });
  // At (0.03, 0.15) opaque layer 2 hides 0 and 1, and translucent 3 lies over it. At (0.03, 0.6)
  // the clip has cut layer 2 off at 0.5, so the backdrop returns. Layer 4 is opaque but a diamond:
  // (0.35, -0.62) is within its bounds yet outside its shape, and at (0.1, -0.83) the backdrop
  // beneath it is kept.
  const std::pair<Vec2, const char*> expected[] = {{{0.03f, 0.15f}, "23"}, {{0.41f, 0.2f}, "2"},
                                                   {{0.61f, 0.2f}, "01"},  {{-0.6f, 0.2f}, "01"},
                                                   {{0.03f, 0.6f}, "0"},   {{0.35f, -0.62f}, "0"},
                                                   {{0.71f, -0.3f}, "0"},  {{0.1f, -0.83f}, "04"}};
  for (const auto& [point, layers] : expected)
    EXPECT_EQ(DrawnAt(batch, point), layers) << point.x << ", " << point.y;
}

TEST(Drawing, AlternatingLargeLayersStayWithinThirtyCalls) {
  std::vector<Layer> layers;
  std::string all;
  for (int i = 0; i < 100; ++i) {
    layers.push_back({.corners = Box({-1, -1}, {1, 1}), .hasEffect = i % 2 == 1});
    all += std::to_string(i);
  }
  const Batch batch = Build(layers);
  EXPECT_EQ(batch.Calls().front().shader, Shader::Plain);
  // A new call at every change of shader would make 100 here. Joining them must not disturb the
  // order, which the next check reads back.
  EXPECT_LE(batch.Calls().size(), 30u);
  EXPECT_EQ(DrawnAt(batch, {0.3f, 0.1f}), all);
}

TEST(Drawing, TheAtlasFillsUpAroundABackdropWithoutOverlap) {
  constexpr int kSide = 1024;
  Skyline space(kSide);
  RandomStream random(1);
  std::vector<Rect> taken;
  int area = 0;
  // The first size is the backdrop; the later ones run from 4 to 89 a side, as the upper bound is
  // exclusive. The loop ends at the first size that Take cannot place.
  for (glm::ivec2 size(310, 550); const auto corner = space.Take(size);
       size = {random.Int(4, 90), random.Int(4, 90)}) {
    const Rect place{*corner, *corner + size};
    ASSERT_EQ(place.Intersection({Vec2(0), Vec2(kSide)}), place);
    for (const Rect& other : taken) ASSERT_TRUE(place.Intersection(other).IsEmpty());
    taken.push_back(place);
    area += size.x * size.y;
  }
  // At least seven tenths of the atlas, 734003 of 1048576 units, must be filled before that first
  // refusal.
  EXPECT_GT(area, kSide * kSide * 7 / 10);
}

}  // namespace
}  // namespace engine
