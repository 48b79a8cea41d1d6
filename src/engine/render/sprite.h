// Pictures. Their pixels are read from disk when they are first drawn.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/math.h"

namespace engine {

struct SpriteData {
  std::string name;
  std::filesystem::path file;
  // The same drawing baked at half a pixel a unit, for small windows; empty when there is none.
  std::filesystem::path halfFile;
  // In canvas units: the size that the SVG states.
  Vec2 size{0};
  // Nine-slice borders (left, top, right, bottom) in the same units: the SVG's data-slice.
  Vec4 slice{0};
  // Set by data-shaded="1" in the SVG. Such a picture is drawn in greys: middle grey takes the
  // tint, lighter greys go toward white and darker ones toward the tint's own shadow.
  bool isShaded = false;
};

// Cheap to copy and compare; valid for the life of the world.
class Sprite {
 public:
  Sprite() = default;
  // Baked from assets/art/<name>.svg, such as "icons/ruby". Throws an AssetError if it is missing.
  explicit Sprite(std::string_view name);
  // A PNG from elsewhere. If it cannot be read, that is logged and it draws nothing.
  static Sprite FromFile(std::string name, std::filesystem::path file, Vec2 size);

  explicit operator bool() const { return _data != nullptr; }
  const SpriteData& Data() const { return *_data; }
  std::string_view Name() const { return _data ? std::string_view(_data->name) : ""; }
  Vec2 Size() const { return _data ? _data->size : Vec2(0); }
  bool operator==(const Sprite&) const = default;

 private:
  const SpriteData* _data = nullptr;
};

}  // namespace engine
