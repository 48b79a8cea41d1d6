/*
 * Reads the ball and effect lists through one template, in which the overloads of IsSameSkin
 * decide what counts as the same skin. An entry is checked before it is added, and the starter is
 * looked for once the list is complete.
 */
#include "menus/shop/shop_table.h"

#include <algorithm>

#include "core/player_data.h"
#include "engine/assets.h"

namespace quindle {
namespace {

// A ball is its type and size together, so one type can be sold in several sizes; an effect is its
// type alone.
bool IsSameSkin(const SkinOffer<BallType>& a, const SkinOffer<BallType>& b) {
  return a.type == b.type && a.size == b.size;
}

bool IsSameSkin(const SkinOffer<EffectType>& a, const SkinOffer<EffectType>& b) {
  return a.type == b.type;
}

template <class Type, class Names>
std::vector<SkinOffer<Type>> ReadOffers(const engine::Table& list, const Names& names,
                                        const SkinOffer<Type>& starter) {
  std::vector<SkinOffer<Type>> offers;
  // Holds the list by reference, so each entry is compared with those added before it.
  const auto isListed = [&offers](const SkinOffer<Type>& skin) {
    return std::ranges::any_of(offers, [&](const auto& offer) { return IsSameSkin(offer, skin); });
  };
  for (const engine::Table& entry : list.List()) {
    const SkinOffer<Type> offer{entry["type"].OneOf<Type>(names), entry["size"].Float(),
                                entry["currency"].OneOf<TypeReward>(kTypeRewardNames),
                                entry["price"].Int(0, 99999)};
    if (offer.size <= 0) entry["size"].Refuse("expected a size above 0");
    if (isListed(offer)) entry.Refuse("this skin is listed twice");
    offers.push_back(offer);
  }
  if (!isListed(starter)) list.Refuse("the skin that a player starts with is missing");
  return offers;
}

}  // namespace

ShopTable ShopTable::Read(const engine::Table& table) {
  // Only type and size identify the starting ball, so its price and currency are free. The
  // starting effect needs no size, as effects compare by type.
  return {
      ReadOffers<BallType>(table["balls"], kBallTypeNames, {BallType::Sphere, kDefaultBallSize}),
      ReadOffers<EffectType>(table["effects"], kEffectTypeNames, {EffectType::Default})};
}

}  // namespace quindle
