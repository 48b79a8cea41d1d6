// The detail popups in which skins are used, bought and tried for one game.
#pragma once

#include "menus/shop/skin_items.h"

namespace quindle {

class ShopPage;

// What the two popups have in common. It sits beside a PopupAnimation.
class SkinPopup : public Component {
 public:
  // The parent of the shop's cards.
  Handle<Object> dataItemList;
  Handle<Text> skinName, skinSize, skinPrice;
  // Says what the player is short of, or that the skin is only on trial.
  Handle<Text> remark;
  Handle<Object> InUse;
  Handle<Button> btnBuy, btnWatchAds, btnUse;
  Handle<Image> coinIcon;
  Handle<Button> btnNext, btnPrev;

  // Notes the order of the cards, which paging keeps however the shop sorts them later.
  void CollectItems();
  void ShowPopup(SkinItem& item);
  void Next() { ShowItemAt(currentIndex + 1); }
  void Prev() { ShowItemAt(currentIndex - 1); }

  void OnCreate() override { CollectItems(); }

 protected:
  SkinPopup(const char* trialKey, const char* placement)
      : _trialKey(trialKey), _placement(placement) {}

  virtual void ShowPreview(SkinItem& item) = 0;
  // Makes it the player's skin, and leaves the trial flag as it is.
  void SelectShown();
  void BuyShown();
  void Try(SkinItem& item);
  void TryShown() { Try(*_shown); }

 private:
  void ShowItemAt(int index);
  void ShowState();
  bool IsSecondTapOnCard() const;

  const char* _trialKey;
  const char* _placement;
  std::vector<Handle<SkinItem>> _items;
  Handle<SkinItem> _shown;
  int currentIndex = 0;
  // When the skin was shown, on the real clock, and where the pointer was then.
  double _openedAt = 0;
  Vec2 _openedFrom{0};
};

class BallPopup : public SkinPopup {
 public:
  Handle<Image> iconBall;

  BallPopup();

  // Whether the ball in use is on trial. Stored, so a trial outlasts a restart.
  static bool UseWatchAdsBall();
  static void SetUseWatchAdsBall(bool isTrial);

  void UseBall() { SelectShown(); }
  void ButtonUseBall();
  void BuyBallRubies() { BuyShown(); }
  void WathAdsBall() { TryShown(); }
  void WathAdsBall(BallItem& item) { Try(item); }

 private:
  void ShowPreview(SkinItem& item) override;
};

class EffectPopup : public SkinPopup {
 public:
  Handle<ShopPage> shopPage;

  EffectPopup();

  // Whether the effect in use is on trial.
  static bool UseWatchAdseffect();
  static void SetUseWatchAdseffect(bool isTrial);

  void ButtonUseeffect();
  void BuyeffectRubies() { BuyShown(); }
  void WathAdseffect() { TryShown(); }
  void WathAdseffect(EffectItem& item) { Try(item); }

  void OnHide() override;

 private:
  void ShowPreview(SkinItem& item) override;

  Handle<Object> showeffectObj;
};

// A game is over: after a played one, a tried skin that is not owned gives way to the one that
// everyone has.
void EndSkinTrials();

}  // namespace quindle
