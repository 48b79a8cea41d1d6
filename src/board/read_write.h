// The numbered levels.
#pragma once

#include "board/level_data.h"
#include "core/game.h"

namespace quindle {

// Keeps the levels packed, as the build wrote them, and unpacks one when it is asked for.
class LevelPack {
 public:
  LevelPack() = default;
  // Throws an AssetError that starts with `name` when the bytes are not a whole pack.
  LevelPack(std::string bytes, std::string name);

  int size() const { return _count; }
  // Levels count from 0. There must be such a level.
  LevelData operator[](int level) const;
  // Whether it holds a brick of the codes 33 to 38. Unpacks nothing; false beyond the last level.
  bool IsColourLevel(int level) const;

 private:
  int Byte(std::size_t at) const;
  std::uint32_t Word(std::size_t at) const;
  [[noreturn]] void Refuse(std::string_view reason) const;

  std::string _bytes;
  std::string _name;
  int _count = 0;
};

class ReadWrite : public Component {
 public:
  // Filled when the scene is built.
  LevelPack _levels;
};

}  // namespace quindle
