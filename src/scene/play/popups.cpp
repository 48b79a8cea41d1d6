// The revive offer, the two announcements of a new map, and the guide to the bricks.
#include "board/board.h"
#include "engine/assets.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "scene/play/play_screen.h"
#include "scene/theme/balance.h"

namespace quindle::play_screen {
namespace {

using namespace theme;

// The cross and the back key both do this, in place of just closing.
template <class Function>
void CloseWith(const PopupParts& popup, PlayUI& ui, Function close) {
  // Clearing comes first, so that a listener already on the cross does not run beside the new one.
  popup.close.onClick.Clear();
  popup.close.onClick.Add(&ui, close);
  popup.root.Require<PopupBack>().action.Add(&ui, close);
}

// What differs between the two announcements. The operation serves as the name of the button's
// object, while go is the PlayUI method that the button calls.
struct Announcement {
  std::string name, title, art, words, operation;
  void (PlayUI::*go)();
};

// Builds one announcement and answers its animation, which the caller keeps in PlayUI. The cross
// stays as Popup made it, since CloseWith is not called here: turning the news down just closes
// it.
PopupAnimation& Announce(PlayUI& ui, const Announcement& news) {
  const PopupParts popup = Popup(ui.object(), news.name, news.title, {960, 1080}, kOrange);
  Rays(popup.sheet, At(0, 190, 640, 640));
  ArtPicture(popup.sheet, news.art, At(0, 190, 520, 440));
  Label(popup.sheet, "Words", news.words, At(0, -165, 820, 190), kBody.Sized(52));
  TextButton(popup.sheet, news.operation, "Let's go!", At(Anchor::Bottom, 0, 140, 520, 170))
      .onClick.Add(&ui, news.go);
  return popup.animation;
}

// An entry shows either a brick, picked by its code, or a picture named in the table. The words to
// the right are the same for both.
void AddGuideRow(Object& list, float top, const Table& entry, const GenFollowData& board) {
  Object& row = Card(list, "Entry", TopBand(190, top));
  Object& frame = Well(row, "Frame", At(Anchor::Left, 102, 4, 150, 150), kDeep);
  if (const auto code = entry.Find("code")) {
    // The code is read with 1 and the number of the board's bricks as its bounds, because it goes
    // straight into the template lookup.
    const int last = static_cast<int>(board._bricks.size());
    const BaseBrick& brick = *board.TemplateOf(code->Int(1, last)).Get<BaseBrick>();
    Image& picture = Picture(frame, "Brick", brick.picture, At(0, -4, 108, 108));
    // A shaded picture takes its tint from the brick's own colour, so that the guide shows it as a
    // coloured brick. Other pictures keep the colours they are drawn in.
    if (brick.picture && brick.picture.Data().isShaded) picture.color = brick.CoupleColor.ColorTo;
  } else {
    Picture(frame, "Item", Sprite(entry["picture"].String()), At(0, -4, 116, 116));
  }
  Label(row, "Name", entry["name"].String(), Fill(204, 14, 24, 120),
        kHeading.Sized(46).Aligned(Align::Left));
  Label(row, "Text", entry["text"].String(), Fill(204, 68, 24, 22),
        kBody.Sized(36).Aligned(Align::Left));
}

// Stacks the sections downwards, with top as the running depth. A heading 90 high takes 100 and a
// row 190 high takes 204, so a section of three entries takes 100 + 3 * 204 = 712.
void FillGuide(Object& list, const GenFollowData& board) {
  float top = 0;
  for (const auto& [heading, entries] : Table::Load("tables/guide.json").Members()) {
    Label(list, "Heading", heading, TopBand(90, top), kHeading.Colored(kFadedInk));
    top += 100;
    for (const Table& entry : entries.List(1)) {
      AddGuideRow(list, top, entry, board);
      top += 204;
    }
  }
  // The height is known only after the last row. The list needs it to scroll over everything; the
  // width stays as it was.
  list.SetSize({list.Size().x, top});
}

}  // namespace

void BuildRevivePopup(PlayUI& ui) {
  const PopupParts popup = Popup(ui.object(), "RevivePopup", "Keep going?", {960, 1130});
  ui._revive = popup.animation;
  // The cross, the back key and the "Give up" button all end in OpenLose, so each way of turning
  // down the offer leads to the same place.
  CloseWith(popup, ui, &PlayUI::OpenLose);
  BalancePill(popup.root, "Rubies", TypeReward::Gem, At(0, -740, 300, 88));
  Object& sheet = popup.sheet;
  ArtPicture(sheet, "revive", At(0, 255, 640, 380));
  Label(sheet, "Words", "Clear the three nearest rows of bricks and play on.", At(0, -20, 800, 140),
        kBody.Sized(52));
  ui._textWatchAdsToRevive = Label(sheet, "WatchToRevive", "Watch a video to revive",
                                   At(0, -130, 800, 56), kNote.Sized(42));

  Button& revive = BlankButton(sheet, "Revive", At(0, -265, 700, 180), kGreen);
  revive.onClick.Add(&ui, &PlayUI::Revive);
  Object& face = Face(revive);
  const TextStyle style = StrongOn(kGreen, 72);
  // One row, which stays centred whichever of its parts are shown.
  auto& row = face.AddChild("Row", Fill()).Add<StackLayout>();
  row.isHorizontal = true;
  row.spacing = {14, 0};
  // One picture serves both ways to pay. It starts with the gem, and ui keeps both sprites at hand
  // for a change.
  ui._reviveGem = RewardSprite(TypeReward::Gem);
  ui._reviveVideo = Sprite("icons/video");
  ui._textRemove = Label(row.object(), "Remove", "Revive", At(0, 0, 280, 110), style);
  ui._imgRePlay = Picture(row.object(), "Currency", ui._reviveGem, At(0, 0, 96, 96));
  // Both prices start empty, and ui holds their labels to fill them in.
  ui._textGem = Label(row.object(), "Price", "", At(0, 0, 170, 110), style);
  ui._textGemCenter = Label(row.object(), "NextPrice", "", At(0, 0, 190, 110), style);

  TextButton(sheet, "OpenLose", "Give up", At(0, -445, 420, 120), kCoral)
      .onClick.Add(&ui, &PlayUI::OpenLose);
}

void BuildUnlockPopups(PlayUI& ui) {
  ui.popupUnlockInteresttrip =
      Announce(ui, {"UnlockInterestTrip", "New trip!", "unlock_trip",
                    "A new stop on the Interest Trip is open. Collect its red stars!",
                    "OpenInteresttrip", &PlayUI::OpenInteresttrip});
  ui.popupUnlockRescueMode =
      Announce(ui, {"UnlockRescue", "New rescue!", "unlock_rescue",
                    "Somebody needs your help. Break through to the key and set them free!",
                    "OpenRescueMode", &PlayUI::OpenRescueMode});
}

void BuildDescription(Stage& stage, PlayUI& ui) {
  const PopupParts popup = Popup(ui.object(), "Description", "Guide", {1040, 1560}, kSky);
  ui._description = popup.animation;
  // OpenDescription takes an argument, so it needs a lambda here, where OpenLose could be passed
  // as it is.
  CloseWith(popup, ui, [&ui] { ui.OpenDescription(false); });
  Object& list = ScrollView::Create(popup.sheet, "Scroll", Fill(40, 100, 40, 30)).Content();
  // The rows need the board's brick templates. Looking those up inside the wired callback means
  // that this builder does not need GenFollowData on the stage yet.
  stage.Wire([&stage, &list] { FillGuide(list, stage.Find<GenFollowData>()); });
}

}  // namespace quindle::play_screen
