// The interest trip: a road that winds down through twenty landscapes.
#include "play/maps/trip_map.h"

#include <fmt/core.h>

#include "board/map_loaders.h"
#include "engine/assets.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "menus/ui_manager.h"
#include "scene/maps/map_parts.h"
#include "scene/screens.h"
#include "scene/stage.h"

namespace quindle {
namespace {

using namespace theme;

constexpr float kHeaderHeight = 210;
// As in trip/road.svg: the stops are this far apart, and this far to either side in turn.
constexpr float kPitch = 520, kSwing = 200;
// Above the first stop's stretch of the map and below the last one's.
constexpr float kMargin = 90;

Sprite Art(std::string_view name) { return Sprite("trip/" + std::string(name)); }

// Of the stop with this index: -1 for left and 1 for right.
float Side(int index) { return index % 2 == 0 ? -1 : 1; }

// (x, y) from the middle of that stop's stretch, with x toward the stop's own side.
Placement Near(int index, float x, float y, float width, float height) {
  // Stop 1 has its middle at 90 + 1.5 * 520 = 870 below the content's top. There x = 200 means 200
  // to the right, while for stop 0 the same x means 200 to the left, at a depth of 350.
  const float middle = kMargin + (static_cast<float>(index) + 0.5f) * kPitch;
  return At(Anchor::Top, Side(index) * x, y - middle, width, height);
}

// Lays one stop's strip of land. The strips meet without a gap because each but the last runs 2
// past its end: stop 0 ends at 612, and stop 1 begins at 610.
void BuildGround(Object& land, int index, const Table& terrain, bool isLast) {
  const Color color = terrain["ground"].Colour();
  const float top = index == 0 ? -Canvas::kReferenceSize.y : kMargin + index * kPitch;
  // The ends reach on, for when the map is pulled past them.
  const float bottom = kMargin + (index + 1) * kPitch + (isLast ? Canvas::kReferenceSize.y : 2);
  Object& ground = land.AddChild("Ground", TopBand(bottom - top, top));
  ground.Add<Image>(Sprite(), color);
  // The pale shore rises 88 above the ground, and the one in the ground's own colour covers it up
  // to 72, which leaves a light rim 16 high. The extra 4 in height tuck under the seam. The shores
  // lie over the strip above, so the stops must be built from the top down.
  for (const auto& [rise, tint] : {std::pair(88.f, Lerp(color, kWhite, 0.5f)), {72.f, color}}) {
    Object& shore = ground.AddChild("Shore", TopBand(rise + 4, -rise));
    shore.Add<Image>(Art("shore"), tint);
    shore.SetLocalScale({Side(index), 1, 1});
  }

  const Sprite scatter = Art(terrain["scatter"].String());
  // Shifts the scatter by 0, 22 or 44 in turn, so that stops with the same picture do not look
  // alike.
  const float drift = static_cast<float>(index % 3) * 22;
  // The first two numbers are the place as Near takes it, mirrored from stop to stop, and the
  // third is both width and height.
  for (const Vec3 spot :
       {Vec3(540 - drift, 205, 110), Vec3(350 + drift, 170, 84), Vec3(-20 - drift, 20, 84),
        Vec3(-560, 190 - drift, 90), Vec3(730, -20, 130), Vec3(-720, -90 + drift, 120)}) {
    Picture(land, "Scatter", scatter, Near(index, spot.x, spot.y, spot.z, spot.z));
  }
}

// The negative x puts the picture and its name across from the stop, on the side that the node and
// a chest leave free.
void BuildLandmark(Object& sights, int index, const Table& stop) {
  Picture(sights, "Landmark", Art(stop["picture"].String()), Near(index, -365, 40, 380, 380));
  Label(sights, "Place", stop["name"].String(), Near(index, -385, -168, 420, 60),
        kStrong.Sized(44));
}

// Builds the locked and the open look on top of each other in one button and leaves the choice to
// BtnLevelMap. The root has no size of its own and only marks the point around which the parts are
// placed.
BtnLevelMap& BuildNode(Object& content, int index) {
  Object& root = content.AddChild(fmt::format("Stop{}", index + 1), Near(index, kSwing, 0, 0, 0));
  auto& node = root.Add<BtnLevelMap>();
  node.btn = BareButton(root, "OpenLevel", At(0, 0, 230, 230));
  node.btn->showsDisabled = false;
  Object& face = node.btn->object();

  node.lockObj = Picture(face, "Locked", Art("stop_locked"), Fill()).object();
  Icon(*node.lockObj, "lock", 0, 20, 100);
  Object& plate = Pill(*node.lockObj, "Hint", At(0, -92, 190, 66), kWhite);
  Pill(plate, "Inside", Fill(4), kDeep);
  node.lvlUnlockTxt = Label(plate, "Text", "", Fill(14, 0, 14, 0), kLight.Sized(40));

  node.unlockObj = Picture(face, "Open", Art("stop"), Fill()).object();
  // Hangs from the face and not from the open look, so switching that look leaves the number
  // alone. It comes after both pictures so as to lie over them.
  node.lvlTxt = Label(face, "Number", "", At(0, 14, 150, 120), StrongOn(kOrange, 96));
  node.starRed = Sprite("icons/star_red");
  node.starNull = Sprite("icons/star_empty");
  node.groupStars = node.unlockObj->AddChild("Stars");
  // Left to right, which is also their order in starImgs. The middle one sits 22 lower than its
  // neighbours, which makes an arc.
  for (const float side : {-1.f, 0.f, 1.f}) {
    node.starImgs.emplace_back(Picture(*node.groupStars, "Star", node.starNull,
                                       At(side * 80, side == 0 ? -104 : -82, 92, 92)));
  }
  node.newImg = Pill(*node.unlockObj, "New", At(0, -92, 160, 66), kWhite);
  Pill(*node.newImg, "Inside", Fill(4), kCoral);
  Label(*node.newImg, "Text", "NEW", Fill(), StrongOn(kCoral, 40));
  Breathe(*node.newImg, 0.07f);
  return node;
}

// The id is part of the chest's key in the store, so new chests go at the end of the table.
BtnChest& BuildChest(Object& content, int id, const Table& entry, int stops) {
  // The table counts stops from 1 and Near from 0, hence the step down by one. At 480 the chest
  // stands on its stop's own side, further out than the node at 200.
  const int stop = entry["stop"].Int(1, stops);
  Object& root = content.AddChild(fmt::format("Chest{}", id), Near(stop - 1, 480, 10, 0, 0));
  auto& chest = root.Add<BtnChest>();
  chest.IDChest = id;
  // A stop has three stars, so twenty stops allow at most 60. A higher demand could never be met.
  chest.numberStarsRequired = entry["stars"].Int(1, 3 * stops);
  chest.reward = DailyReward::ReadList(entry["rewards"]);

  chest.readyLook = Rays(root, At(0, 10, 400, 400), kWhite);
  chest.button = BareButton(root, "CheckReward", At(0, -10, 230, 250));
  chest.button->showsDisabled = false;
  Object& face = chest.button->object();
  chest.shutLook = Picture(face, "Shut", Art("chest"), At(0, 25, 210, 210)).object();
  chest.starTxt =
      CountPill(*chest.shutLook, "Progress", Sprite("icons/star_red"), At(0, -118, 210, 62));
  chest.openedLook = Picture(face, "Opened", Art("chest_open"), At(0, 25, 210, 210)).object();
  DoneMark(*chest.openedLook, "Done", At(70, -70, 76, 76));
  return chest;
}

// Template for one reward in the trip chest's popup. The icon and the amount are left blank for
// ItemBonusTrip to set.
void BuildRewardCell(Object& cell) {
  cell.Place(At(0, 0, 250, 300));
  Card(cell, "Card", Fill());
  auto& item = cell.Add<ItemBonusTrip>();
  item.icon = Picture(cell, "Icon", {}, At(0, 48, 0, 0));
  // One factor for all rewards, taken from the Gem picture: if that is 200 high, the scale is 0.8.
  // The sprite must be there when the template is built, and its height must not be zero.
  item.icon->object().SetLocalScale(160 / RewardSprite(TypeReward::Gem).Size().y);
  item.numberTxt = Label(cell, "Amount", "", At(0, -82, 220, 80), kHeading);
}

// One popup serves all the chests: BuildTripMap gives it to each of them as popupBonus. So nothing
// about a single chest is fixed here, and the star count and the contents start empty.
PopupBonus& BuildLockedChestPopup(Stage& stage) {
  const PopupParts popup = Popup(stage.menuRoot, "PopupBonus", "Trip Chest", {940, 1220}, kSky);
  auto& bonus = popup.root.Add<PopupBonus>();
  Picture(popup.sheet, "Chest", Art("chest"), At(Anchor::Top, 0, -250, 300, 300));
  bonus.starTxt = CountPill(popup.sheet, "Progress", Sprite("icons/star_red"),
                            At(Anchor::Top, 0, -440, 320, 92));
  Label(popup.sheet, "Note", "Collect red stars on the trip to open it.",
        At(Anchor::Top, 0, -550, 860, 80), kBody.Sized(44));

  bonus.parentItem = Well(popup.sheet, "Contents", At(Anchor::Top, 0, -795, 860, 360));
  auto& row = bonus.parentItem->Add<StackLayout>();
  row.isHorizontal = true;
  row.spacing = {24, 0};
  bonus.prefabItem = Template("ItemBonusTrip", BuildRewardCell);
  // The list is indexed by the reward type's number, so it needs one sprite for each type in the
  // enum's order. Skipping a type would shift all those after it.
  for (std::size_t type = 0; type < kTypeRewardNames.size(); ++type) {
    bonus.spriteRewards.push_back(RewardSprite(static_cast<TypeReward>(type)));
  }
  TextButton(popup.sheet, "CloseBonus", "OK", At(Anchor::Bottom, 0, 125, 400, 150))
      .onClick.Add(&popup.animation, [&animation = popup.animation] { animation.ClosePopup(); });
  return bonus;
}

// Answers the label of the star total.
Text& BuildHeader(PopupAnimation& page) {
  Object& header = page.object().AddChild("Header", TopBand(kHeaderHeight));
  // Reaches past the top and both sides of the screen, so that only the lower edge of the rim is
  // seen.
  Panel(Panel(header, "Slab", Fill(-8, -80, -8, 0), kViolet), "Inside", Fill(8), kDeep);
  RoundButton(header, "ClosePopup", "arrow_left", At(Anchor::Left, 104, 2, 136, 136), kCoral)
      .onClick.Add(&page, [&page] { page.ClosePopup(); });
  Label(header, "Title", "Interest Trip", At(-30, 4, 640, 120), kTitle);
  return CountPill(header, "RedStars", Sprite("icons/star_red"),
                   At(Anchor::Right, -175, 2, 280, 92));
}

MapPositionController& BuildJourney(Object& page, const Table& table, int stops) {
  // The first locked stop comes to rest low in the view, under those that can be played.
  ScrollView& view =
      ScrollView::Create(page, "Journey", Fill(0, kHeaderHeight - 50, 0, 0).Pivoted({0.5f, 0.13f}));
  Object& content = view.Content();
  // The content's height must agree with Near, which measures from its top: twenty stops give 20 *
  // 520 + 180 = 10580.
  content.Place(TopBand(static_cast<float>(stops) * kPitch + 2 * kMargin));
  auto& column = content.Add<MapPositionController>();
  column.endLevel = stops;
  column.scrollRect = view;
  column.contentPanel = content;

  // Separate layers for the whole map, in drawing order: land, then sights, then the stops, which
  // are added to the content itself. With one layer, the next stop's ground would cover the road
  // that leads to it.
  Object& land = content.AddChild("Land", Fill());
  Object& sights = content.AddChild("Sights", Fill());
  // Every stop takes its entry by index, so the table's stops must match the loader's number of
  // levels.
  const std::vector<Table> entries = table["stops"].List(static_cast<std::size_t>(stops));
  for (int index = 0; index < stops; ++index) {
    const Table& stop = entries[index];
    const bool isLast = index == stops - 1;
    BuildGround(land, index, table["terrains"][stop["terrain"].String()], isLast);
    if (!isLast) {
      // Centred half a pitch below the stop, the road spans exactly the way to the next one, so
      // the last stop has none. It is drawn for a stop on the left and mirrored for one on the
      // right.
      Picture(sights, "Road", Art("road"), Near(index, 0, -kPitch / 2, 520, kPitch))
          .object()
          .SetLocalScale({-Side(index), 1, 1});
    }
    BuildLandmark(sights, index, stop);
    // Added in rising order, so a node's place in listNodes is its stop's index.
    column.listNodes.emplace_back(BuildNode(content, index));
  }
  return column;
}

}  // namespace

// The loader's number of levels sets the length of the road and the bounds for the chests, so
// GetMapData must be on the stage before this runs.
void BuildTripMap(Stage& stage) {
  const Table table = Table::Load("tables/trip.json");
  auto& loader = stage.Find<GetMapData>();
  PopupAnimation& page = BarePopup(stage.menuRoot, "InterestMap");
  // The map covers the screen.
  page.object().Find("Shade")->Require<Image>().SetEnabled(false);
  MapPositionController& column = BuildJourney(page.object(), table, loader.TotalLevel());
  // Built after the journey, since the scroll view starts 50 above the header's lower edge and has
  // to pass beneath it.
  column.totalTxt = BuildHeader(page);

  PopupBonus& bonus = BuildLockedChestPopup(stage);
  std::vector<Handle<BtnChest>> chests;
  for (const Table& entry : table["chests"].List()) {
    // The count so far gives the ids 0, 1, 2 in the order of the table.
    const int id = static_cast<int>(chests.size());
    // The chests go into the scrolled content, so they move with the road and lie over the land
    // and the sights.
    chests.emplace_back(BuildChest(column.object(), id, entry, loader.TotalLevel()));
    chests.back()->popupBonus = bonus;
  }

  loader.popupMap = page.object();
  // UIManager and the menu's entry belong to the main menu, so the links wait for the wiring. The
  // entry goes through the loader, which got its popupMap above, and does not open the page
  // itself.
  stage.Wire([&stage, &page, &loader, chests] {
    stage.Find<UIManager>().popupInterestMap = page.object();
    stage.menu.interestTrip->onClick.Add(&loader, [&loader] { loader.OpenNewMapPopup(true); });
    BadgeForChests(*stage.menu.interestTrip, chests);
  });
}

}  // namespace quindle
