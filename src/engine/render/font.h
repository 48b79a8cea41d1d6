// The game's typeface, as distance fields that stay sharp at any size.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/math.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine {

// Lengths are in ems, from the pen on the baseline.
struct Glyph {
  float advance = 0;
  // Covers the distance field, its margin included. Empty for a blank.
  Rect bounds;
  int width = 0;
  int height = 0;
  // Top row first: 128 on the outline, 255 a full spread inside it and 0 a full spread outside.
  std::vector<std::uint8_t> field;
};

// Reach it as Service<Font>().
class Font {
 public:
  static constexpr float kSpread = 0.1875f;
  // The height of a capital letter.
  static constexpr float kCapHeight = 0.7f;

  Font();
  ~Font();

  // The reference stays valid for the life of the font.
  const Glyph& GlyphOf(char32_t codePoint);

 private:
  Glyph Render(char32_t codePoint);

  FT_LibraryRec_* _library = nullptr;
  // The main face, then the fallback.
  std::vector<FT_FaceRec_*> _faces;
  std::unordered_map<char32_t, Glyph> _glyphs;
};

}  // namespace engine
