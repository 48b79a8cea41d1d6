/*
 * Assembles the whole shop: the page with its header and tabs, the contents of the tabs, and the
 * two detail popups. The order in BuildShop matters. Tabs creates the masks that the tab builders
 * fill, and the ball and effect tabs create the card lists that the popups take. The links to the
 * menu, the UI manager and the play screen are made in a separate wiring step at the end.
 */
#include <algorithm>
#include <cmath>

#include "core/game_master.h"
#include "engine/assets.h"
#include "menus/ui_manager.h"
#include "play/play_ui.h"
#include "scene/screens.h"
#include "scene/shop/shop_parts.h"
#include "scene/stage.h"
#include "scene/theme/balance.h"
#include "scene/theme/theme.h"

namespace quindle {
namespace {

using namespace theme;

// From the top of the screen to the rail that the tabs stand on.
constexpr float kHeaderHeight = 500;

void Awning(Object& root) {
  const Sprite stripes("shop/awning");
  const Vec2 size = stripes.Size();
  // A canvas 1200 wide with stripes of 300 would give 2, so five pictures from -2 to 2. The middle
  // one covers half a stripe to each side on top of that, which makes up for the overlap.
  const int toEachSide = static_cast<int>(std::ceil(Canvas::Size().x / size.x / 2));
  for (int i = -toEachSide; i <= toEachSide; ++i) {
    // They overlap a little, so that no seam shows at any scale.
    const float x = static_cast<float>(i) * (size.x - 2);
    Picture(root, "Awning", stripes, At(Anchor::Top, x, -size.y / 2, size.x, size.y));
  }
}

void Header(ShopPage& page) {
  Object& root = page.object();
  Awning(root);
  Object& sign = Card(root, "Sign", At(Anchor::Top, 0, -100, 440, 156), kViolet);
  Label(sign, "Title", "Shop", Fill(0, 0, 0, 16), kTitle.Sized(96));
  Button& close = RoundButton(root, "PlaySoundClose", "close",
                              At(Anchor::TopRight, -96, -96, 132, 132), kViolet);
  close.onClick.Add(&page, &ShopPage::PlaySoundClose);
  close.onClick.Add(&page, [&page] { page.SetActive(false); });

  BalancePill(root, "Rubies", TypeReward::Gem, At(Anchor::Top, -390, -282, 330, 88));
  BalancePill(root, "BlueCoins", TypeReward::bCoin, At(Anchor::Top, 0, -282, 330, 88));
  BalancePill(root, "YellowCoins", TypeReward::yCoin, At(Anchor::Top, 390, -282, 330, 88));
}

// Takes the page's method as a member pointer, so one function serves all three tabs. It returns
// the tab's picture, which the page keeps a handle to.
Image& TabButton(ShopPage& page, std::string name, void (ShopPage::*open)(), float x,
                 std::string_view picture, std::string label) {
  // Half the tab's height is 70, so its centre at -430 puts its lower edge at -500, just where the
  // header ends.
  Object& tab =
      page.object().AddChild(std::move(name), At(Anchor::Top, x, 70 - kHeaderHeight, 380, 140));
  auto& image = tab.Add<Image>(Sprite("shop/tab"));
  auto& button = tab.Add<Button>();
  button.showsPress = false;
  button.onClick.Add(&page, open);
  Picture(tab, "Icon", Sprite(picture), At(-106, -4, 88, 88));
  Label(tab, "Label", std::move(label), At(52, -4, 220, 90), kStrong.Sized(56));
  return image;
}

void Tabs(ShopPage& page) {
  Object& root = page.object();
  // The rail is 16 thick and starts at 498, so it ends at 514, and the content begins right there.
  const Placement belowRail = Fill(0, kHeaderHeight + 14, 0, 0);
  page._RubyMask = root.AddChild("RubyTab", belowRail);
  page._BallMask = root.AddChild("BallTab", belowRail);
  page._EffectMask = root.AddChild("EffectTab", belowRail);
  page._tabRuby =
      TabButton(page, "OpenTabRuby", &ShopPage::OpenTabRuby, -394, "icons/ruby", "Rubies");
  page._tabBall = TabButton(page, "OpenTabBall", &ShopPage::OpenTabBall, 0, "balls/Duck", "Balls");
  page._tabEffect =
      TabButton(page, "OpenTabEffect", &ShopPage::OpenTabEffect, 394, "debris/bricks", "Effects");
  root.AddChild("Rail", TopBand(16, kHeaderHeight - 2)).Add<Image>(Sprite(), kViolet);
}

}  // namespace

void BuildShop(Stage& stage) {
  const ShopTable table = ShopTable::Read(Table::Load("tables/shop.json"));
  // Looked up at once rather than in the wiring step, so the GameMaster must exist before the shop
  // is built.
  RecordLimits& limits = stage.Find<GameMaster>().recordLimits;
  // Compares the balls by size alone. The table must list at least one ball, because minmax has no
  // result for an empty range; a single ball is both the smallest and the largest.
  const auto [smallest, largest] = std::ranges::minmax(table.balls, {}, &SkinOffer<BallType>::size);
  limits.smallestBallSize = smallest.size;
  limits.largestBallSize = largest.size;
  auto& page = stage.popups.AddChild("Shop", Fill()).Add<ShopPage>();
  Backdrop(page.object());
  Header(page);
  Tabs(page);
  BuildRubyTab(page);
  BuildBallTab(page, table);
  BuildEffectTab(page, table);
  // The popups are added to the same layer as the page and not below it, so closing the page does
  // not switch them off with it.
  BallPopup& ballPopup = BuildBallPopup(stage.popups, page);
  EffectPopup& effectPopup = BuildEffectPopup(stage.popups, page);

  // The captured page and popups belong to the popup layer, so the references hold after BuildShop
  // returns. UIManager and PlayUI are looked up inside, when the step runs.
  stage.Wire([&stage, &page, &ballPopup, &effectPopup] {
    auto& screens = stage.Find<UIManager>();
    screens.Shop = page.object();
    screens.PopupBall = ballPopup;
    screens.PopupEffect = effectPopup;
    stage.menu.shop->onClick.Add(&screens, &UIManager::ShowShop);

    auto& play = stage.Find<PlayUI>();
    play.shopPage = page.object();
    play._btnShopBall->onClick.Add(&page, &ShopPage::OpenTabBallInGame);
  });
}

}  // namespace quindle
