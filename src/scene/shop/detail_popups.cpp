/*
 * Builds the shop's two detail popups, for balls and for break effects. Dress gives both the same
 * frame: it hands over the container of the tab's cards, has the popup collect its items, and lays
 * out the showcase, the paging arrows and the choices. Each builder then fills the showcase and
 * connects the buttons to its own popup's methods. The effect popup also gives every effect card a
 * looping demo, so cards added after this point would have none.
 */
#include <cmath>

#include "board/ball.h"
#include "engine/animator.h"
#include "scene/board/break_effects.h"
#include "scene/rewards/pieces.h"
#include "scene/shop/shop_parts.h"

namespace quindle {
namespace {

using namespace theme;

constexpr Vec2 kSheet{1000, 1160};

// Object names for the three buttons, which differ between the popups while the layout is shared.
struct ButtonNames {
  const char *use, *buy, *tryOut;
};

void Paging(SkinPopup& popup, Object& sheet) {
  popup.btnPrev = RoundButton(sheet, "Prev", "arrow_left", At(Anchor::TopLeft, 62, -450, 140, 140));
  popup.btnNext =
      RoundButton(sheet, "Next", "arrow_right", At(Anchor::TopRight, -62, -450, 140, 140));
  popup.btnPrev->onClick.Add(&popup, &SkinPopup::Prev);
  popup.btnNext->onClick.Add(&popup, &SkinPopup::Next);
}

// The Use button and the in-use mark both span -260 to 260, across Try (-440 to -60) and Buy (-30
// to 440). So they are alternatives: Try and Buy fit side by side, but neither fits next to the
// other two.
void Choices(SkinPopup& popup, Object& sheet, const ButtonNames& names) {
  constexpr float kRow = 146;
  popup.remark = Label(sheet, "Remark", "", At(Anchor::Bottom, 0, 308, 900, 120), kBody.Sized(44));
  popup.InUse = InUseMark(sheet, At(Anchor::Bottom, 0, kRow, 520, 140));
  popup.btnUse = TextButton(sheet, names.use, "Use", At(Anchor::Bottom, 0, kRow, 520, 164));
  popup.btnWatchAds = IconTextButton(sheet, names.tryOut, "video", "Try",
                                     At(Anchor::Bottom, -250, kRow, 380, 164), kOrange);
  popup.btnBuy = BlankButton(sheet, names.buy, At(Anchor::Bottom, 205, kRow, 470, 164), kGold);
  Object& face = Face(*popup.btnBuy);
  Label(face, "Label", "Buy", At(-136, 0, 130, 110), StrongOn(kGold, 62));
  // The coin has no sprite and the price no text yet; the popup holds both handles, to fill them
  // for the item on show.
  popup.coinIcon = Picture(face, "Coin", {}, At(-14, 0, 88, 88));
  popup.skinPrice = Label(face, "Price", "", At(122, 0, 166, 110), StrongOn(kGold, 66));
}

// Answers the popup's showcase, still empty.
Object& Dress(SkinPopup& popup, const PopupParts& parts, Object& cards, const ButtonNames& names) {
  popup.dataItemList = cards;
  popup.CollectItems();
  popup.skinName = parts.title;
  Object& showcase = Showcase(parts.sheet, At(Anchor::Top, 0, -450, 860, 640));
  popup.skinSize = SizeTag(showcase, 76);
  Paging(popup, parts.sheet);
  Choices(popup, parts.sheet, names);
  return showcase;
}

// A ball that breaks a brick over and over, to show the effect as it looks in play.
Object& BreakDemo(Object& showcase, EffectType skin) {
  // The ball is 56 wide, so its radius of 28 sets kHitY to 50 - 80 - 28 = -58, where its top just
  // touches the brick's lower edge. The floor at -360 is below the showcase's edge at -320, so the
  // ball enters and leaves out of sight.
  constexpr float kSide = 160, kBrickY = 50, kFloorY = -360, kHitY = kBrickY - kSide / 2 - 28;
  // Shares of one round: the ball's way up, and when the brick starts to grow back.
  constexpr float kHit = 0.2f, kRegrow = 0.85f;
  Object& demo = showcase.AddChild("Demo", Fill());
  demo.SetActive(false);
  demo.Add<Clip>();
  Picture(demo, "Effect", BreakIcon(skin), At(Anchor::TopRight, -92, -92, 130, 130));
  Image& brick = Picture(demo, "Brick", Sprite("bricks/square"), At(0, kBrickY, kSide, kSide));
  brick.color = kSky;
  Label(brick.object(), "Number", "1", Fill(), StrongOn(kSky, 80));
  Image& ball = Picture(demo, "Ball", BallSprite(BallType::Sphere), At(0, kFloorY, 56, 56));
  ParticleSystem& burst = BreakPreview(demo, skin, {0, kBrickY}, kSide);
  // The same clock as the animator's, so that burst and brick stay in step whatever the time scale
  // is.
  burst.clock = Clock::Real;

  auto& animator = demo.Add<Animator>();
  animator.clock = Clock::Real;
  const auto pose = [&brick, &ball, &burst](float t) {
    // Flight is -1 at the start, 0 at the hit and 1 at t = 0.4, when the ball is back at floor
    // level, 170 to the right. It goes on to 4, but by then the ball is outside the clipped
    // window, so its jump back to the start is not seen.
    const float flight = t / kHit - 1;
    ball.object().SetAnchoredPosition({flight * 170, Lerp(kHitY, kFloorY, std::abs(flight))});
    const bool isBroken = t >= kHit && t < kRegrow;
    // The brick's own active state remembers whether the burst has been played. This check must
    // come before the brick is hidden, or the burst would not start; after that the brick is
    // inactive, so it plays once a round.
    if (isBroken && brick.ActiveSelf()) burst.Play();
    brick.SetActive(!isBroken);
    // Growing back is linear: 0 at t = 0.85, half size at 0.925, full size at 1, which matches the
    // start of the next round.
    brick.object().SetLocalScale(t < kRegrow ? 1 : (t - kRegrow) / (1 - kRegrow));
  };
  animator.AddState("Break", 1.7f, pose, true);
  animator.Play("Break");
  return demo;
}

}  // namespace

BallPopup& BuildBallPopup(Object& layer, ShopPage& page) {
  const PopupParts parts = Popup(layer, "PopupBall", "", kSheet, kSky);
  auto& popup = parts.root.Add<BallPopup>();
  Object& showcase =
      Dress(popup, parts, *page._sortList, {"ButtonUseBall", "BuyBallRubies", "WathAdsBall"});
  Rays(showcase, At(0, 0, 620, 620), kLilac);
  Object& stand = showcase.AddChild("Stand", Fill());
  Breathe(stand, 0.03f);
  popup.iconBall = Picture(stand, "Ball", {}, At(0, 0, 320, 320));
  popup.btnUse->onClick.Add(&popup, &BallPopup::ButtonUseBall);
  popup.btnBuy->onClick.Add(&popup, &BallPopup::BuyBallRubies);
  popup.btnWatchAds->onClick.Add(&popup, [&popup] { popup.WathAdsBall(); });
  return popup;
}

EffectPopup& BuildEffectPopup(Object& layer, ShopPage& page) {
  const PopupParts parts = Popup(layer, "PopupEffect", "", kSheet, kSky);
  auto& popup = parts.root.Add<EffectPopup>();
  popup.shopPage = page;
  Object& showcase = Dress(popup, parts, *page.dataItemList,
                           {"ButtonUseeffect", "BuyeffectRubies", "WathAdseffect"});
  // All demos lie in the same place in one showcase, so they would cover each other if more than
  // one were active; each is built inactive and reached through its item.
  for (const auto& item : ItemsUnder<EffectItem>(*page.dataItemList)) {
    item->effectObj = BreakDemo(showcase, item->effectType);
  }
  popup.btnUse->onClick.Add(&popup, &EffectPopup::ButtonUseeffect);
  popup.btnBuy->onClick.Add(&popup, &EffectPopup::BuyeffectRubies);
  popup.btnWatchAds->onClick.Add(&popup, [&popup] { popup.WathAdseffect(); });
  return popup;
}

}  // namespace quindle
