#include "engine/render/atlas.h"

#include "engine/log.h"

namespace engine {
namespace {

// A level may be stretched this much before the next finer one is used.
constexpr float kStretch = 1.12f;
constexpr int kSmallestLevel = 8;

}  // namespace

Atlas::Atlas(GlDevice& device, int size, Action beforeReset)
    : _device(device), _size(size), _beforeReset(std::move(beforeReset)) {}

Rect Atlas::RegionOf(const SpriteData& sprite, float density) {
  auto found = _pictures.find(&sprite);
  if (found == _pictures.end() ||
      (!found->second.hasFullSize && found->second.levels.front().density * kStretch < density)) {
    Picture picture = Load(sprite, density);
    found = _pictures.insert_or_assign(&sprite, std::move(picture)).first;
  }
  const std::vector<Level>& levels = found->second.levels;
  std::size_t best = 0;
  while (best + 1 < levels.size() && levels[best + 1].density * kStretch >= density) ++best;
  return levels[best].region;
}

Atlas::Picture Atlas::Load(const SpriteData& sprite, float density) {
  std::optional<Bitmap> loaded = Bitmap::Load(sprite.file);
  if (!loaded) Log::Problem("cannot read the picture {}", sprite.file.string());
  Bitmap bitmap = loaded ? *std::move(loaded) : Bitmap{1, 1, {Rgba8{}}};
  const auto densityOf = [&](const Bitmap& level) {
    return static_cast<float>(level.width) / sprite.size.x;
  };
  const auto longSide = [](const Bitmap& level) { return std::max(level.width, level.height); };

  while (longSide(bitmap) > _size * 3 / 4) bitmap = bitmap.Halved();
  Picture picture{.levels = {}, .hasFullSize = true};
  // Small pictures keep their finer levels too, which spares reading them again as they grow.
  while (longSide(bitmap) > 128 && densityOf(bitmap) / 2 * kStretch >= density) {
    bitmap = bitmap.Halved();
    picture.hasFullSize = false;
  }
  std::vector<Bitmap> chain{std::move(bitmap)};
  while (longSide(chain.back()) > kSmallestLevel) chain.push_back(chain.back().Halved());

  const auto packChain = [&] {
    picture.levels.clear();
    for (const Bitmap& level : chain) {
      const auto region = TryPack(level);
      if (!region) return false;
      picture.levels.push_back({densityOf(level), *region});
    }
    return true;
  };
  if (!packChain()) {
    Reset();
    packChain();
  }
  return picture;
}

Rect Atlas::RegionOf(const Glyph& glyph) {
  if (const auto found = _glyphs.find(&glyph); found != _glyphs.end()) return found->second;
  Bitmap bitmap{glyph.width, glyph.height, {}};
  for (const std::uint8_t depth : glyph.field)
    bitmap.pixels.push_back({depth, depth, depth, depth});
  const Rect region = Pack(bitmap);
  return _glyphs[&glyph] = region;
}

Rect Atlas::White() {
  if (!_white) _white = Pack({1, 1, {Rgba8{255, 255, 255, 255}}});
  return *_white;
}

Rect Atlas::Pack(const Bitmap& bitmap) {
  if (const auto region = TryPack(bitmap)) return *region;
  Reset();
  return TryPack(bitmap).value_or(Rect{});
}

// Each picture gets a border that repeats its edge, so that filtering never reads a neighbour.
std::optional<Rect> Atlas::TryPack(const Bitmap& bitmap) {
  const int width = bitmap.width + 2, height = bitmap.height + 2;
  if (_shelves.empty()) _shelves.push_back({0, _size, 0});
  Shelf* best = nullptr;
  for (Shelf& shelf : _shelves) {
    const bool fits = shelf.height >= height && shelf.used + width <= _size;
    if (fits && (!best || shelf.height < best->height)) best = &shelf;
  }
  if (!best) return std::nullopt;
  // What is left of a shelf that is far too tall is cut in two, or a row of icons would use up the
  // room beside a backdrop.
  const int needed = (height + 7) / 8 * 8;
  if (best->height > needed * 3 / 2) {
    const Shelf cut{best->y, needed, best->used};
    best->y += needed;
    best->height -= needed;
    best = &_shelves.emplace_back(cut);
  }

  std::vector<Rgba8> bordered;
  bordered.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = -1; y <= bitmap.height; ++y) {
    for (int x = -1; x <= bitmap.width; ++x) bordered.push_back(bitmap.At(x, y));
  }
  const int left = std::exchange(best->used, best->used + width);
  _device.Upload(left, best->y, width, height, bordered.data());
  const auto size = static_cast<float>(_size);
  return Rect{Vec2(left + 1, best->y + height - 1) / size,
              Vec2(left + width - 1, best->y + 1) / size};
}

void Atlas::Reset() {
  _beforeReset();
  _shelves.clear();
  _pictures.clear();
  _glyphs.clear();
  _white.reset();
}

}  // namespace engine
