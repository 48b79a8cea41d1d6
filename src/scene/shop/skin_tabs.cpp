/*
 * Builds the ball and effect tabs, along with the showcase, size tag, in-use mark and break
 * preview that the detail popups use too. A tab gets a hint and a scrolling grid, then one card
 * for each offer in the table. DressCard copies the offer's terms into the card's item and lays
 * out what both kinds share, and BallCard and EffectCard add the picture and connect the try
 * button. The masks that hold the tabs must exist before either builder runs.
 */
#include <fmt/core.h>

#include <algorithm>

#include "board/ball.h"
#include "core/widgets.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "scene/board/break_effects.h"
#include "scene/rewards/pieces.h"
#include "scene/shop/shop_parts.h"

namespace quindle {
namespace {

using namespace theme;

// Three columns take 3 * 372 + 2 * 22 + 2 * 20 = 1200 units across, with the grid's spacing and
// padding.
constexpr Vec2 kCardSize{372, 470};
constexpr float kToolbarHeight = 150;
// The ball size that fills its picture's rectangle.
constexpr float kFullBallSize = 24;

// A grid of cards under the tab's hint.
Object& CardList(ShopPage& page, Object& tab, int columns) {
  Object& list = ScrollView::Create(tab, "List", Fill(0, kToolbarHeight, 0, 0)).Content();
  auto& grid = list.Add<GridLayout>();
  grid.cellSize = kCardSize;
  grid.columns = columns;
  grid.spacing = {22, 24};
  grid.padding = {20, 24};
  // The fitters stand in the order in which the lists are made, and BuildBallTab relies on its own
  // being the last.
  page._listSize.emplace_back(list.Add<ContentFitter>());
  return list;
}

// Looks like a button, but a press on it is a press on its card.
Object& Plate(Object& parent, std::string name, const Placement& placement, Color color) {
  // The button is made for its looks only. Its object has to be fetched before the component is
  // removed, since the reference to the button is of no use afterwards.
  Button& button = BlankButton(parent, std::move(name), placement, color);
  Object& plate = button.object();
  button.RemoveFromObject();
  return plate;
}

// The in-use mark and btnUse fill the same row, so they are alternatives. Inside btnUse the Use
// plate takes the full width, while the Price plate stops 112 short of the right edge to leave
// room for the try button, which is 106 wide.
void ActionRow(SkinItem& item, std::string tryName) {
  Object& row = item.object().AddChild("Actions", At(Anchor::Bottom, 0, 84, 332, 108));
  item.btnInUse = InUseMark(row, Fill(0, 6, 0, 6));
  item.btnUse = row.AddChild("Action", Fill());
  item.txtUse = Plate(*item.btnUse, "Use", Fill(), kGreen);
  // Child 0 is the face of the blank button, so its label must go there and the face must stay the
  // first child.
  Label(item.txtUse->Child(0), "Label", "Use", Fill(), StrongOn(kGreen, 52));

  item.txtPrice = Plate(*item.btnUse, "Price", Fill(0, 0, 112, 0), kGold);
  Object& face = item.txtPrice->Child(0);
  item.coinIcon = Picture(face, "Coin", {}, At(Anchor::Left, 34, 0, 60, 60));
  Label(face, "Amount", "", Fill(68, 0, 2, 0), StrongOn(kGold, 46));
  item.btnTry =
      IconButton(row, std::move(tryName), "video", At(Anchor::Right, -53, 0, 106, 108), kOrange);
}

// Answers the card's showcase, still empty.
template <class Type>
Object& DressCard(SkinItem& item, const SkinOffer<Type>& offer, std::string tryName) {
  item.size = offer.size;
  item.typeCoin = offer.currency;
  item.price = offer.price;
  // The item gets all three coin pictures whatever its currency is, so nothing here has to choose
  // between them.
  item.rubySprite = RewardSprite(TypeReward::Gem);
  item.bCoinSprite = RewardSprite(TypeReward::bCoin);
  item.yCoinSprite = RewardSprite(TypeReward::yCoin);
  // The button that takes the presses on the plates, which have none of their own.
  item.object().Add<Button>();
  // The action row reaches from 30 to 138 above the card's lower edge, so the inset of 152 keeps
  // the showcase 14 clear of it.
  Object& showcase = Showcase(item.object(), Fill(20, 20, 20, 152));
  item.txtSize = SizeTag(showcase, 52);
  ActionRow(item, std::move(tryName));
  return showcase;
}

Object& BlankCard(Object& list, std::string name) {
  return Card(list, std::move(name), At(0, 0, kCardSize.x, kCardSize.y), kPaper);
}

void BallCard(Object& list, const SkinOffer<BallType>& offer) {
  // The size is part of the name, because one type of ball can be offered in several sizes.
  auto& item = BlankCard(list, fmt::format("{}{}", NameOf(offer.type), offer.size)).Add<BallItem>();
  item.ballType = offer.type;
  Object& showcase = DressCard(item, offer, "WathAdsBall");
  item.ballIcon = Picture(showcase, "Ball", BallSprite(offer.type), At(0, -18, 180, 180));
  // A ball of size 18 is drawn at 0.75 of the picture. The limits keep the extremes readable: size
  // 6 would give 0.25 and is raised to 0.5, and size 36 would give 1.5 and is cut to 1.25.
  item.ballIcon->object().SetLocalScale(std::clamp(offer.size / kFullBallSize, 0.5f, 1.25f));
  item.btnTry->onClick.Add(&item, &BallItem::WathAdsBall);
}

void EffectCard(Object& list, const SkinOffer<EffectType>& offer) {
  auto& item = BlankCard(list, fmt::format("{}Effect", NameOf(offer.type))).Add<EffectItem>();
  item.effectType = offer.type;
  Object& showcase = DressCard(item, offer, "WathAdseffect");
  // Keeps the flying pieces of the preview inside the card's window.
  showcase.Add<Clip>();
  item.iconEffect = Picture(showcase, "Effect", BreakIcon(offer.type), At(0, -18, 180, 180));
  item.effectInside = BreakPreview(showcase, offer.type, {0, 0}, 96);
  Object& preview = item.effectInside->object();
  // Stays inactive until it is wanted, and the stop event returns it to that state when the burst
  // is over.
  preview.SetActive(false);
  preview.Add<EventOnParacticleStop>().stopEvent.Add(&preview,
                                                     [&preview] { preview.SetActive(false); });
}

}  // namespace

Object& Showcase(Object& parent, const Placement& placement) {
  Object& showcase = Well(parent, "Showcase", placement, kDeep);
  Picture(showcase, "Light", Sprite("fx/glow"), Fill()).color = kViolet;
  return showcase;
}

Text& SizeTag(Object& showcase, float height) {
  // The whole tag scales with its height: 52 on a card gives a width of 135.2, and 76 in a popup
  // 197.6. Adding half the width to the offset keeps the left margin at 12 for both.
  const float width = height * 2.6f;
  Object& tag = Pill(showcase, "SizeTag",
                     At(Anchor::TopLeft, width / 2 + 12, -height / 2 - 14, width, height), kNight);
  return Label(tag, "Size", "", Fill(), kLight.Sized(height * 0.66f).Colored(kLilac));
}

Object& InUseMark(Object& parent, const Placement& placement) {
  Object& mark = Pill(parent, "InUse", placement, kSand);
  // Everything is measured from the height the mark really has, so the placement must already
  // yield a size. At 140 high, the tick spans about -202 to -92 and the label -81 to 199, which
  // leaves the pair centred.
  const float height = mark.Size().y;
  DoneMark(mark, "Done", At(-height * 1.05f, 0, height * 0.78f, height * 0.78f));
  Label(mark, "Label", "In use", At(height * 0.42f, 0, height * 2, height),
        kHeading.Sized(height * 0.52f));
  return mark;
}

ParticleSystem& BreakPreview(Object& parent, EffectType skin, Vec2 centre, float side) {
  Object& object = parent.AddChild("Preview", At(centre.x, centre.y, 0, 0));
  // The emitters work in units of one brick side, and this scale turns them into canvas units: 96
  // on a card, 160 in the popup's demo.
  object.SetLocalScale(side);
  auto& particles = object.Add<ParticleSystem>();
  particles.emitters = BreakEmitters(skin);
  // As in play, only the plain rubble has the colour of its brick.
  if (skin == EffectType::Default) particles.color = kSky;
  return particles;
}

void BuildBallTab(ShopPage& page, const ShopTable& table) {
  Object& tab = *page._BallMask;
  Label(tab, "Hint", "Buy a ball, or try it for one game with a video.",
        At(Anchor::Top, -262, -84, 620, 110),
        kLight.Colored(kLilac).Sized(42).Aligned(Align::Left).Wrapped());
  page._sortBalls = MakeDropdown(tab, "SortBalls", At(Anchor::Top, 340, -86, 480, 112));
  page._sortBalls->SetOptions(
      {"All balls", "Owned", "Not owned", "Smallest first", "Largest first"});
  page._sortList = CardList(page, tab, 0);
  // Must follow CardList directly: back() is this tab's fitter only until another list is made.
  page._size = page._listSize.back();
  for (const auto& offer : table.balls) BallCard(*page._sortList, offer);
}

void BuildEffectTab(ShopPage& page, const ShopTable& table) {
  Object& tab = *page._EffectMask;
  Label(tab, "Hint", "Choose what bricks burst into when they break.",
        At(Anchor::Top, 0, -90, 1140, 110), kLight.Colored(kLilac));
  // On a canvas 300 higher than the reference, each cell below gains 100, and on a lower one it
  // shrinks by the same rule. The change is made to this grid alone, so ball cards keep their
  // height of 470.
  page.dataItemList = CardList(page, tab, 3);
  // Its three rows share what a taller screen has to spare.
  page.dataItemList->Require<GridLayout>().cellSize.y +=
      (Canvas::Size().y - Canvas::kReferenceSize.y) / 3;
  for (const auto& offer : table.effects) EffectCard(*page.dataItemList, offer);
}

}  // namespace quindle
