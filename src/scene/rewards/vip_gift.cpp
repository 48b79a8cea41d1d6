/*
 * Builds the VIP gift popup, with a card for each entry of VipReward::kGifts, and gives UIManager
 * the object that carries VipReward. The claim button, the close button and the back action all
 * call GetVip.
 */
#include <fmt/core.h>

#include "menus/daily_reward_page.h"
#include "menus/ui_manager.h"
#include "scene/rewards/pieces.h"
#include "scene/screens.h"
#include "scene/stage.h"

namespace quindle {

using namespace theme;

void BuildVipGift(Stage& stage) {
  const PopupParts popup = Popup(stage.menuRoot, "VipReward", "VIP Gift", {940, 1330}, kGold);
  auto& vip = popup.root.Add<VipReward>();

  Rays(popup.sheet, At(0, 340, 500, 500));
  Breathe(Picture(popup.sheet, "Crown", Sprite("rewards/crown"), At(0, 350, 380, 320)).object(),
          0.025f);
  Label(popup.sheet, "Perks",
        "While your VIP days last: a gift every day, golden aim and no ad breaks.",
        At(0, 80, 820, 140), kBody.Sized(44));

  // Two cards stand evenly about the middle, at -170 and 170 with 40 units between them. A third
  // would land at 510, past the sheet's edge at 470.
  float x = -170;
  for (const auto [type, value] : VipReward::kGifts) {
    Object& card = Card(popup.sheet, "Gift", At(x, -185, 300, 310));
    Picture(card, "Icon", RewardSprite(type), At(0, 42, 160, 160));
    Label(card, "Amount", fmt::format("x{}", value), At(0, -86, 260, 80), kHeading);
    x += 340;
  }

  Button& claim = TextButton(popup.sheet, "GetVip", "Claim", At(Anchor::Bottom, 0, 160, 500, 160));
  claim.onClick.Add(&vip, &VipReward::GetVip);
  claim.onClick.Add(&vip, [&animation = popup.animation] { animation.ClosePopup(); });
  popup.close.onClick.Add(&vip, &VipReward::GetVip);
  popup.root.Require<PopupBack>().action.Add(&vip, &VipReward::GetVip);

  stage.Wire([&stage, &vip] { stage.Find<UIManager>()._reward = vip.object(); });
}

}  // namespace quindle
