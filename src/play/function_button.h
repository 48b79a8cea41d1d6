// The item buttons: five for use in play, and three that are switched on before a level.
#pragma once

#include <array>

#include "core/game.h"

namespace quindle {

// Unlocks the in-play items as the player gets on. An item is free from the level that brings it
// until the application ends.
class FunctionButton : public Component {
 public:
  static constexpr std::size_t kSlots = 5;

  // The level number that unlocks each slot.
  std::array<int, kSlots> levels{34, 24, 22, 16, 10};
  // Each is a child of a ButtonUseItem, with the item's picture as its first image.
  std::array<Handle<Object>, kSlots> btnFunction;
  std::array<Handle<Object>, kSlots> Locks;

  void CheckButtons();
  void SetDisableInfinite();

 private:
  Routine FlyIn(std::size_t slot);
};

class ButtonUseItem : public Component {
 public:
  static constexpr int kPrice = 100;

  // Block, ray, add balls, quake, remove line: 0 to 4.
  int Index = 0;
  Handle<Button> btn;
  Handle<Text> Number, Ruby;
  Handle<Object> slideEff, iconButton;
  // The cooldown, in seconds.
  float timeEff = 1.5f;

  void UseItem();
  void SetInfinite(bool isInfinite);
  void UpdateItemData(int number);

  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  void ShowUse();

  bool IsInfinite = false;
  int _numberLeft = 0;
};

// Its item is paid for and placed when the level starts.
class ButtonUseNewItem : public Component {
 public:
  // Rocket, laser bomb, cross bomb: 8 to 10.
  int Index = 8;
  Handle<Toggle> toggle;
  Handle<Text> Number, Ruby;
  // Where the price is stored.
  std::string key = "NewItem";

  void CheckRuby(bool isOn);
  void UseItem();
  void UpdateItemData(int number);

  void OnShow() override;
  void OnFirstFrame() override;
  void OnHide() override;
  void OnDestroy() override;

 private:
  void SetPrice(int price);
  void ReleasePromise();

  int _numberLeft = 0;
  int priceFirst = 100;
  // This toggle's share of the hub's promised rubies.
  int _promised = 0;
};

}  // namespace quindle
