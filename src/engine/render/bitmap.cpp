/*
 * Reads and writes pictures through SDL, halves them and tells what ink an area holds. Load and
 * Save lend the pixel vector to an SDL surface, so that SDL works on it directly. Load
 * premultiplies the colours, which lets Halved average them without giving weight to the colour of
 * transparent pixels.
 */
#include "engine/render/bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// It shares the bitmap's pixels.
Surface SurfaceOn(Bitmap& bitmap) {
  // The bitmap must outlive the surface and not resize its pixels meanwhile. Freeing the surface
  // leaves them alone.
  return {SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 32,
                                             bitmap.width * 4, SDL_PIXELFORMAT_RGBA32),
          &SDL_FreeSurface};
}

}  // namespace

std::optional<Bitmap> Bitmap::Load(const std::filesystem::path& file) {
  const Surface loaded(IMG_Load(file.c_str()), &SDL_FreeSurface);
  if (!loaded) return std::nullopt;
  Bitmap bitmap{loaded->w, loaded->h, {}};
  bitmap.pixels.resize(static_cast<std::size_t>(loaded->w) * static_cast<std::size_t>(loaded->h));
  const Surface rgba = SurfaceOn(bitmap);
  // With blending off, the blit copies alpha as it is instead of mixing the picture into the empty
  // target.
  SDL_SetSurfaceBlendMode(loaded.get(), SDL_BLENDMODE_NONE);
  if (SDL_BlitSurface(loaded.get(), nullptr, rgba.get(), nullptr) != 0) return std::nullopt;

  for (Rgba8& pixel : bitmap.pixels) {
    if (pixel[3] == 255) continue;
    for (std::size_t i = 0; i < 3; ++i) {
      // Adding 127 rounds to the nearest: 200 at alpha 128 becomes (25600 + 127) / 255 = 100.
      pixel[i] = static_cast<std::uint8_t>((pixel[i] * pixel[3] + 127) / 255);
    }
  }
  return bitmap;
}

void Bitmap::Save(const std::filesystem::path& file) const {
  Bitmap opaque = *this;
  for (Rgba8& pixel : opaque.pixels) pixel[3] = 255;
  const Surface surface = SurfaceOn(opaque);
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw std::runtime_error("cannot write " + file.string() + ": " + SDL_GetError());
  }
}

Bitmap Bitmap::Halved() const {
  // Odd sizes round up: a width of 5 gives 3, and the last pixel reads column 4 twice, since At
  // stops at the edge.
  Bitmap half{(width + 1) / 2, (height + 1) / 2, {}};
  half.pixels.reserve(pixels.size() / 4);
  for (int y = 0; y < height; y += 2) {
    for (int x = 0; x < width; x += 2) {
      const Rgba8 &a = At(x, y), &b = At(x + 1, y), &c = At(x, y + 1), &d = At(x + 1, y + 1);
      Rgba8& mean = half.pixels.emplace_back();
      for (std::size_t i = 0; i < 4; ++i) {
        mean[i] = static_cast<std::uint8_t>((a[i] + b[i] + c[i] + d[i] + 2) / 4);
      }
    }
  }
  return half;
}

Ink Bitmap::InkOf(glm::ivec2 from, glm::ivec2 to) const {
  // The first pixel sets the alpha that all the others must share. Corners may lie outside the
  // bitmap, as At clamps them.
  const std::uint8_t alpha = At(from.x, from.y)[3];
  if (alpha != 0 && alpha != 255) return Ink::Mixed;
  bool isWhite = true;
  for (int y = from.y; y <= to.y; ++y) {
    for (int x = from.x; x <= to.x; ++x) {
      if (At(x, y)[3] != alpha) return Ink::Mixed;
      isWhite = isWhite && At(x, y) == Rgba8{255, 255, 255, 255};
    }
  }
  return alpha == 0 ? Ink::Clear : isWhite ? Ink::White : Ink::Opaque;
}

}  // namespace engine
