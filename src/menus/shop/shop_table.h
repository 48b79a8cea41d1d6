// What the shop sells, as assets/tables/shop.json lists it.
#pragma once

#include <vector>

#include "core/enums.h"

namespace engine {
class Table;
}

namespace quindle {

template <class Type>
struct SkinOffer {
  Type type{};
  // Millimetres: a ball's width, or that of the pieces an effect throws.
  float size = 0;
  TypeReward currency = TypeReward::Gem;
  int price = 0;
};

struct ShopTable {
  // In the order in which they are shown.
  std::vector<SkinOffer<BallType>> balls;
  std::vector<SkinOffer<EffectType>> effects;

  // Refuses a table that lists a skin twice, or lacks one of the two that a player starts with.
  static ShopTable Read(const engine::Table& table);
};

}  // namespace quindle
