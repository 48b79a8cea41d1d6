// The pieces that BuildShop puts together.
#pragma once

#include "menus/shop/shop_page.h"
#include "menus/shop/shop_table.h"
#include "menus/shop/skin_popups.h"

namespace quindle {

// Each fills its tab of the page.
void BuildRubyTab(ShopPage& page);
void BuildBallTab(ShopPage& page, const ShopTable& table);
void BuildEffectTab(ShopPage& page, const ShopTable& table);

// These need the tabs' cards.
BallPopup& BuildBallPopup(Object& layer, ShopPage& page);
EffectPopup& BuildEffectPopup(Object& layer, ShopPage& page);

// The same on a card and in a popup: the lit, dark window in which a skin stands, the tag for its
// size, and the in-use mark.
Object& Showcase(Object& parent, const Placement& placement);
Text& SizeTag(Object& showcase, float height);
Object& InUseMark(Object& parent, const Placement& placement);
// Plays an effect as a brick of that side would.
ParticleSystem& BreakPreview(Object& parent, EffectType skin, Vec2 centre, float side);

}  // namespace quindle
