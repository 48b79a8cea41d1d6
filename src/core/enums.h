// The enums of the player record. Their numbers are stored, and their names are used in tables and
// in analytics, so neither may change.
#pragma once

#include <array>
#include <string_view>

namespace quindle {

// clang-format off
enum class TypeReward {
  // StockOf in game_master.cpp finds an item's entry by its distance from Item_Block or NewRocket,
  // so Item_Block to Item_RemoveLine and NewRocket to NewCrossBomb must each stay an unbroken run.
  Gem, Item_Block, Item_Ray, Item_AddBall, Item_Quake, Item_RemoveLine, Vip, bCoin, yCoin,
  NewRocket, NewLaserBomb, NewCrossBomb, Star,
};
// Entry n names the enumerator whose value is n. With the size written out, a list that is too
// long does not compile, but one that is too short compiles and leaves empty names at its end.
inline constexpr std::array<std::string_view, 13> kTypeRewardNames{
  "Gem", "Item_Block", "Item_Ray", "Item_AddBall", "Item_Quake", "Item_RemoveLine", "Vip", "bCoin",
  "yCoin", "NewRocket", "NewLaserBomb", "NewCrossBomb", "Star",
};

// NewMaps is the interest trip and Happy the Christmas map.
enum class Mode { Normal, Gravity, Classic, _100Ball, NewMaps, Happy, Rescue };
// The underscore of _100Ball is part of the name as well, though only the identifier needs it.
inline constexpr std::array<std::string_view, 7> kModeNames{
  "Normal", "Gravity", "Classic", "_100Ball", "NewMaps", "Happy", "Rescue",
};

// GameMaster::CheckContains accepts Sphere without an entry in the record, so it needs no
// purchase.
enum class BallType {
  Sphere, Flower, Pentagon, Shuriken, Star, Triangle, Square, Poke, Shield, Duck, BigStar, Lollipop,
  Cookie, Donuts, BaseBall, CatPaw, DogPaw, Orange, Watermelon, Cake, Cat, Shushi, SwinmmingRing,
  Clover,
};
inline constexpr std::array<std::string_view, 24> kBallTypeNames{
  "Sphere", "Flower", "Pentagon", "Shuriken", "Star", "Triangle", "Square", "Poke", "Shield", "Duck",
  "BigStar", "Lollipop", "Cookie", "Donuts", "BaseBall", "CatPaw", "DogPaw", "Orange", "Watermelon",
  "Cake", "Cat", "Shushi", "SwinmmingRing", "Clover",
};

// Equal names do not mean equal numbers: CatPaw is 1 here and 15 in BallType, so a cast between
// the two picks a different skin.
enum class EffectType { Default, CatPaw, Cookie, Heart, Mapple, Lolipop, Pika, Santa, Shield };
inline constexpr std::array<std::string_view, 9> kEffectTypeNames{
  "Default", "CatPaw", "Cookie", "Heart", "Mapple", "Lolipop", "Pika", "Santa", "Shield",
};

// The values run from 0 to 23; a photo inserted before Maldives would shift the stored numbers
// after it.
enum class PhotoType {
  NewYork, Canada, Brazil, Paris, Germany, India, Japan, Greenland, Alaska, Norway, Australia,
  Vietnam, England, Switzerland, Italy, Yellowstone, China, SouthAfrica, Chicago, Spain, Holland,
  Prague, SanFrancisco, Maldives,
};
inline constexpr std::array<std::string_view, 24> kPhotoTypeNames{
  "NewYork", "Canada", "Brazil", "Paris", "Germany", "India", "Japan", "Greenland", "Alaska",
  "Norway", "Australia", "Vietnam", "England", "Switzerland", "Italy", "Yellowstone", "China",
  "SouthAfrica", "Chicago", "Spain", "Holland", "Prague", "SanFrancisco", "Maldives",
};
// clang-format on

enum class PhotoLockState { Locked, CanUnlock, Unlock, Complete };

// The value must be a member of its enum.
constexpr std::string_view NameOf(TypeReward v) { return kTypeRewardNames.at(std::size_t(v)); }
// A number outside the table, such as Mode(7), makes at() throw std::out_of_range.
constexpr std::string_view NameOf(Mode v) { return kModeNames.at(std::size_t(v)); }
constexpr std::string_view NameOf(BallType v) { return kBallTypeNames.at(std::size_t(v)); }
constexpr std::string_view NameOf(EffectType v) { return kEffectTypeNames.at(std::size_t(v)); }
constexpr std::string_view NameOf(PhotoType v) { return kPhotoTypeNames.at(std::size_t(v)); }

}  // namespace quindle
