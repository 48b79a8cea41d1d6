// The album's photos: their table, and the drawing of one.
#pragma once

#include <array>

#include "core/game.h"
#include "core/player_data.h"
#include "engine/render/sprite.h"
#include "engine/tween.h"

namespace quindle {

// What one part costs and gives. A photo's first part gives nothing.
struct RewardPhotoData {
  TypeReward reward = TypeReward::Gem;
  int numberReward = 0;
  int price = 0;
  TypeReward typePrice = TypeReward::bCoin;
};

// Entry n shows the background with parts 1 to n on it.
using PhotoLayers = std::array<Sprite, kPhotoParts + 1>;

struct PhotoData {
  PhotoType name = PhotoType::NewYork;
  std::string title;
  Color plateColor;
  Sprite spriteFull;
  PhotoLayers layers, smallLayers;
  std::array<RewardPhotoData, kPhotoParts> rewards;
  int numberStar = 0;

  // Every photo, in the order of PhotoType, from an object with a member for each.
  static std::vector<PhotoData> ReadAll(const Table& photos);
};

// A photo's name on its coloured plate.
struct PhotoTitle {
  Handle<Image> plate;
  Handle<Text> label;

  void Show(const PhotoData& photo) const;
};

class PhotoControl : public Component {
 public:
  // Seconds that a part takes to fade in.
  static constexpr float timeShow = 1;

  // The background, then the four parts.
  std::array<Handle<Image>, kPhotoParts + 1> layers;
  PhotoTitle spriteTitle;
  bool isSmall = false;

  void SetData(PhotoType type);
  // Draws that many parts, fading the last one in. `OnSetted` runs when that fade ends.
  void SetState(int state, Action OnSetted = {});
  void FinishFade() { _fade.Kill(true); }
  // Only once a photo is bound.
  const PhotoData& currentData() const;

 private:
  PhotoType _type = PhotoType::NewYork;
  Tween _fade;
};

}  // namespace quindle
