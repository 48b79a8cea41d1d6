/*
 * Drives the ball and effect detail popups: paging through skins, buying them, and trying one for
 * a game after a reward video. The shared base holds the flow, while each subclass supplies its
 * preview, its stored trial flag and its video placement. ShowPopup or Try records the shown skin,
 * and the buy, use and trial actions work on that record, so one of them has to come first. The
 * video's callback sets the flag, buying a skin or using an owned one clears it, and EndSkinTrials
 * acts on it after a played game.
 */
#include "menus/shop/skin_popups.h"

#include <fmt/core.h>

#include <algorithm>

#include "ads/video_reward.h"
#include "core/game_master.h"
#include "core/popup.h"
#include "engine/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/world.h"
#include "menus/shop/shop_page.h"
#include "platform/store.h"

namespace quindle {
namespace {

// The cloud snapshot lists these same strings, so a changed spelling would drop the flags from it
// as well as orphan the stored ones.
constexpr const char* kBallTrialKey = "UseWatchAdsBall";
constexpr const char* kEffectTrialKey = "UseWatchAdseffect";

bool Pay(const SkinItem& item) {
  GameMaster& hub = *GameMaster::Instance;
  switch (item.Currency()) {
    case TypeReward::bCoin: return hub.UseBCoin(item.price);
    case TypeReward::yCoin: return hub.UseYCoin(item.price);
    default: return hub.UseRuby(item.price);
  }
}

std::string RemarkOn(const SkinItem& item) {
  if (item.IsOwned()) return "Yours to keep.";
  if (item.IsCurrent()) return "Yours for one game. Enjoy!";
  // Widened before subtracting, so the difference cannot overflow an int. At a price of 500 and a
  // balance of 320 the player reads 180; with 500 or more, the offer to buy.
  const long long missing =
      static_cast<long long>(item.price) - GameMaster::Instance->Balance(item.Currency());
  if (missing <= 0) return "Buy it for good, or try it for one game.";
  return fmt::format("Collect {} more to buy it.\nOr try it for one game!", missing);
}

}  // namespace

void SkinPopup::CollectItems() {
  if (_items.empty()) _items = ItemsUnder<SkinItem>(*dataItemList);
}

void SkinPopup::ShowPopup(SkinItem& item) {
  coinIcon->sprite = item.CoinSprite();
  skinName->SetText(item.SkinName());
  skinSize->SetText(item.SizeText());
  skinPrice->SetNumber(item.price);
  object().Require<PopupAnimation>().Open();
  _openedAt = Time::Now(Clock::Real);
  _openedFrom = Input::PointerPosition();
  ShowPreview(item);

  _shown = item;
  // An item missing from the list gets the index one past the end. Of 5 skins, index 0 turns off
  // Prev, and index 4 turns off Next, since 4 + 1 < 5 fails.
  currentIndex = static_cast<int>(std::ranges::find(_items, _shown) - _items.begin());
  btnPrev->SetActive(currentIndex > 0);
  btnNext->SetActive(currentIndex + 1 < std::ssize(_items));
  ShowState();
}

void SkinPopup::ShowItemAt(int index) {
  if (index >= 0 && index < std::ssize(_items)) ShowPopup(*_items[index]);
}

void SkinPopup::ShowState() {
  const bool isInUse = _shown->IsCurrent(), isOwned = _shown->IsOwned();
  InUse->SetActive(isInUse);
  btnUse->SetActive(!isInUse && isOwned);
  btnBuy->SetActive(!isInUse && !isOwned);
  btnWatchAds->SetActive(!isInUse && !isOwned);
  remark->SetText(RemarkOn(*_shown));
}

void SkinPopup::SelectShown() {
  _shown->MakeCurrent();
  for (const auto& each : _items) each->UpdateState();
  ShowState();
}

// The popup opens so fast that the second half of a double tap on a card can land on its buttons.
bool SkinPopup::IsSecondTapOnCard() const {
  constexpr double kSeconds = 0.4;
  const float reach = Screen::Size().x * 0.03f;
  return Time::Now(Clock::Real) - _openedAt < kSeconds &&
         glm::distance(Input::PointerPosition(), _openedFrom) < reach;
}

void SkinPopup::BuyShown() {
  // Pay comes last because it spends: a stray second tap or an owned skin must return before it.
  if (IsSecondTapOnCard() || _shown->IsOwned() || !Pay(*_shown)) return;
  // Before the cards are refreshed, so that the shop's filter finds it among the owned.
  _shown->MakeOwned();
  SelectShown();
  DeviceStore().SetInt(_trialKey, 0);
}

void SkinPopup::Try(SkinItem& item) {
  if (!VideoReward::CanOffer() || VideoReward::IsShowVideo()) return;
  // A try can start from a card without ShowPopup, so the skin is recorded here and the list
  // filled for SelectShown, which refreshes every card in it.
  _shown = item;
  CollectItems();
  VideoReward::ShowVideo(_placement, [this] {
    DeviceStore().SetInt(_trialKey, 1);
    SelectShown();
  });
}

BallPopup::BallPopup() : SkinPopup(kBallTrialKey, "WathAdsBall") {}

bool BallPopup::UseWatchAdsBall() { return DeviceStore().GetInt(kBallTrialKey) == 1; }

void BallPopup::SetUseWatchAdsBall(bool isTrial) { DeviceStore().SetInt(kBallTrialKey, isTrial); }

void BallPopup::ButtonUseBall() {
  SetUseWatchAdsBall(false);
  UseBall();
}

void BallPopup::ShowPreview(SkinItem& item) {
  const Image& picture = *item.object().Require<BallItem>().ballIcon;
  iconBall->sprite = picture.sprite;
  iconBall->object().SetLocalScale(picture.object().LocalScale());
}

EffectPopup::EffectPopup() : SkinPopup(kEffectTrialKey, "WathAdseffect") {}

bool EffectPopup::UseWatchAdseffect() { return DeviceStore().GetInt(kEffectTrialKey) == 1; }

void EffectPopup::SetUseWatchAdseffect(bool isTrial) {
  DeviceStore().SetInt(kEffectTrialKey, isTrial);
}

void EffectPopup::ButtonUseeffect() {
  SetUseWatchAdseffect(false);
  SelectShown();
}

void EffectPopup::ShowPreview(SkinItem& item) {
  shopPage->EndEff();
  // The earlier preview is switched off before the handle is replaced; afterwards nothing here
  // could reach it.
  if (showeffectObj) showeffectObj->SetActive(false);
  showeffectObj = item.object().Require<EffectItem>().effectObj;
  showeffectObj->SetActive(true);
}

void EffectPopup::OnHide() {
  if (showeffectObj) showeffectObj->SetActive(false);
  if (shopPage) shopPage->ShowEff();
}

void EndSkinTrials() {
  GameMaster& hub = *GameMaster::Instance;
  // A game left from its preview was not the trial's game.
  if (!hub.isGamePlayed) return;
  if (BallPopup::UseWatchAdsBall()) {
    BallPopup::SetUseWatchAdsBall(false);
    // Looked up by type and size together, as a ball skin is both.
    const BallData tried{hub.BallType(), hub.SizeBall()};
    if (!hub.CheckContains(tried)) hub.UseBall(BallType::Sphere, kDefaultBallSize);
  }
  if (EffectPopup::UseWatchAdseffect()) {
    EffectPopup::SetUseWatchAdseffect(false);
    if (!hub.CheckContains(hub.EffectType())) hub.UseEffect(EffectType::Default);
  }
}

}  // namespace quindle
