/*
 * Builds two popups: the album, with its page of photo cells and a footer, and the photo popup,
 * where one photo is revealed part by part. The builders make the objects and store them in
 * components such as AlbumLoadData, AlbumImageLoad and PhotoPopup, whose methods the buttons call.
 * Cells and photo popup share the same drawing, a print with a stack of layers. Siblings are
 * stacked in the order they are added, so the order of calls decides what covers what. The menu's
 * album button is connected later, through stage.Wire.
 */
#include "menus/album.h"

#include "engine/assets.h"
#include "engine/ui/layout.h"
#include "menus/photo_popup.h"
#include "scene/rewards/pieces.h"
#include "scene/screens.h"
#include "scene/stage.h"
#include "scene/theme/balance.h"

namespace quindle {
namespace {

using namespace theme;

// A print before it is scaled, and the 3:4 picture on it.
constexpr Vec2 kPrintSize{464, 640};
// 414 by 552 is 138 times 3 by 4. Raised by 22, the picture ends 66 above the print's lower edge,
// and the title plate overlaps it there by 34.
const Placement kPictureOnPrint = At(0, 22, 414, 552);

Image& Layer(Object& print, std::string name) {
  return Picture(print, std::move(name), Sprite(), kPictureOnPrint);
}

Object& Print(Object& parent, std::string name) {
  Object& print = parent.AddChild(std::move(name), At(0, 0, kPrintSize.x, kPrintSize.y));
  print.Add<Image>(Sprite("album/print"));
  return print;
}

PhotoTitle TitlePlate(Object& print) {
  Image& plate = Picture(print, "Title", Sprite("album/plate"), At(0, -262, 400, 84));
  return {plate, Label(plate.object(), "Name", "", Fill(50, 0, 50, 10), kStrong.Sized(46))};
}

// Slot 0 is the background and the parts start at 1, so `layers` holds kPhotoParts + 1 pictures.
// They share one rectangle, so a part lines up without a position of its own. The title is added
// last, to lie over them.
PhotoControl& Drawing(Object& parent, std::string name) {
  Object& print = Print(parent, std::move(name));
  auto& photo = print.Add<PhotoControl>();
  photo.layers[0] = Layer(print, "Background");
  for (int part = 1; part <= kPhotoParts; ++part) {
    photo.layers[part] = Layer(print, "Part" + std::to_string(part));
  }
  photo.spriteTitle = TitlePlate(print);
  return photo;
}

// The closed padlock and the open one are built on the same spot, (0, 50), and the cell gets a
// handle to each, to show one or the other. The rays go in before the open padlock, to stay behind
// it.
void BuildLock(AlbumImageLoad& cell, Object& print) {
  Object& lock = print.AddChild("Lock", At(0, 30, 0, 0));
  cell.lockObj = lock;
  cell.lockIcon = Icon(lock, "lock", 0, 50, 170).object();
  Object& open = lock.AddChild("Open", At(0, 50, 0, 0));
  Rays(open, At(0, 0, 380, 380));
  Breathe(Picture(open, "Padlock", Sprite("album/lock_open"), At(0, 0, 190, 190)).object(), 0.06f);
  cell.unlockIcon = open;
  Object& need = Pill(lock, "Requirement", At(0, -110, 236, 84), kViolet);
  Icon(need, "star", -68, 2, 68);
  cell.numberStarTxt = Label(need, "Stars", "", Fill(88, 0, 20, 0), kStrong);
}

AlbumImageLoad& Cell(Object& grid) {
  Button& button = BareButton(grid, "ChoosePhoto", {});
  auto& cell = button.object().Add<AlbumImageLoad>();
  button.onClick.Add(&cell, &AlbumImageLoad::ChoosePhoto);

  cell.photo = Drawing(button.object(), "Photo");
  cell.photo->isSmall = true;
  Object& print = cell.photo->object();
  cell.opacityImg = print.AddChild("Veil", kPictureOnPrint).Add<Image>(Sprite(), kDeep);
  // The veil was added after the title and would dim the plate where it overlaps the picture. The
  // percentage and the lock are added after this move, so they still end up on top.
  cell.photo->spriteTitle.plate->object().SetAsLastSibling();
  cell.percentTxt = Label(print, "Percent", "", At(0, 22, 380, 160), kTitle.Sized(120));
  BuildLock(cell, print);
  return cell;
}

// Makes as many cells as `album.album` has handles. Sizes in here are before the scale: 920 by
// 1336 becomes about 1086 by 1576 on the sheet.
AlbumGridResize& BuildPage(Object& sheet, AlbumLoadData& album) {
  Object& page = sheet.AddChild("Grid", At(0, 16, 920, 1336));
  page.SetLocalScale(1.18f);
  auto& grid = page.Add<GridLayout>();
  grid.columns = 2;
  // The negative spacing lets the rows overlap by 16.
  grid.spacing = {22, -16};
  grid.padding = {0, 40};
  auto& resize = page.Add<AlbumGridResize>();
  resize.gridGroup = grid;
  for (Handle<AlbumImageLoad>& cell : album.album) {
    cell = Cell(page);
    resize.Photos.emplace_back(cell->photo->object());
  }
  return resize;
}

void BuildFooter(Object& sheet, AlbumLoadData& album) {
  const auto at = [](float x, float width, float height) {
    return At(Anchor::Bottom, x, 110, width, height);
  };
  album.totalStars = AmountPill(sheet, "TotalStars", TypeReward::Star, at(-340, 260, 88));
  album.backBtn = RoundButton(sheet, "BackPage", "arrow_left", at(60, 136, 136));
  album.page = Label(sheet, "Page", "", at(240, 200, 100), kHeading.Sized(72));
  album.nextBtn = RoundButton(sheet, "NextPage", "arrow_right", at(420, 136, 136));
  album.backBtn->onClick.Add(&album, &AlbumLoadData::BackPage);
  album.nextBtn->onClick.Add(&album, &AlbumLoadData::NextPage);
}

// The icon and number take the same places as the camera and "Start" under `noReward`, so the card
// is meant to show one pair at a time.
PartProcess& PartCard(Object& panel, float x) {
  Object& card = Card(panel, "Part", At(Anchor::Bottom, x, 400, 204, 220));
  auto& part = card.Add<PartProcess>();
  part.image = card.Require<Image>();
  part.completeColor = kGold;
  const Placement iconPlace = At(0, 38, 112, 112), textPlace = At(0, -54, 180, 64);
  part.icon = Picture(card, "Icon", Sprite(), iconPlace);
  part.number = Label(card, "Number", "", textPlace, kHeading.Sized(52));
  part.noReward = card.AddChild("NoReward", Fill());
  Picture(*part.noReward, "Camera", Sprite("album/camera"), iconPlace);
  Label(*part.noReward, "Start", "Start", textPlace, kHeading.Sized(46));
  part.doneMark = DoneMark(card, "Done", At(Anchor::TopRight, -16, -12, 68, 68));
  return part;
}

void BuildUnlockPanel(Object& sheet, PhotoPopup& popup) {
  Object& panel = sheet.AddChild("UnlockPanel", Fill());
  popup.unlockPanel = panel;
  for (int i = 0; i < kPhotoParts; ++i) {
    // Subtracting 1.5 centres a row of four: x is -339, -113, 113 and 339. Cards 204 wide then
    // leave gaps of 22, and the row ends at 441 on either side, in line with the price and the
    // button below it.
    popup.partProcess[i] = PartCard(panel, (static_cast<float>(i) - 1.5f) * 226);
  }
  Object& price = Well(panel, "Price", At(Anchor::Bottom, -231, 130, 420, 130));
  popup.unlockIconImg = Picture(price, "Coin", Sprite(), At(Anchor::Left, 72, 0, 96, 96));
  popup.totalCoinTxt = Label(price, "Coins", "", Fill(130, 0, 24, 0), kHeading);
  popup.totalCoinTxt->isRich = true;
  popup.unlockBtn = TextButton(panel, "Unlock", "Reveal", At(Anchor::Bottom, 226, 126, 430, 150));
  popup.unlockBtn->onClick.Add(&popup, &PhotoPopup::Unlock);
}

// Shows the photo as one image instead of layers. At 2.04 the print is about 947 by 1306, which
// still fits the sheet's width of 1040.
void BuildFullView(Object& sheet, PhotoPopup& popup) {
  Object& view = sheet.AddChild("FullView", Fill());
  popup.fullView = view;
  Object& print = Print(view, "FullPrint");
  print.SetAnchoredPosition({0, 100});
  print.SetLocalScale(2.04f);
  popup.fullImagePanel = Layer(print, "FullImage");
  popup.fullTitle = TitlePlate(print);
  DoneMark(view, "Done", At(Anchor::Bottom, -290, 170, 110, 110));
  Label(view, "Complete", "Photo complete!", At(Anchor::Bottom, 70, 174, 580, 100),
        kHeading.Sized(68));
}

PhotoPopup& BuildPhotoPopup(Stage& stage) {
  const PopupParts parts = Popup(stage.menuRoot, "PhotoPopup", "", {1040, 1740}, kSky);
  auto& popup = parts.root.Add<PhotoPopup>();
  popup.heading = parts.title;
  parts.animation.action.Add(&popup, &PhotoPopup::ReturnToAlbum);

  // The 530 left free below clears the part cards, which are centred 400 up and 220 high and so
  // reach 510.
  Object& easel = parts.sheet.AddChild("Easel", Fill(0, 110, 0, 530));
  easel.SetLocalScale(1.25f);
  popup.photoControl = Drawing(easel, "MainPhoto");
  BuildUnlockPanel(parts.sheet, popup);
  BuildFullView(parts.sheet, popup);
  return popup;
}

}  // namespace

void BuildAlbum(Stage& stage) {
  const PopupParts popup = Popup(stage.menuRoot, "AlbumPopup", "Photo Album", {1060, 1740});
  auto& album = popup.root.Add<AlbumLoadData>();
  album.albumPopup = popup.animation;
  album.photos = PhotoData::ReadAll(Table::Load("tables/album.json")["photos"]);
  // The index is cast to TypeReward, so kTypeRewardNames has to follow the order of the enum.
  for (std::size_t i = 0; i < kTypeRewardNames.size(); ++i) {
    const auto type = static_cast<TypeReward>(i);
    album.rewardIcon.push_back({type, RewardSprite(type)});
  }

  AlbumGridResize& resize = BuildPage(popup.sheet, album);
  BuildFooter(popup.sheet, album);
  album.photoPopup = BuildPhotoPopup(stage);
  // The grid needs the large photo as well, so this waits until the photo popup is built.
  resize.mainPhoto = album.photoPopup->photoControl->object();

  // The menu button is looked up when the wiring runs, not now. `album` is a reference, so the
  // lambdas refer to the component itself, which outlives this function.
  stage.Wire([&stage, &album] {
    stage.menu.album->onClick.Add(&album, [&album] { album.albumPopup->Open(); });
    BadgeWhile(*stage.menu.album, "NewPhoto", [&album] { return album.HasNewPhoto(); });
  });
}

}  // namespace quindle
