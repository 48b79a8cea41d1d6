// The file of the numbered levels, which tools/levels writes and LevelPack reads. The tool includes
// nothing else of the game, so this header stands alone.
//
//   header   the magic, the checksum of everything after it (4 bytes), the level count (4 bytes)
//   index    for each level: where its record starts in the file (4 bytes), its flags (1 byte)
//   records  balls, rows, then the cells from the top left: a code, and unless that is 0 a number
//
// Numbers of 4 bytes have the lowest first; everything in a record is one byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quindle::level_pack {

inline constexpr std::string_view kMagic = "QLV1";
inline constexpr std::size_t kChecksumAt = 4;
inline constexpr std::size_t kCountAt = 8;
inline constexpr std::size_t kIndexAt = 12;
inline constexpr std::size_t kIndexEntrySize = 5;
inline constexpr int kColumns = 11;

// Set for a level with a brick for which IsColourCode holds.
inline constexpr std::uint8_t kColourFlag = 1;

constexpr bool IsColourCode(int code) { return code >= 33 && code <= 38; }

// FNV-1a.
constexpr std::uint32_t Checksum(std::string_view bytes) {
  std::uint32_t hash = 2166136261u;
  for (const char byte : bytes) hash = (hash ^ static_cast<std::uint8_t>(byte)) * 16777619u;
  return hash;
}

}  // namespace quindle::level_pack
