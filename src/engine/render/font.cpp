/*
 * Renders characters with FreeType and turns them into distance fields, whose pixels tell how far
 * they are from the outline. GlyphOf answers from its cache and calls Render for a new character.
 * DistanceField fills two grids from the coverage, one for each side of the outline, and
 * TransformGrid spreads them into squared distances. The constructor must have opened both faces
 * before Render can choose between them.
 */
#include "engine/render/font.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include <algorithm>
#include <cmath>

#include "engine/assets.h"

namespace engine {
namespace {

constexpr int kPixelsPerEm = 64;
// Both the border around a glyph, in pixels, and the distance at which the field reaches 0 or 255.
constexpr auto kMargin = static_cast<int>(Font::kSpread * kPixelsPerEm);
// Finite, because TransformLine subtracts such values from each other, and infinity less infinity
// is not a number.
constexpr float kFar = 1e9f;

// Turns one line of squared distances into the lower envelope of their parabolas.
void TransformLine(float* line, int count, int stride) {
  const auto size = static_cast<std::size_t>(count);
  std::vector<float> source(size), from(size + 1);
  std::vector<std::size_t> apex(size);
  // A copy, since the results overwrite the line while its old values are still needed.
  for (std::size_t i = 0; i < size; ++i) source[i] = line[i * static_cast<std::size_t>(stride)];
  const auto lifted = [&](std::size_t i) { return source[i] + static_cast<float>(i * i); };

  // Parabola apex[k] is the lowest between from[k] and from[k + 1]. The outermost limits lie
  // beyond any crossing, so the first parabola is never dropped by running past the start.
  std::size_t last = 0;
  from[0] = -kFar * 10;
  from[1] = kFar * 10;
  for (std::size_t i = 1; i < size; ++i) {
    // Where the new parabola meets the last one kept: zeros at 0 and 4 give (16 - 0) / (2 * 4) =
    // 2. If that is not past the last one's start, the last one is nowhere the lowest and goes.
    const auto crossing = [&] {
      return (lifted(i) - lifted(apex[last])) / (2 * static_cast<float>(i - apex[last]));
    };
    while (crossing() <= from[last]) --last;
    from[last + 1] = crossing();
    apex[++last] = i;
    from[last + 1] = kFar * 10;
  }
  for (std::size_t i = 0, k = 0; i < size; ++i) {
    while (from[k + 1] < static_cast<float>(i)) ++k;
    const float along = static_cast<float>(i) - static_cast<float>(apex[k]);
    line[i * static_cast<std::size_t>(stride)] = source[apex[k]] + along * along;
  }
}

// Squared distances add up by axis, so two passes do. A pixel 3 across and 4 down from the only
// zero gets 16 through the columns, then 16 + 9 = 25 through the rows.
void TransformGrid(std::vector<float>& grid, int width, int height) {
  for (int x = 0; x < width; ++x) TransformLine(grid.data() + x, height, width);
  for (int y = 0; y < height; ++y) TransformLine(grid.data() + std::ptrdiff_t{y} * width, width, 1);
}

// A partly covered pixel says how far the outline is from its centre.
std::vector<std::uint8_t> DistanceField(const FT_Bitmap& bitmap, int width, int height) {
  const auto size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  // Squared distances to the glyph and to what surrounds it. Pixels the loop skips, the margin
  // among them, are far from the first and at zero from the second.
  std::vector<float> outside(size, kFar), inside(size, 0);
  for (int y = 0; y < static_cast<int>(bitmap.rows); ++y) {
    for (int x = 0; x < static_cast<int>(bitmap.width); ++x) {
      const int coverage = bitmap.buffer[y * bitmap.pitch + x];
      if (coverage == 0) continue;
      const int at = (y + kMargin) * width + x + kMargin;
      // A coverage of 51 gives 0.2 - 0.5 = -0.3: the centre is outside by 0.3 of a pixel, so
      // `outside` gets 0.09 and `inside` 0.
      const float depth = static_cast<float>(coverage) / 255 - 0.5f;
      outside[static_cast<std::size_t>(at)] = depth < 0 ? depth * depth : 0;
      inside[static_cast<std::size_t>(at)] =
          coverage == 255 ? kFar : (depth > 0 ? depth * depth : 0);
    }
  }
  TransformGrid(outside, width, height);
  TransformGrid(inside, width, height);
  std::vector<std::uint8_t> field(size);
  for (std::size_t i = 0; i < size; ++i) {
    // The outline itself maps to 0.5, stored as 128; deeper inside is higher.
    const float depth = (std::sqrt(inside[i]) - std::sqrt(outside[i])) / kMargin;
    field[i] = static_cast<std::uint8_t>(std::lround(Clamp01(0.5f + depth / 2) * 255));
  }
  return field;
}

}  // namespace

Font::Font() {
  if (FT_Init_FreeType(&_library)) throw AssetError("the font library did not start");
  for (const char* name : {"fonts/main.ttf", "fonts/fallback.ttf"}) {
    FT_Face face = nullptr;
    if (FT_New_Face(_library, AssetPath(name).c_str(), 0, &face)) {
      // The destructor does not run when the constructor throws, so the library is released here,
      // along with any face already open.
      FT_Done_FreeType(_library);
      throw AssetError("missing asset " + AssetPath(name).string());
    }
    FT_Set_Pixel_Sizes(face, 0, kPixelsPerEm);
    _faces.push_back(face);
  }
}

Font::~Font() { FT_Done_FreeType(_library); }

const Glyph& Font::GlyphOf(char32_t codePoint) {
  const auto found = _glyphs.find(codePoint);
  return found != _glyphs.end() ? found->second
                                : _glyphs.emplace(codePoint, Render(codePoint)).first->second;
}

Glyph Font::Render(char32_t codePoint) {
  // An index of 0 means that the main face lacks the character.
  FT_Face face = FT_Get_Char_Index(_faces.front(), codePoint) ? _faces.front() : _faces.back();
  // GlyphOf keeps the empty glyph too, so a character that fails is not tried again.
  if (FT_Load_Char(face, codePoint, FT_LOAD_RENDER | FT_LOAD_NO_HINTING)) return {};
  const FT_GlyphSlotRec& slot = *face->glyph;
  Glyph glyph;
  // FreeType gives 64ths of a pixel: 2048 is 32 pixels, or 0.5 em.
  glyph.advance = static_cast<float>(slot.advance.x) / 64 / kPixelsPerEm;
  if (slot.bitmap.width == 0 || slot.bitmap.rows == 0) return glyph;

  glyph.width = static_cast<int>(slot.bitmap.width) + 2 * kMargin;
  glyph.height = static_cast<int>(slot.bitmap.rows) + 2 * kMargin;
  glyph.field = DistanceField(slot.bitmap, glyph.width, glyph.height);
  // The bottom left, with y up from the baseline. `bitmap_top` is the height of the top row, so
  // the full height is taken off after adding the margin.
  const Vec2 corner(slot.bitmap_left - kMargin, slot.bitmap_top + kMargin - glyph.height);
  glyph.bounds = {corner / float{kPixelsPerEm},
                  (corner + Vec2(glyph.width, glyph.height)) / float{kPixelsPerEm}};
  return glyph;
}

}  // namespace engine
