/*
 * Checks a pack of levels once, when it is constructed, and then decodes single levels straight
 * from the bytes. Index and records are read through Byte, which tests the position, so a bad
 * offset ends in an AssetError and not in a read past the end.
 */
#include "board/read_write.h"

#include <fmt/core.h>

#include "board/level_pack_format.h"
#include "engine/assets.h"

namespace quindle {

using namespace level_pack;

static_assert(kColumns == LevelData::kColumns);

LevelPack::LevelPack(std::string bytes, std::string name)
    : _bytes(std::move(bytes)), _name(std::move(name)) {
  if (!_bytes.starts_with(kMagic)) Refuse("not a level pack");
  // Read before the checksum: for a file of fewer than 12 bytes Word refuses with an AssetError,
  // where substr could throw out_of_range.
  const std::size_t count = Word(kCountAt);
  if (Word(kChecksumAt) != Checksum(std::string_view(_bytes).substr(kCountAt)) ||
      kIndexAt + count * kIndexEntrySize > _bytes.size()) {
    Refuse("the file is damaged");
  }
  _count = static_cast<int>(count);
}

LevelData LevelPack::operator[](int level) const {
  if (level < 0 || level >= _count) Refuse(fmt::format("there is no level {}", level + 1LL));
  std::size_t at = Word(kIndexAt + level * kIndexEntrySize);
  LevelData data;
  data.id = level;
  data.StartBall = Byte(at++);
  for (int rows = Byte(at++); rows > 0; --rows) {
    data.AddBlankRow(false);
    for (int column = 0; column < kColumns; ++column) {
      const int code = data.rowIndex.back().Column[column] = Byte(at++);
      // An empty cell takes one byte and a brick two, so cells must be read in order.
      if (code != 0) data.rowValue.back().Column[column] = Byte(at++);
    }
  }
  return data;
}

bool LevelPack::IsColourLevel(int level) const {
  if (level < 0 || level >= _count) return false;
  // The flags are the last byte of an entry: for level 2 that is 12 + 3 * 5 - 1 = 26, after the
  // offset in 22 to 25.
  return (Byte(kIndexAt + (level + 1) * kIndexEntrySize - 1) & kColourFlag) != 0;
}

int LevelPack::Byte(std::size_t at) const {
  if (at >= _bytes.size()) Refuse("the file is cut short");
  // Without the cast a byte above 127 would turn negative where char is signed.
  return static_cast<std::uint8_t>(_bytes[at]);
}

std::uint32_t LevelPack::Word(std::size_t at) const {
  std::uint32_t word = 0;
  for (int i = 3; i >= 0; --i) word = word << 8 | Byte(at + i);
  return word;
}

void LevelPack::Refuse(std::string_view reason) const {
  throw AssetError(fmt::format("{}: {}", _name, reason));
}

}  // namespace quindle
