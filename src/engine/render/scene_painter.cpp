/*
 * Walks the object tree and paints it in layers through one Painter. Gather sets the canvases
 * aside and lists the world's renderers, each with a copy of its inherited state, so that they can
 * be sorted before painting. Canvases skip the sort and are painted straight from the tree,
 * parents before children.
 */
#include "engine/render/scene_painter.h"

#include <algorithm>
#include <tuple>

#include "engine/object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/world.h"

namespace engine {
namespace {

// Decorating is finished before the first visit, so a component affects every renderer on its
// object, whatever their order.
template <class Visit>
void DecorateAndVisit(const Object& object, DrawState& state, Visit visit) {
  for (const auto& component : object.Components()) {
    if (component->IsShown()) component->Decorate(state);
  }
  for (const auto& component : object.Components()) {
    const Renderer* renderer = component->AsRenderer();
    if (renderer && renderer->IsShown()) visit(*renderer);
  }
}

}  // namespace

void ScenePainter::Draw(const Viewport& viewport) {
  const int atlasSize = viewport.height > 1000 ? 4096 : 2048;
  // The atlas only grows: 1080 pixels of height ask for 4096, and going back to 720 keeps it. The
  // first call builds the painter, since the size starts at 0.
  if (atlasSize > _atlasSize) _painter.emplace(_atlasSize = atlasSize);
  const Handle<Camera> camera = Camera::Main();
  _painter->BeginFrame(viewport, camera ? camera->background : Color::Grey(0));

  _items.clear();
  _canvases.clear();
  Gather(World::Current().Root(), {});

  DrawCanvases(true);
  if (camera) {
    _sorted.clear();
    // Pointers are taken only once gathering is over, because growing _items would move its
    // elements.
    for (const WorldItem& item : _items) _sorted.push_back(&item);
    std::ranges::stable_sort(_sorted, {}, [](const WorldItem* item) {
      // Negating the depth puts larger z first within an order. The stable sort leaves ties in
      // tree order.
      return std::pair(item->renderer->order, -item->depth);
    });
    _painter->SetView(camera->ViewProjection());
    for (const WorldItem* item : _sorted) _painter->Paint(*item->renderer, item->state);
  }
  DrawCanvases(false);
  _painter->Flush();
}

void ScenePainter::Gather(const Object& object, DrawState state) {
  if (!object.Parent()) {
    // A canvas on an object without a parent takes its whole subtree out of the world's list.
    if (const Canvas* canvas = object.Get<Canvas>()) return _canvases.push_back(canvas);
  }
  DecorateAndVisit(object, state, [&](const Renderer& renderer) {
    const float depth = object.Position().z + renderer.DepthOffset() * object.WorldMatrix()[2].z;
    _items.push_back({&renderer, state, depth});
  });
  for (int i = 0; i < object.ChildCount(); ++i) {
    // The state is passed by value, so what a child changes does not reach its siblings.
    if (object.Child(i).ActiveInHierarchy()) Gather(object.Child(i), state);
  }
}

void ScenePainter::DrawCanvases(bool behindWorld) {
  _painter->SetView(Canvas::Projection());
  for (const Canvas* canvas : _canvases) {
    if (canvas->isBackdrop == behindWorld) DrawTree(canvas->object(), {});
  }
}

void ScenePainter::DrawTree(const Object& object, DrawState state) {
  DecorateAndVisit(object, state,
                   [&](const Renderer& renderer) { _painter->Paint(renderer, state); });
  for (int i = 0; i < object.ChildCount(); ++i) {
    if (object.Child(i).ActiveInHierarchy()) DrawTree(object.Child(i), state);
  }
}

}  // namespace engine
