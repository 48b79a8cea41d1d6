/*
 * Builds the popup that asks the player for one to five stars. PopupRate on the popup root holds
 * the star icons and the confirm button, and takes the clicks.
 */
#include "menus/popup_rate.h"
#include "platform/settings.h"
#include "play/play_ui.h"
#include "scene/menus/menu_parts.h"

namespace quindle {

using namespace theme;

void BuildRatePopup(Stage& stage) {
  const PopupParts popup = Popup(stage.popups, "RatePopup", "Rate Us", {980, 1100});
  Object& sheet = popup.sheet;
  auto& rate = popup.root.Add<PopupRate>();
  popup.root.Add<PopupReview>();
  rate.storeUrl = Service<Settings>().String("store_url");
  rate.star_empty = Sprite("icons/star_empty");
  rate.star_full = Sprite("icons/star");
  // The lookup is handed to Wire, so PlayUI need not exist yet. The capture binds the root object
  // itself, because the local popup is gone once this function returns.
  stage.Wire([&stage, &root = popup.root] { stage.Find<PlayUI>()._PopupRate = root; });

  Picture(sheet, "Ball", MenuSprite("ball_happy"), At(0, 290, 400, 300));
  Label(sheet, "Question", "How do you like Quindle?", At(0, 84, 860, 80), kHeading);
  Object& stars = Well(sheet, "Stars", At(0, -80, 860, 190));
  for (int star = 1; star <= 5; ++star) {
    // Star 1 lands at x -320, star 3 at 0 and star 5 at 320; buttons 156 wide leave gaps of 4.
    Button& button = BareButton(stars, "SetStar" + std::to_string(star),
                                At(static_cast<float>(star - 3) * 160, 0, 156, 170));
    button.onClick.Add(&rate, [&rate, star] { rate.SetStar(star); });
    // Icons are added in order, so star n sits at index n - 1.
    rate._ListStars.emplace_back(Icon(button.object(), "star_empty", 0, 0, 142));
  }
  rate.rubyIcon = Picture(sheet, "Store", MenuSprite("store"), At(-330, -250, 76, 76));
  rate.plus5 = Label(sheet, "Hint", "Five stars open our store page", At(50, -254, 660, 60),
                     kNote.Sized(42));

  Button& confirm = TextButton(sheet, "Rate", "Rate", At(Anchor::Bottom, 0, 130, 460, 150));
  confirm.onClick.Add(&rate, &PopupRate::Rate);
  rate._RateButton = confirm.object();
}

}  // namespace quindle
