/*
 * Looks sprites up in one shared library, whose baked entries come from sprites.json and get their
 * file paths when a name is first asked for. A Sprite is only a pointer into the library's maps,
 * which works because std::map leaves its entries in place while others are added.
 */
#include "engine/render/sprite.h"

#include <map>

#include "engine/assets.h"
#include "engine/world.h"

namespace engine {
namespace {

struct SpriteLibrary {
  SpriteLibrary() {
    for (const auto& [name, entry] : Table::Load("sprites.json").Members()) {
      SpriteData& data = baked[name];
      data.name = name;
      data.size = entry["size"].Point();
      data.isShaded = entry["shaded"].Bool();
      int side = 0;
      for (const Table& border : entry["slice"].List(4)) data.slice[side++ % 4] = border.Float();
    }
  }

  std::map<std::string, SpriteData, std::less<>> baked;
  std::map<std::filesystem::path, SpriteData> outside;
};

}  // namespace

Sprite::Sprite(std::string_view name) {
  auto& baked = Service<SpriteLibrary>().baked;
  const auto found = baked.find(name);
  if (found == baked.end() || found->second.file.empty()) {
    const auto file = AssetPath("art/" + std::string(name) + ".png");
    // A listed name still throws when its PNG is absent. Its path then stays empty, so the next
    // request looks on disk again.
    if (found == baked.end() || !std::filesystem::exists(file)) {
      throw AssetError("missing asset " + file.string());
    }
    found->second.file = file;
    auto half = AssetPath("art/" + std::string(name) + ".half.png");
    if (std::filesystem::exists(half)) found->second.halfFile = std::move(half);
  }
  _data = &found->second;
}

Sprite Sprite::FromFile(std::string name, std::filesystem::path file, Vec2 size) {
  // One path has one entry: a second call with it also changes what earlier sprites of that path
  // show.
  SpriteData& data = Service<SpriteLibrary>().outside[file];
  data = {.name = std::move(name), .file = std::move(file), .size = size};
  Sprite sprite;
  sprite._data = &data;
  return sprite;
}

}  // namespace engine
