// Draws the whole scene: backdrop canvases, then the world, then the other canvases.
#pragma once

#include <vector>

#include "engine/render/painter.h"

namespace engine {

class Canvas;

// Needs a current GL context for its whole life, and must not outlive the world it draws.
class ScenePainter {
 public:
  void Draw(const Viewport& viewport);
  // In the last frame.
  int DrawCalls() const { return _painter ? _painter->DrawCalls() : 0; }

 private:
  struct WorldItem {
    const Renderer* renderer;
    DrawState state;
    float depth;
  };

  void Gather(const Object& object, DrawState state);
  void DrawCanvases(bool behindWorld);
  void DrawTree(const Object& object, DrawState state);

  std::optional<Painter> _painter;
  int _atlasSize = 0;
  std::vector<WorldItem> _items;
  std::vector<const WorldItem*> _sorted;
  std::vector<const Canvas*> _canvases;
};

}  // namespace engine
