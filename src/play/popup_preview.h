// What comes before a level: its picture, the dice, and the hint on the very first one.
#pragma once

#include <array>

#include "core/game.h"
#include "engine/render/sprite.h"
#include "engine/template.h"

namespace quindle {

class ReadWrite;

// The preview carries this tag in place of a popup's, so the back key leaves it alone.
inline constexpr const char* kPreviewTag = "Preview";

class PopupPreview : public Component {
 public:
  Handle<Text> title;
  Handle<ScrollView> scrollRect;
  // Holds the cells. It hangs from the top of the scroll content, and is scaled to fit its width.
  Handle<Object> previewPanel;
  // An object with an Image.
  Template cell;
  Handle<ReadWrite> _data;
  // The width of one row of cells.
  float sizeLayout = 1166;

  // The offer, and what stands in its place after a roll.
  Handle<Button> btnWatchAds;
  Handle<Object> normalImg, doneImg;
  Handle<Text> numberAdd;
  // The dice is outside the preview, because it can also be rolled during play.
  Handle<Button> container;
  Handle<Image> imgDice;
  Handle<Text> diceCaption;
  std::array<Sprite, 6> diceSprites;

  void ReadData();
  void WatchAdsAddBall();
  void RandomDice();
  // For when the game that it was rolled for is over.
  void CancelRoll();

  void OnCreate() override;
  void OnShow() override;
  void OnHide() override;

 private:
  void ShowRandomFace();
  void TakeRoll();

  int dicenumber = 1;
};

// Fades the Text on its object in once the first level's preview has closed.
class FadeTextInLevel1 : public Component {
 public:
  void OnCreate() override;
  void OnShow() override;

 private:
  Routine FadeIn();

  Handle<Text> txt;
};

}  // namespace quindle
