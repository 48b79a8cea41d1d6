/*
 * Builds the pieces of the game's look by stacking child objects that carry images, texts and
 * controls. Surface draws one sprite in one colour, and Decoration stops it from taking the
 * pointer. Rectangular buttons get their look from DressAsButton, and their content goes into the
 * object that Face answers. Popup is put together from BarePopup, FramedSheet, Ribbon and
 * RoundButton. Several sizes are worked out from the object just placed, so the placement has to
 * come first.
 */
#include "scene/theme/theme.h"

#include <algorithm>

#include "engine/animator.h"
#include "engine/localization.h"

namespace quindle::theme {
namespace {

Object& Surface(Object& parent, std::string name, const Placement& placement,
                std::string_view sprite, Color color) {
  Object& object = parent.AddChild(std::move(name), placement);
  object.Add<Image>(Sprite(sprite), color);
  return object;
}

// Needs an Image on the object already. It answers the same object, so that it can wrap the call
// that makes the surface.
Object& Decoration(Object& surface) {
  surface.Require<Image>().takesPointer = false;
  return surface;
}

// Small buttons get smaller corners and a thinner lip.
float ButtonScale(const Object& button) { return std::min(button.Size().y / 150, 1.f); }

// Call this before the object gets any other child, because Face takes child 0. From 150 high
// upwards the scale is 1. At 75 high it is 0.5, and the face's insets shrink from 14, 4, 14 and 20
// to 7, 2, 7 and 10.
void DressAsButton(Object& object, Color color) {
  const float scale = ButtonScale(object);
  object.Add<Image>(Sprite("ui/button"), color).borderScale = scale;
  object.AddChild("Face", Fill(14 * scale, 4 * scale, 14 * scale, 20 * scale));
}

TextStyle LabelStyle(const Object& face, Color color) {
  // Half the face's height, within limits: a face 100 high gives 50, one 60 high gives 36 and one
  // 200 high gives 72.
  return StrongOn(color, std::clamp(face.Size().y * 0.5f, 36.f, 72.f));
}

}  // namespace

TextStyle StrongOn(Color background, float size) {
  TextStyle style = kStrong.Sized(size);
  // Multiplying the colour by itself and by a grey darkens it but keeps its hue recognisable: a
  // channel of 0.5 becomes 0.13. The alpha is then set to 1, so the edge is opaque even on a
  // translucent background.
  style.outlineColor = (background * background * Color::Grey(0.52f)).WithAlpha(1);
  return style;
}

Image& Picture(Object& parent, std::string name, Sprite sprite, const Placement& placement) {
  auto& image = parent.AddChild(std::move(name), placement).Add<Image>(sprite);
  image.preserveAspect = true;
  image.takesPointer = false;
  return image;
}

Image& Icon(Object& parent, std::string_view icon, float x, float y, float size) {
  return Picture(parent, "Icon", Sprite("icons/" + std::string(icon)), At(x, y, size, size));
}

Sprite RewardSprite(TypeReward type) {
  // The value of the TypeReward is the index, so a new reward needs its icon at the same position.
  // A value past the end makes at() throw.
  constexpr std::array<const char*, kTypeRewardNames.size()> kIcons{
      "ruby", "item_block", "item_ray", "item_add_ball", "item_quake",      "item_remove_line",
      "vip",  "bcoin",      "ycoin",    "item_rocket",   "item_laser_bomb", "item_cross_bomb",
      "star"};
  return Sprite(std::string("icons/") + kIcons.at(static_cast<std::size_t>(type)));
}

Text& Label(Object& parent, std::string name, std::string text, const Placement& placement,
            const TextStyle& style) {
  return parent.AddChild(std::move(name), placement).Add<Text>(std::move(text), style);
}

Text& LocalizedLabel(Object& parent, std::string name, std::string key, const Placement& placement,
                     const TextStyle& style) {
  Text& text = Label(parent, std::move(name), "", placement, style);
  text.object().Add<LocalizedText>().key = std::move(key);
  return text;
}

Object& Rays(Object& parent, const Placement& placement, Color color) {
  Object& rays = Decoration(Surface(parent, "Rays", placement, "fx/rays", color.WithAlpha(0.55f)));
  auto& turning = rays.Add<Animator>();
  turning.clock = Clock::Real;
  // A turn of -360 looks the same as 0, so t = 1 meets t = 0 without a jump. The animator sits on
  // the object that the lambda refers to.
  turning.AddState(
      "Turn", 24, [&rays](float t) { rays.SetLocalRotation(-360 * t); }, true);
  turning.Play("Turn");
  return rays;
}

Object& Badge(Object& parent, std::string name) {
  // The dot is inset by 5, which leaves a white rim around 44 units of coral. The layers are
  // decorations, so a tap on the badge is left to the control under it.
  Object& badge = Decoration(Surface(parent, std::move(name),
                                     At(Anchor::TopRight, -14, -12, 54, 54), "ui/circle", kWhite));
  Object& dot = Decoration(Surface(badge, "Dot", Fill(5), "ui/circle", kCoral));
  Decoration(Surface(dot, "Shine", At(-7, 8, 13, 13), "ui/circle", kWhite.WithAlpha(0.7f)));
  return badge;
}

Object& Panel(Object& parent, std::string name, const Placement& placement, Color color) {
  return Surface(parent, std::move(name), placement, "ui/panel", color);
}

Object& Card(Object& parent, std::string name, const Placement& placement, Color color) {
  return Surface(parent, std::move(name), placement, "ui/card", color);
}

Object& Well(Object& parent, std::string name, const Placement& placement, Color color) {
  return Surface(parent, std::move(name), placement, "ui/well", color);
}

Object& Pill(Object& parent, std::string name, const Placement& placement, Color color) {
  return Surface(parent, std::move(name), placement, "ui/pill", color);
}

Object& Ribbon(Object& parent, std::string name, std::string title, const Placement& placement,
               Color color) {
  Object& ribbon = Surface(parent, std::move(name), placement, "ui/ribbon", color);
  // The uneven insets keep the title above the folds: on a ribbon 190 high, 10 and 50 leave 130
  // for the text.
  Label(ribbon, "Title", std::move(title), Fill(100, 10, 100, 50), StrongOn(color, 76));
  return ribbon;
}

Object& Backdrop(Object& parent) {
  return Surface(parent, "Backdrop", Fill(), "ui/backdrop", kWhite);
}

Object& Shade(Object& parent, std::string name) {
  Object& shade = parent.AddChild(std::move(name), Fill());
  // With no sprite, this is a plain tint. It is not made a Decoration, so it keeps taps from what
  // lies behind it.
  shade.Add<Image>(Sprite(), Color::Hex(0x090826).WithAlpha(0.78f));
  return shade;
}

Image& ProgressBar(Object& parent, std::string name, const Placement& placement, Color fill,
                   Color track) {
  Object& bar = Decoration(Pill(parent, std::move(name), placement, track));
  // The pivot is at the left end, so a change of the x scale moves only the right end: 0.25 fills
  // a quarter of the track. The bar starts empty.
  Object& filled = Decoration(Surface(bar, "Fill", Fill(6).Pivoted(Anchor::Left), "ui/bar", fill));
  filled.SetLocalScale({0, 1, 1});
  return filled.Require<Image>();
}

Button& BlankButton(Object& parent, std::string name, const Placement& placement, Color color) {
  Object& object = parent.AddChild(std::move(name), placement);
  DressAsButton(object, color);
  return object.Add<Button>();
}

// Goes by position and not by name. A BareButton has no face of its own, so this would answer
// whatever child it was given first.
Object& Face(const Component& button) { return button.object().Child(0); }

Button& TextButton(Object& parent, std::string name, std::string label, const Placement& placement,
                   Color color) {
  Button& button = BlankButton(parent, std::move(name), placement, color);
  Label(Face(button), "Label", std::move(label), Fill(12, 0, 12, 0),
        LabelStyle(Face(button), color));
  return button;
}

Button& IconButton(Object& parent, std::string name, std::string_view icon,
                   const Placement& placement, Color color) {
  Button& button = BlankButton(parent, std::move(name), placement, color);
  const Vec2 room = Face(button).Size();
  // The shorter side decides, so that the icon fits both ways: a face of 122 x 126 gets an icon of
  // about 90.
  Icon(Face(button), icon, 0, 0, std::min(room.x, room.y) * 0.74f);
  return button;
}

Button& RoundButton(Object& parent, std::string name, std::string_view icon,
                    const Placement& placement, Color color) {
  Object& object = Surface(parent, std::move(name), placement, "ui/round_button", color);
  const float size = object.Size().y;
  // This button skips DressAsButton, so it makes its own first child for Face to find. At 128 high
  // the face is about 102 across and the icon about 74.
  Icon(object.AddChild("Face", At(0, size * 0.03f, size * 0.8f, size * 0.8f)), icon, 0, 0,
       size * 0.58f);
  return object.Add<Button>();
}

Button& IconTextButton(Object& parent, std::string name, std::string_view icon, std::string label,
                       const Placement& placement, Color color) {
  constexpr float kGap = 14, kMargin = 14;
  Button& button = BlankButton(parent, std::move(name), placement, color);
  Object& face = Face(button);
  const TextStyle style = LabelStyle(face, color);
  const float iconSize = std::min(face.Size().y * 0.7f, 104.f);
  // The pair is centred on a guess at the label's width, so that building a screen measures no
  // text.
  const float guess =
      static_cast<float>(std::max<std::size_t>(label.size(), 3)) * style.size * 0.6f;
  // A long label is held to what the icon, the gap and both margins leave. The guess counts bytes,
  // and takes at least three, so a very short label still gets some room.
  const float labelWidth = std::min(guess, face.Size().x - iconSize - kGap - 2 * kMargin);
  // Each part is shifted by half of what the other one takes up. With an icon of 88, a label of
  // 152 and the gap of 14, the icon's centre is at -83 and the label's at 51, so the pair reaches
  // from -127 to 127.
  Icon(face, icon, -(labelWidth + kGap) / 2, 0, iconSize);
  Label(face, "Label", std::move(label), At((iconSize + kGap) / 2, 0, labelWidth, face.Size().y),
        style);
  return button;
}

Button& BareButton(Object& parent, std::string name, const Placement& placement) {
  Object& object = parent.AddChild(std::move(name), placement);
  // The clear image draws nothing, but gives the pointer a rectangle to hit.
  object.Add<Image>(Sprite(), Color::Clear());
  return object.Add<Button>();
}

Toggle& Tab(Object& parent, std::string name, std::string label, const Placement& placement) {
  Object& object = parent.AddChild(std::move(name), placement);
  DressAsButton(object, kViolet);
  auto& toggle = object.Add<Toggle>();
  // The label is copied here, because the gold look below needs it too.
  Label(Face(toggle), "Label", label, Fill(), LabelStyle(Face(toggle), kViolet));
  // A second complete button look that covers the first. It is added after the violet face, which
  // therefore stays child 0 of the tab.
  Object& on = object.AddChild("On", Fill());
  DressAsButton(on, kGold);
  Label(on.Child(0), "Label", std::move(label), Fill(), LabelStyle(on.Child(0), kGold));
  toggle.mark = on;
  return toggle;
}

Slider& MakeSlider(Object& parent, std::string name, const Placement& placement) {
  Object& object = parent.AddChild(std::move(name), placement);
  object.Add<Image>(Sprite(), Color::Clear());
  const float knob = object.Size().y;
  Pill(object, "Groove", Fill(knob * 0.3f, knob * 0.33f, knob * 0.3f, knob * 0.33f), kNight);
  // The track is shorter by half a knob at either end, so the knob can be centred on both ends and
  // stay inside the slider. A slider of 600 x 80 has a track 520 long.
  Object& track = object.AddChild("Track", Fill(knob / 2, 0, knob / 2, 0));
  auto& slider = object.Add<Slider>();
  slider.knob = Surface(track, "Knob", At(0, 0, knob, knob), "ui/round_button", kGold);
  return slider;
}

Dropdown& MakeDropdown(Object& parent, std::string name, const Placement& placement) {
  Object& object = parent.AddChild(std::move(name), placement);
  DressAsButton(object, kViolet);
  auto& dropdown = object.Add<Dropdown>();
  Object& face = Face(dropdown);
  // The wider inset of 70 keeps the caption clear of the arrow.
  dropdown.caption = Label(face, "Label", "", Fill(16, 0, 70, 0), LabelStyle(face, kViolet));
  Picture(face, "Arrow", Sprite("icons/arrow_down"), At(Anchor::Right, -40, 0, 52, 52));
  // Neither this builder nor the row's captures anything, so both can run long after this function
  // has returned.
  dropdown.listTemplate = Template("DropdownPanel", [](Object& panel) {
    panel.Add<Image>(Sprite("ui/panel"), kViolet);
    Panel(panel, "Paper", Fill(8), kPaper);
  });
  dropdown.rowTemplate = Template("DropdownRow", [](Object& row) {
    row.Place(At(0, 0, 300, 100));
    row.Add<Image>(Sprite(), Color::Clear());
    row.Add<Button>();
    Label(row, "Label", "", Fill(16, 0, 16, 0), kHeading.Sized(46));
  });
  return dropdown;
}

InputField& MakeInputField(Object& parent, std::string name, std::string hint,
                           const Placement& placement) {
  Object& object = Well(parent, std::move(name), placement, kWhite);
  // The negative inset puts the outline 4 units outside the well.
  Decoration(Surface(object, "Edge", Fill(-4), "ui/outline", kLilac));
  auto& field = object.Add<InputField>();
  // Hint and typed text share one placement, so that they take the same line.
  const Placement line = Fill(36, 6, 36, 0);
  field.placeholder = Label(object, "Placeholder", std::move(hint), line, kNote.Sized(48)).object();
  field.label = Label(object, "Text", "", line, kHeading.Sized(54));
  field.caret = Decoration(Pill(object, "Caret", At(0, 0, 6, 62), kViolet));
  field.caret->SetActive(false);
  return field;
}

Template TooltipBubble() {
  return {"Tooltip", [](Object& bubble) {
            bubble.Place(At(0, 0, 720, 130));
            bubble.Add<Image>(Sprite("ui/panel"), kViolet).takesPointer = false;
            // The inset of 6 leaves a violet border around the paper.
            Decoration(Panel(bubble, "Paper", Fill(6), kWhite));
            Label(bubble, "Text", "", Fill(28, 12, 28, 12), kBody.Sized(42)).isRich = true;
          }};
}

std::vector<Handle<Object>> Dots(Object& parent, const Placement& placement, Color color) {
  Object& row = parent.AddChild("Dots", placement);
  // Needs a row that already has its size. At 400 x 100 the pitch is 100 and a dot is 80 across;
  // the centres are at -150, -50, 50 and 150, so the outer dots end 10 inside the row.
  const float pitch = row.Size().x / 4, size = std::min(row.Size().y, pitch * 0.8f);
  std::vector<Handle<Object>> dots;
  for (const float place : {-1.5f, -0.5f, 0.5f, 1.5f}) {
    dots.emplace_back(
        Decoration(Surface(row, "Dot", At(place * pitch, 0, size, size), "ui/circle", color)));
  }
  return dots;
}

PopupAnimation& BarePopup(Object& parent, std::string name) {
  Object& root = parent.AddChild(std::move(name), Fill());
  root.SetActive(false);
  root.SetTag(kPopupTag);
  // The shade is the first child, so what callers add later is drawn over it.
  Shade(root, "Shade");
  auto& animation = root.Add<PopupAnimation>();
  root.Add<PopupBack>();
  return animation;
}

Object& FramedSheet(Object& parent, std::string name, const Placement& placement) {
  Object& window = parent.AddChild(std::move(name), placement);
  // The negative insets make the frame larger than the paper: a sheet of 1000 x 1500 gets a frame
  // of 1084 x 1614. It is added first, and so lies behind the paper.
  Surface(window, "Frame", Fill(-42, -46, -42, -68), "ui/frame", kViolet);
  Object& sheet = Well(window, "Sheet", Fill(), kPaper);
  sheet.Require<Image>().borderScale = 1.3f;
  return sheet;
}

PopupParts Popup(Object& parent, std::string name, std::string title, Vec2 size, Color ribbon) {
  PopupAnimation& animation = BarePopup(parent, std::move(name));
  Object& sheet = FramedSheet(animation.object(), "Window", At(0, -20, size.x, size.y));
  // Ribbon and close button are added to the window after the sheet, so they lie over the paper
  // and over whatever a caller puts on it.
  Object& window = *sheet.Parent();
  // Leaves 95 at either side until the ribbon reaches its limit: a sheet 900 wide gets 710, and
  // from 1030 on it stays at 840.
  const float ribbonWidth = std::min(size.x - 190, 840.f);
  Object& banner =
      Ribbon(window, "Ribbon", std::move(title), At(Anchor::Top, 0, 10, ribbonWidth, 190), ribbon);
  Button& close =
      RoundButton(window, "ClosePopup", "close", At(Anchor::TopRight, -12, 2, 128, 128), kCoral);
  close.onClick.Add(&animation, [&animation] { animation.ClosePopup(); });
  // The title is the only text that Ribbon makes, so the search finds it.
  return {animation.object(), sheet, animation, *banner.GetInChildren<Text>(), close};
}

}  // namespace quindle::theme
