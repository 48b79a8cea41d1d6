// Asks for one to five stars. Five lead to the game's store page.
#pragma once

#include "core/game.h"
#include "engine/render/sprite.h"

namespace quindle {

// On the popup's root, next to its PopupAnimation.
class PopupRate : public Component {
 public:
  // The newest level at the five-star rating; 0 after a lower one.
  static constexpr const char* kRatedKey = "OpenRate";

  Handle<Object> _RateButton;
  std::vector<Handle<Image>> _ListStars;
  Sprite star_empty, star_full;
  // The hint and its picture, for players who have not given five stars.
  Handle<Text> plus5;
  Handle<Image> rubyIcon;
  std::string storeUrl;
  // Hidden when the popup is shown.
  Handle<Object> _nativeAds;

  void SetStar(int star);
  void Rate();
  void ClosePopup();

  void OnShow() override;

 private:
  bool is5Stars = false;
};

// Marks a popup that asks for a review.
class PopupReview : public Component {};

}  // namespace quindle
