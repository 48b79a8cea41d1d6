/*
 * Drives the skin cards: the base class handles the look and the click, and the two subclasses tie
 * it to a ball or an effect in GameMaster. UpdateState reads the record and UseItem overrides it,
 * and both end in ShowState. MakeCurrent and MakeOwned change the record but not the card, which
 * shows the change after one of those two calls.
 */
#include "menus/shop/skin_items.h"

#include <fmt/core.h>

#include "ads/video_reward.h"
#include "board/fire_point_controller.h"
#include "core/game_master.h"
#include "engine/render/particles.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "menus/shop/skin_popups.h"
#include "menus/ui_manager.h"

namespace quindle {
namespace {

// Shorter than the shop page's 1.5 seconds between previews, so one card has its icon back before
// the next plays.
constexpr float kPreviewSeconds = 1;

GameMaster& Hub() { return *GameMaster::Instance; }

}  // namespace

TypeReward SkinItem::Currency() const {
  const bool isCoin = typeCoin == TypeReward::bCoin || typeCoin == TypeReward::yCoin;
  return isCoin ? typeCoin : TypeReward::Gem;
}

// Follows the same rule as Currency, so a coin added to one must be added to the other.
Sprite SkinItem::CoinSprite() const {
  if (typeCoin == TypeReward::bCoin) return bCoinSprite;
  return typeCoin == TypeReward::yCoin ? yCoinSprite : rubySprite;
}

std::string SkinItem::SizeText() const { return fmt::format("{}mm", size); }

// The size is written here and not on each refresh, so it must be set before the first frame.
void SkinItem::OnFirstFrame() {
  object().Require<Button>().onClick.Add(this, &SkinItem::Click);
  txtSize->SetText(SizeText());
}

void SkinItem::Click() { DetailPopup().ShowPopup(*this); }

void SkinItem::UpdateState() {
  isInUse = IsCurrent();
  isBuyed = IsOwned();
  ShowState();
}

// Writes nothing to the record; the next OnShow reads it again and may undo the look. An empty
// action is skipped.
void SkinItem::UseItem(const Action& action) {
  isInUse = isBuyed = true;
  ShowState();
  if (action) action();
}

void SkinItem::ShowState() {
  // A skin in use is not for sale even if the record does not list it as owned.
  const bool isForSale = !isInUse && !isBuyed;
  btnInUse->SetActive(isInUse);
  btnUse->SetActive(!isInUse);
  txtUse->SetActive(!isForSale);
  txtPrice->SetActive(isForSale);
  btnTry->SetActive(isForSale);
  if (!isForSale) return;
  coinIcon->sprite = CoinSprite();
  txtPrice->GetInChildren<Text>()->SetNumber(price);
  // Judged at the refresh only; a video that becomes available later does not enable the button
  // until the next one.
  btnTry->interactable = VideoReward::CanOffer();
}

bool BallItem::IsCurrent() const {
  // Sizes are compared exactly, so the card must hold the very value that the record has.
  return Hub().BallType() == ballType && Hub().SizeBall() == size;
}

bool BallItem::IsOwned() const { return Hub().CheckContains(BallData{ballType, size}); }

void BallItem::MakeCurrent() const {
  // UpdateBalls is given no skin, so the record has to change before it is called.
  Hub().UseBall(ballType, size);
  FirePointController::Instance->UpdateBalls();
}

void BallItem::MakeOwned() const { Hub().BuyBall({ballType, size}); }

SkinPopup& BallItem::DetailPopup() const { return *UIManager::Instance->PopupBall; }

void BallItem::WathAdsBall() { UIManager::Instance->PopupBall->WathAdsBall(*this); }

bool EffectItem::IsCurrent() const { return Hub().EffectType() == effectType; }

bool EffectItem::IsOwned() const { return Hub().CheckContains(effectType); }

void EffectItem::MakeCurrent() const { Hub().UseEffect(effectType); }

void EffectItem::MakeOwned() const { Hub().BuyEffect(effectType); }

SkinPopup& EffectItem::DetailPopup() const { return *UIManager::Instance->PopupEffect; }

void EffectItem::WathAdseffect() { UIManager::Instance->PopupEffect->WathAdseffect(*this); }

void EffectItem::OnFirstFrame() {
  // Without the base call the card would have neither its click nor its size text.
  SkinItem::OnFirstFrame();
  btnTry->onClick.Add(this, &EffectItem::WathAdseffect);
}

void EffectItem::ShowEff() {
  iconEffect->SetActive(false);
  effectInside->SetActive(true);
  effectInside->Play();
  // A timed call, so that the icon also comes back when the tab is left meanwhile.
  CancelInvoke();
  // The earlier call is cancelled first: for plays at 0 and 0.6 seconds it would bring the icon
  // back at 1.0, in the middle of the second play, and not at 1.6.
  Invoke(kPreviewSeconds, [this] { iconEffect->SetActive(true); });
}

}  // namespace quindle
