/*
 * Runs the item buttons. CheckButtons opens the slots the player has reached and starts the fly-in
 * that makes a new item free, while a pressed button asks the hub for its item and falls back on
 * the shop. The buttons register UpdateItemData with the hub, and the last number received there
 * decides between using stock and paying. An item chosen before a level first has its price
 * promised through CheckRuby, and UseItem settles it later. The record of free slots sits in a
 * service, so buttons created anew can be set up from it.
 */
#include "play/function_button.h"

#include <fmt/core.h>

#include <algorithm>

#include "board/board.h"
#include "core/game_master.h"
#include "core/sound_controller.h"
#include "engine/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/world.h"
#include "menus/ui_manager.h"
#include "platform/store.h"
#include "play/play_ui.h"
#include "play/popup_preview.h"

namespace quindle {
namespace {

// The price of a new item rises with each purchase, and starts again after the highest.
constexpr int kLowestPrice = 100, kPriceStep = 50, kHighestPrice = 400;

// Item types are numbered one above the button index: index 0 is type 1 and index 8 is type 9.
TypeReward StockOf(int index) { return static_cast<TypeReward>(index + 1); }

// Present once the slot's item has flown in.
std::string FlyInKey(std::size_t slot) { return fmt::format("FirstEffect_{}", slot); }

// The slots whose item is free for this run of the game, which the scene that a cloud download
// loads again does not end.
struct FreeForTheRun {
  std::array<bool, FunctionButton::kSlots> isFree{};
};

// Answers whether the item was used. One that would do nothing now is no reason to open the shop.
bool UseOrShop(int index, int price, bool isFree) {
  if (!GenFollowData::Instance->CanTakeItem(index)) return false;
  if (GameMaster::Instance->UseItem(index, price, isFree)) return true;
  UIManager::Instance->ShowShop();
  return false;
}

}  // namespace

void FunctionButton::CheckButtons() {
  const GameMaster& hub = *GameMaster::Instance;
  // Made one-based to match levels: a LevelCanPlay of 9 gives 10, which opens slot 4.
  const int reached = hub.LevelCanPlay() + 1;
  for (std::size_t slot = 0; slot < kSlots; ++slot) {
    if (Service<FreeForTheRun>().isFree[slot]) {
      btnFunction[slot]->GetInParent<ButtonUseItem>()->SetInfinite(true);
    }
    // Tests for the very level that brings the item, while the unlocking below also holds for
    // later levels.
    if (reached == levels[slot] && !DeviceStore().HasKey(FlyInKey(slot))) {
      // This check can run again while a fly-in is still waiting, and stopping that one leaves a
      // single copy. The key is stored only after the wait, so starting over loses nothing.
      StopAllRoutines();
      StartRoutine(FlyIn(slot));
    }
    // VIP or the pack opens a slot at any level; whether its item is free is a separate state.
    const bool isUnlocked = hub.IsVip() || hub.IsPack() || reached >= levels[slot];
    btnFunction[slot]->SetActive(isUnlocked);
    Locks[slot]->SetActive(!isUnlocked);
    Button& button = *btnFunction[slot]->GetInParent<Button>();
    button.interactable = isUnlocked;
    // The lock has a look of its own.
    button.showsDisabled = isUnlocked;
  }
}

Routine FunctionButton::FlyIn(std::size_t slot) {
  co_await EndOfFrame();
  // Gravity and the rescue mode have no item buttons to fly to.
  co_await Until(
      [this, slot] { return !AnyWithTag(kPreviewTag) && btnFunction[slot]->ActiveInHierarchy(); });
  btnFunction[slot]->GetInParent<ButtonUseItem>()->SetInfinite(true);
  Service<FreeForTheRun>().isFree[slot] = true;
  // Stored only now, so that a player who leaves during the wait gets the fly-in another time.
  DeviceStore().SetInt(FlyInKey(slot), 1);

  const Handle<Image> icon = btnFunction[slot]->GetInChildren<Image>();
  // Hidden until the clone lands, after half a second of delay and half a second of flight in
  // which it shrinks from 5 times to normal size.
  icon->color.a = 0;
  Object& clone = PlayUI::Instance->object().AddChild("clone");
  clone.SetSiblingIndex(1);
  auto& picture = clone.Add<Image>(icon->sprite);
  picture.takesPointer = false;
  picture.SetNativeSize();
  clone.SetLocalScale(5);
  tween::Move(clone, icon->object().Position(), 0.5f).SetDelay(0.5f);
  tween::Scale(clone, 1, 0.5f).SetDelay(0.5f).OnComplete([icon, &clone] {
    icon->color.a = 1;
    clone.Destroy();
  });
}

void FunctionButton::SetDisableInfinite() {
  // The record and the buttons have to be cleared together: with the record left, the next
  // CheckButtons would make the items free again.
  Service<FreeForTheRun>() = {};
  for (const Handle<Object>& slot : btnFunction) {
    slot->GetInParent<ButtonUseItem>()->SetInfinite(false);
  }
}

void ButtonUseItem::OnFirstFrame() {
  btn->onClick.Add(this, &ButtonUseItem::UseItem);
  GameMaster::Instance->AddFunction(StockOf(Index), {this, &ButtonUseItem::UpdateItemData});
}

void ButtonUseItem::OnDestroy() {
  // The hub may be gone before its buttons. If it is still there, it must not keep a callback to a
  // destroyed one.
  if (!GameMaster::Instance) return;
  GameMaster::Instance->RemoveFunction(StockOf(Index), {this, &ButtonUseItem::UpdateItemData});
}

void ButtonUseItem::UpdateItemData(int number) {
  _numberLeft = number;
  const bool mustBuy = !IsInfinite && number <= 0;
  Number->SetText(IsInfinite ? "FREE" : fmt::format("x {}", number));
  Number->SetActive(!mustBuy);
  Ruby->SetActive(mustBuy);
}

void ButtonUseItem::SetInfinite(bool isInfinite) {
  IsInfinite = isInfinite;
  // Redraws from the last stock received: with 0 left, ending the free state brings the price back
  // into view.
  UpdateItemData(_numberLeft);
}

void ButtonUseItem::UseItem() {
  // A free or stocked item costs 0, and one with an empty stock 100.
  const int price = IsInfinite || _numberLeft > 0 ? 0 : kPrice;
  if (!UseOrShop(Index, price, IsInfinite)) return;
  ShowUse();
  const TypeReward item = StockOf(Index);
  SoundController::Instance->Play(item == TypeReward::Item_AddBall ? KeySound::Eight
                                  : item == TypeReward::Item_Quake ? KeySound::Seven
                                                                   : KeySound::Five);
}

void ButtonUseItem::ShowUse() {
  btn->interactable = false;
  // These two are once per turn: the next board step enables them again.
  const TypeReward item = StockOf(Index);
  if (item != TypeReward::Item_Block && item != TypeReward::Item_AddBall) {
    // Starts again at full width even if an earlier shrink was cut short. The end of the new one
    // enables the button after timeEff.
    tween::Kill(*slideEff);
    slideEff->SetLocalScale(1);
    tween::ScaleX(*slideEff, 0, timeEff).OnComplete([this] { btn->interactable = true; });
  }
  tween::Kill(*iconButton, true);
  tween::PunchScale(*iconButton, Vec3(0.3f), 0.5f).SetDelay(0.5f);
}

void ButtonUseNewItem::OnShow() { toggle->SetOn(false); }

void ButtonUseNewItem::OnHide() { ReleasePromise(); }

void ButtonUseNewItem::OnFirstFrame() {
  // A stored price that no purchase could have left is not taken on trust.
  SetPrice(std::clamp(DeviceStore().GetInt(key, kLowestPrice), kLowestPrice, kHighestPrice));
  GameMaster::Instance->AddFunction(StockOf(Index), {this, &ButtonUseNewItem::UpdateItemData});
}

void ButtonUseNewItem::OnDestroy() {
  if (!GameMaster::Instance) return;
  GameMaster::Instance->RemoveFunction(StockOf(Index), {this, &ButtonUseNewItem::UpdateItemData});
}

void ButtonUseNewItem::SetPrice(int price) {
  priceFirst = price;
  Ruby->SetText(fmt::format("x{}", price));
}

void ButtonUseNewItem::UpdateItemData(int number) {
  _numberLeft = number;
  Number->SetText(fmt::format("x {}", number));
  Number->SetActive(number > 0);
  Ruby->SetActive(number <= 0);
  // Stock makes the purchase unnecessary, so the promised rubies no longer count against the other
  // toggles.
  if (number > 0) ReleasePromise();
}

void ButtonUseNewItem::CheckRuby(bool isOn) {
  // Releasing first means that switching on twice cannot leave two promises for one item.
  ReleasePromise();
  if (!isOn || _numberLeft > 0) return;
  if (GameMaster::Instance->CheckGemForNewItem(priceFirst)) {
    _promised = priceFirst;
  } else {
    UIManager::Instance->ShowShop();
    toggle->SetOn(false);
  }
}

void ButtonUseNewItem::ReleasePromise() {
  if (!GameMaster::Instance) return;
  int& total = GameMaster::Instance->totalGemNewItems;
  // The exchange makes a repeated call change nothing, and the floor covers a total that has been
  // reset in between: 0 less a promise of 100 stays 0.
  total = std::max(total - std::exchange(_promised, 0), 0);
}

void ButtonUseNewItem::UseItem() {
  if (!toggle->IsOn() || !ActiveInHierarchy()) return;
  const int price = _numberLeft > 0 ? 0 : priceFirst;
  if (!UseOrShop(Index, price, false)) return;
  // Only a paid use moves the price: 100 becomes 150, while 400 would become 450 and so returns to
  // 100. SetPrice has to come first, because the stored value is the updated priceFirst.
  if (price > 0) {
    SetPrice(price + kPriceStep > kHighestPrice ? kLowestPrice : price + kPriceStep);
    DeviceStore().SetInt(key, priceFirst);
  }
  SoundController::Instance->Play(KeySound::Button);
  GameMaster::Instance->ResetTotalGemNewItems();
}

}  // namespace quindle
