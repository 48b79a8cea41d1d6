/*
 * Assembles the play screen and holds the small parts its other pieces share, such as captioned
 * buttons and price tags. BuildPlayScreen adds PlayUI to the play root, gives it the two display
 * panels, then lets the builders fill those panels and PlayUI's handles. The order of the calls is
 * also the order of drawing, later children being in front, so moving one changes what covers
 * what.
 */
#include "scene/play/play_screen.h"

#include "engine/render/camera.h"
#include "scene/screens.h"

namespace quindle {
namespace play_screen {

using namespace theme;

Sprite Art(std::string_view name) { return Sprite("play/" + std::string(name)); }

Image& ArtPicture(Object& parent, std::string_view name, const Placement& placement) {
  return Picture(parent, "Icon", Art(name), placement);
}

Button& ArtButton(Object& parent, std::string name, std::string_view art,
                  const Placement& placement, Color color) {
  Button& button = BlankButton(parent, std::move(name), placement, color);
  ArtPicture(Face(button), art, Fill(11));
  return button;
}

// Sizes come from the button's face. On one of 400 by 150 the icon is 100, since 108 is cut to
// that, the margin is 36, and the words run from 146 to 364 in size 68.
Captioned Caption(const Button& button, Sprite icon, std::string caption, Color color) {
  Object& face = Face(button);
  const float size = std::min(face.Size().y * 0.72f, 100.f);
  const float margin = face.Size().x * 0.09f;
  return {Picture(face, "Icon", icon, At(Anchor::Left, margin + size / 2, 0, size, size)),
          Label(face, "Label", std::move(caption), Fill(margin + size + 10, 0, margin, 0),
                StrongOn(color, size * 0.68f))};
}

Button& RubyVideoButton(Object& parent, std::string name, const Placement& placement) {
  Button& button = BlankButton(parent, std::move(name), placement, kOrange);
  Object& face = Face(button);
  // For a face 100 high this is 72: the icons are centred at -90 and 90, the words lie between -50
  // and 50. The row is 3.5 times this size, so such a face has to be at least 252 wide.
  const float size = face.Size().y * 0.72f;
  Icon(face, "video", -size * 1.25f, 0, size);
  Label(face, "Label", "+" + std::to_string(PlayUI::kVideoRubies), At(0, 0, size * 1.4f, size),
        StrongOn(kOrange, size * 0.72f));
  Icon(face, "ruby", size * 1.25f, 0, size);
  return button;
}

Object& Tag(Object& tile, std::string name) {
  Object& tag = Pill(tile, std::move(name), At(Anchor::Bottom, 0, 16, 160, 58), kLilac);
  Pill(tag, "Inside", Fill(3), kNight);
  return tag;
}

Text& TagText(Object& tag, std::string name, std::string text) {
  return Label(tag, std::move(name), std::move(text), Fill(12, 0, 12, 0), kStrong.Sized(38));
}

// The icon is a child of the text and hangs out to its left, into the inset of 54. Turning the
// text's object off therefore takes the icon with it.
Text& TagPrice(Object& tag, std::string price, Sprite icon) {
  Text& text = Label(tag, "Price", std::move(price), Fill(54, 0, 14, 0), kStrong.Sized(38));
  Picture(text.object(), "Icon", icon, At(Anchor::Left, -21, 0, 40, 40));
  return text;
}

}  // namespace play_screen

namespace {

Object& UnseenCover(Object& parent, std::string name) {
  Object& cover = parent.AddChild(std::move(name), Fill());
  // Wholly clear, so it covers the parent without being seen.
  cover.Add<Image>(Sprite(), Color::Clear());
  cover.SetActive(false);
  return cover;
}

}  // namespace

void BuildPlayScreen(Stage& stage) {
  using namespace play_screen;
  Object& root = stage.playRoot;
  auto& ui = root.Add<PlayUI>();
  ui._cameraMain = stage.Find<Camera>();

  // The first child holds both displays, so that an item flying in is drawn over them.
  Object& displays = root.AddChild("Hud", Fill());
  ui._mainPanel = displays.AddChild("MainPanel", Fill());
  ui._gravityPanel = displays.AddChild("GravityPanel", Fill());
  ui._gravityPanel->SetActive(false);
  BuildHeaders(ui);
  BuildFooters(stage, ui);
  // Made after the displays and before the preview, hints and popups: it covers the first and
  // leaves the others in front.
  ui.disableMouseInputPanel = UnseenCover(root, "InputBlocker");

  BuildPreview(stage, ui);
  BuildHints(ui);
  BuildFinishPanel(stage, ui);
  BuildRevivePopup(ui);
  BuildUnlockPopups(ui);
  BuildDescription(stage, ui);
  ui._adCover = UnseenCover(root, "AdCover");
  ui._adCover->SetTag(kPopupTag);
  // In front of whatever other screens add to the play root.
  stage.Wire([&ui] { ui._adCover->SetAsLastSibling(); });
}

}  // namespace quindle
