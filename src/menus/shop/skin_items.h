// The cards of the shop's two skin lists.
#pragma once

#include "core/enums.h"
#include "core/game.h"
#include "engine/render/sprite.h"

namespace quindle {

class SkinPopup;

// What ball skins and break effects have in common. It sits beside the card's Button.
class SkinItem : public Component {
 public:
  // As of the last refresh.
  bool isInUse = false;
  bool isBuyed = false;

  Handle<Text> txtSize;
  // The in-use mark, and the action area that holds either the use caption or the price.
  Handle<Object> btnInUse, btnUse, txtUse, txtPrice;
  Handle<Button> btnTry;
  Handle<Image> coinIcon;
  Sprite rubySprite, bCoinSprite, yCoinSprite;
  // Millimetres.
  float size = 0;
  TypeReward typeCoin = TypeReward::Gem;
  int price = 500;

  // The skin in the player's record.
  virtual std::string_view SkinName() const = 0;
  virtual bool IsCurrent() const = 0;
  virtual bool IsOwned() const = 0;
  virtual void MakeCurrent() const = 0;
  virtual void MakeOwned() const = 0;

  // Whatever is not one of the two coins stands for rubies.
  TypeReward Currency() const;
  Sprite CoinSprite() const;
  // Such as "18mm".
  std::string SizeText() const;

  void Click();
  void UpdateState();
  // Shows the card as owned and in use, whatever the record says.
  void UseItem(const Action& action);

  void OnShow() override { UpdateState(); }
  void OnFirstFrame() override;

 protected:
  virtual SkinPopup& DetailPopup() const = 0;

 private:
  void ShowState();
};

class BallItem : public SkinItem {
 public:
  Handle<Image> ballIcon;
  BallType ballType = BallType::Sphere;

  void WathAdsBall();

  std::string_view SkinName() const override { return NameOf(ballType); }
  bool IsCurrent() const override;
  bool IsOwned() const override;
  void MakeCurrent() const override;
  void MakeOwned() const override;

 private:
  SkinPopup& DetailPopup() const override;
};

class EffectItem : public SkinItem {
 public:
  Handle<Image> iconEffect;
  // The preview on the card, and the one in the detail popup.
  Handle<ParticleSystem> effectInside;
  Handle<Object> effectObj;
  EffectType effectType = EffectType::Default;

  void WathAdseffect();
  // Plays the effect in place of the icon for a second.
  void ShowEff();

  std::string_view SkinName() const override { return NameOf(effectType); }
  bool IsCurrent() const override;
  bool IsOwned() const override;
  void MakeCurrent() const override;
  void MakeOwned() const override;

  void OnFirstFrame() override;

 private:
  SkinPopup& DetailPopup() const override;
};

// The `Item` of each direct child, in child order.
template <class Item>
std::vector<Handle<Item>> ItemsUnder(const Object& list) {
  std::vector<Handle<Item>> items;
  for (const Object* child : list.Children()) items.emplace_back(child->Require<Item>());
  return items;
}

}  // namespace quindle
