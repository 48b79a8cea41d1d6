// The polygons of a frame, less what cannot be seen of them.
#pragma once

#include <span>
#include <vector>

#include "engine/render/bitmap.h"

namespace engine {

// Without a graphics card a frame costs what its pixels cost, and most of those would be drawn
// several times: a page over the board over the backdrop. So whatever lies under a large opaque
// rectangle is cut away. Rectangles are in clip space, after the division by w.
class Batch {
 public:
  static constexpr Rect kScreen{{-1, -1}, {1, 1}};

  // A convex polygon of three or four corners, of which only the part within `clip` is drawn.
  // `ink` is that of the piece of the atlas that it shows.
  void Add(std::span<const GpuVertex> corners, const Rect& clip, Ink ink);
  // Turns what was added since the last call into triangles and draw calls, in the same order.
  void Build();

  std::span<const GpuVertex> Vertices() const { return _vertices; }
  std::span<const std::uint32_t> Indices() const { return _indices; }
  std::span<const DrawCall> Calls() const { return _calls; }

 private:
  struct Polygon {
    std::array<GpuVertex, 4> corners;
    std::size_t count;
    Ink ink;
    Rect bounds;
    Rect shown;
    // The covers from this one on were added later, and so lie over it.
    std::size_t firstCover;
  };

  void EndStretch();
  void AppendUncovered(const Polygon& polygon, const Rect& area, std::size_t firstCover);
  void AppendPart(const Polygon& polygon, const Rect& area);
  void Append(std::span<const GpuVertex> corners);

  std::vector<Polygon> _polygons;
  std::vector<Rect> _covers;
  std::vector<GpuVertex> _vertices;
  std::vector<std::uint32_t> _indices;
  std::vector<DrawCall> _calls;
  // The latest neighbours that want the same shader, and the share of the screen they fill.
  DrawCall _stretch;
  float _stretchShare = 0;
};

}  // namespace engine
