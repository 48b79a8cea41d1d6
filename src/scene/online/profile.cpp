/*
 * Builds the player's badge on the menu and the popup it opens, where a name, an avatar and a
 * frame are picked. Both picture lists come from one JSON table. As a cell is made, its picture
 * path is appended to ProfileDataConfig, so cell ids and list entries count up together. The cells
 * report to ProfileInfo, which also holds the preview and the name field.
 */
#include <fmt/core.h>

#include "core/widgets.h"
#include "engine/assets.h"
#include "engine/ui/layout.h"
#include "online/profile_data_config.h"
#include "online/profile_info.h"
#include "scene/online/portrait.h"
#include "scene/screens.h"
#include "scene/stage.h"

namespace quindle {
namespace {

using namespace theme;

// Five cells fill a row: 5 * 180 plus four gaps of 12 and a padding of 24 on both sides make 996,
// just inside the width of 1000. Change one of these numbers and the others have to follow.
constexpr int kColumns = 5;
constexpr float kCell = 180, kGap = 12, kGridWidth = 1000;

// A heading, and under it a well with room for that many cells.
Object& Section(Object& sheet, const std::string& title, float top, std::size_t cells) {
  // Rounded up, so a partly filled last row still gets its full height: 11 cells give 2.2, hence 3
  // rows and a height of 3 * 192 + 32 = 608. Without the cast, whole-number division would drop
  // the rest before ceil sees it.
  const float rows = std::ceil(static_cast<float>(cells) / kColumns);
  const float height = rows * (kCell + kGap) + 32;
  Label(sheet, title + "Title", title, At(Anchor::Top, 0, -top - 34, kGridWidth - 40, 64),
        kHeading.Sized(50).Aligned(Align::Left));
  // The centre lies half a height further down, which pins the upper edge at top + 72 whatever the
  // number of rows.
  Object& grid =
      Well(sheet, title + "Cells", At(Anchor::Top, 0, -top - 72 - height / 2, kGridWidth, height));
  auto& layout = grid.Add<GridLayout>();
  layout.columns = kColumns;
  layout.cellSize = Vec2(kCell);
  layout.spacing = Vec2(kGap);
  layout.padding = Vec2(24);
  grid.Add<ToggleGroup>();
  return grid;
}

// The picture goes between the card and the mark of the chosen cell.
std::pair<Toggle&, Image&> Cell(Object& grid, std::string name, float pictureSize) {
  Object& cell = Card(grid, std::move(name), At(0, 0, kCell, kCell));
  Image& picture = Picture(cell, "Picture", {}, At(0, 4, pictureSize, pictureSize));
  Object& chosen = cell.AddChild("Chosen", Fill(-5));
  chosen.Add<Image>(Sprite("ui/outline"), kGreen);
  Icon(Pill(chosen, "Tick", At(Anchor::BottomRight, -26, 26, 62, 62), kGreen), "check", 0, 0, 44);
  auto& toggle = cell.Add<Toggle>();
  toggle.mark = chosen;
  toggle.showsDisabled = false;
  grid.Require<ToggleGroup>().Add(toggle);
  return {toggle, picture};
}

void AddAvatarCell(Object& grid, int id, ProfileInfo& panel) {
  const auto [toggle, picture] = Cell(grid, fmt::format("Avatar{}", id), 150);
  auto& item = toggle.object().Add<ItemAvatar>();
  item.avatarID = id;
  item.avatarImage = picture;
  // The captured reference leads to the Toggle itself and not to the local binding, so the
  // listener can outlive this call.
  toggle.onValueChanged.Add(&panel, [&panel, &cell = toggle] { panel.TogglePickAvatar(cell); });
}

void AddFrameCell(Object& grid, int id, const Table& entry, ProfileInfo& panel,
                  const Template& bubble) {
  const auto [toggle, picture] = Cell(grid, fmt::format("Frame{}", id), 168);
  Object& cell = toggle.object();
  cell.Add<Tooltip>().bubbleTemplate = bubble;
  auto& item = cell.Add<ItemFrame>();
  item.frameID = id;
  item.frameImage = picture;
  const auto vip = entry.Find("vip");
  // A frame without a vip entry counts as an ordinary one. The level is read just for those, so a
  // VIP row of the table can do without it.
  item.isVip = vip && vip->Bool();
  if (!item.isVip) item.unlockLevel = entry["level"].Int(0, 100'000);

  Object& lock = cell.AddChild("Lock", Fill());
  Icon(lock, "lock", 0, 10, 72);
  Object& tag = Pill(lock, "Tag", At(Anchor::Bottom, 0, 24, item.isVip ? 176 : 120, 50), kDeep);
  item.percent = Label(tag, "Percent", "", Fill(8, 0, 8, 0), kLight.Sized(34));
  item.lockObj = lock;
  toggle.onValueChanged.Add(&panel, [&panel, &cell = toggle] { panel.TogglePickFrame(cell); });
}

void BuildPreview(Object& sheet, ProfileInfo& panel) {
  const Portrait preview = AddPortrait(sheet, At(Anchor::Top, -350, -232, 280, 280));
  panel.avatarImg = preview.avatar;
  panel.frameImg = preview.frame;
  Label(sheet, "NameTitle", "Name", At(Anchor::Top, 160, -160, 630, 64),
        kHeading.Sized(50).Aligned(Align::Left));
  panel.nameInputField = MakeInputField(sheet, "NameField", "Tap to type a name",
                                        At(Anchor::Top, 160, -266, 660, 124));
  panel.nameInputField->characterLimit = 24;
}

PopupAnimation& BuildEditPanel(Stage& stage, ProfileDataConfig& profile) {
  const PopupParts popup = Popup(stage.menuRoot, "ProfilePopup", "Profile", {1080, 1780}, kSky);
  auto& panel = popup.root.Add<ProfileInfo>();
  BuildPreview(popup.sheet, panel);

  const Table table = Table::Load("tables/profile.json");
  const std::vector<Table> avatars = table["avatars"].List(1), frames = table["frames"].List(1);
  // Three rows of avatars end at 372 + 72 + 608 = 1052, right above the Frame section at 1070. A
  // fourth row would run into it, so a longer table is refused.
  if (avatars.size() > 3 * kColumns) table["avatars"].Refuse("the panel has room for 15");
  if (frames.size() > 2 * kColumns) table["frames"].Refuse("the panel has room for 10");

  Object& avatarGrid = Section(popup.sheet, "Avatar", 372, avatars.size());
  for (int id = 0; const Table& entry : avatars) {
    profile.AvatarList.emplace_back("avatars/" + entry.String());
    AddAvatarCell(avatarGrid, id++, panel);
  }
  Object& frameGrid = Section(popup.sheet, "Frame", 1070, frames.size());
  frameGrid.Add<HideFrameMask>();
  const Template bubble = TooltipBubble();
  for (int id = 0; const Table& entry : frames) {
    profile.FrameList.emplace_back("frames/" + entry["picture"].String());
    AddFrameCell(frameGrid, id++, entry, panel, bubble);
  }

  Button& save = TextButton(popup.sheet, "SetData", "Save", At(Anchor::Bottom, 0, 112, 460, 150));
  save.onClick.Add(&panel, &ProfileInfo::SetData);
  save.onClick.Add(&popup.animation, [&animation = popup.animation] { animation.ClosePopup(); });
  return popup.animation;
}

Button& BuildBadge(Object& slot) {
  Button& badge = BareButton(slot, "OpenProfile", Fill());
  Object& plate = Pill(badge.object(), "Plate", At(Anchor::Left, 245, 4, 350, 88), kNight);
  // The plate spans 70 to 420 from the slot's left edge and the portrait reaches to 158, covering
  // the first 88 of it. The inset of 86 starts the name about where the portrait ends.
  AddOwnName(plate, Fill(86, 0, 20, 0), kLight.Sized(42));
  AddOwnPortrait(badge.object(), At(Anchor::Left, 76, 2, 164, 164));
  return badge;
}

}  // namespace

void BuildProfile(Stage& stage) {
  auto& profile = stage.Manager<ProfileDataConfig>("ProfileDataConfig");
  profile.object().SetLoadOrder(LoadOrder::kEarly);
  profile.fallbackFlag = Sprite("online/flag_unknown");
  // The popup is built along with the stage, not on the first click; the click merely calls Open
  // on it.
  BuildBadge(*stage.menu.profileSlot)
      .onClick.Add(&BuildEditPanel(stage, profile), &PopupAnimation::Open);
}

}  // namespace quindle
