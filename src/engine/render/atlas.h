// Packs pictures and glyphs into the one texture as they are first drawn.
#pragma once

#include <unordered_map>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/font.h"
#include "engine/render/skyline.h"
#include "engine/render/sprite.h"
#include "engine/signal.h"

namespace engine {

// A picture is kept only at about the size it is drawn, halved as often as that allows. When the
// texture is full, everything is dropped and comes back on demand. Regions are texture coordinates,
// `min` being the picture's bottom left, and hold only until the next request.
class Atlas {
 public:
  struct Entry {
    Rect region;
    // Of the part within the picture's slice borders: all of it, if it has none.
    Ink middle;
  };

  // `beforeReset` must draw whatever still uses the old regions.
  Atlas(GlDevice& device, int size, Action beforeReset);

  // `density` is screen pixels per unit of the sprite's size.
  Entry EntryOf(const SpriteData& sprite, float density);
  Rect RegionOf(const Glyph& glyph);
  Rect White();

 private:
  struct Level {
    float density;
    Entry entry;
  };
  struct Picture {
    // Finest first.
    std::vector<Level> levels;
    bool hasFullSize = false;
  };

  Picture Load(const SpriteData& sprite, float density);
  std::optional<Rect> TryPack(const Bitmap& bitmap);
  Rect Pack(const Bitmap& bitmap);
  void Reset();

  GlDevice& _device;
  int _size;
  Action _beforeReset;
  Skyline _space;
  std::unordered_map<const SpriteData*, Picture> _pictures;
  std::unordered_map<const Glyph*, Rect> _glyphs;
  std::optional<Rect> _white;
};

}  // namespace engine
