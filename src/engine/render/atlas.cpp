#include "engine/render/atlas.h"

#include <algorithm>

#include "engine/log.h"

namespace engine {
namespace {

// A level may be stretched this much before the next finer one is used.
constexpr float kStretch = 1.12f;
constexpr int kSmallestLevel = 8;
// Of a sprite's half-size picture, in pixels a unit.
constexpr float kHalfDensity = 0.5f;

Ink MiddleOf(const SpriteData& sprite, const Bitmap& level) {
  const Vec2 size(level.width, level.height), density = size / sprite.size;
  // Filtering reads one pixel further.
  const glm::ivec2 from = glm::floor(Vec2(sprite.slice.x, sprite.slice.y) * density) - 1.f;
  const glm::ivec2 to = glm::ceil(size - Vec2(sprite.slice.z, sprite.slice.w) * density);
  return level.InkOf(from, to);
}

}  // namespace

Atlas::Atlas(GlDevice& device, int size, Action beforeReset)
    : _device(device), _size(size), _beforeReset(std::move(beforeReset)), _space(size) {}

Atlas::Entry Atlas::EntryOf(const SpriteData& sprite, float density) {
  auto found = _pictures.find(&sprite);
  if (found == _pictures.end() ||
      (!found->second.hasFullSize && found->second.levels.front().density * kStretch < density)) {
    Picture picture = Load(sprite, density);
    found = _pictures.insert_or_assign(&sprite, std::move(picture)).first;
  }
  const std::vector<Level>& levels = found->second.levels;
  std::size_t best = 0;
  while (best + 1 < levels.size() && levels[best + 1].density * kStretch >= density) ++best;
  return levels[best].entry;
}

Atlas::Picture Atlas::Load(const SpriteData& sprite, float density) {
  // A small window reads the half-size picture, which costs a quarter as much or less. Should the
  // sprite be drawn larger later, the full one is read then.
  const bool isHalf = !sprite.halfFile.empty() && kHalfDensity * kStretch >= density;
  const std::filesystem::path& file = isHalf ? sprite.halfFile : sprite.file;
  std::optional<Bitmap> loaded = Bitmap::Load(file);
  if (!loaded) Log::Problem("cannot read the picture {}", file.string());
  Bitmap bitmap = loaded ? *std::move(loaded) : Bitmap{1, 1, {Rgba8{}}};
  const auto densityOf = [&](const Bitmap& level) {
    return static_cast<float>(level.width) / sprite.size.x;
  };
  const auto longSide = [](const Bitmap& level) { return std::max(level.width, level.height); };

  while (longSide(bitmap) > _size * 3 / 4) bitmap = bitmap.Halved();
  Picture picture{.levels = {}, .hasFullSize = !isHalf};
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
      picture.levels.push_back({densityOf(level), {*region, MiddleOf(sprite, level)}});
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
  for (const std::uint8_t depth : glyph.field) {
    bitmap.pixels.push_back({depth, depth, depth, depth});
  }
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
  const std::optional<glm::ivec2> corner = _space.Take({width, height});
  if (!corner) return std::nullopt;

  std::vector<Rgba8> bordered;
  bordered.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = -1; y <= bitmap.height; ++y) {
    const std::span row(&bitmap.At(0, y), static_cast<std::size_t>(bitmap.width));
    bordered.push_back(row.front());
    bordered.insert(bordered.end(), row.begin(), row.end());
    bordered.push_back(row.back());
  }
  _device.Upload(corner->x, corner->y, width, height, bordered.data());
  const auto size = static_cast<float>(_size);
  return Rect{Vec2(corner->x + 1, corner->y + height - 1) / size,
              Vec2(corner->x + width - 1, corner->y + 1) / size};
}

void Atlas::Reset() {
  _beforeReset();
  _space = Skyline(_size);
  _pictures.clear();
  _glyphs.clear();
  _white.reset();
}

}  // namespace engine
