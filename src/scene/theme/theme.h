// The game's look: one palette, one typeface, one family of panels and buttons. Screens are made of
// these pieces and hold no colours or type of their own. Sizes are canvas units (1242 x 2208 or
// more).
#pragma once

#include <string>

#include "core/enums.h"
#include "core/game.h"
#include "core/popup.h"
#include "engine/render/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"

namespace quindle::theme {

// --- Palette ---

// Behind everything, and panels that sit straight on it.
inline constexpr Color kNight = Color::Hex(0x141541);
inline constexpr Color kDeep = Color::Hex(0x2B2775);
inline constexpr Color kViolet = Color::Hex(0x6A56F0);
inline constexpr Color kLilac = Color::Hex(0xB9B0FF);
// Inside popups: the sheet, what is raised from it and what is sunk into it.
inline constexpr Color kPaper = Color::Hex(0xFFF4E4);
inline constexpr Color kWhite = Color::White();
inline constexpr Color kSand = Color::Hex(0xF1DFC8);
inline constexpr Color kInk = Color::Hex(0x3A2F7A);
inline constexpr Color kFadedInk = Color::Hex(0x8578A8);
// Buttons: go ahead, watch a video, pay, leave, and anything else.
inline constexpr Color kGreen = Color::Hex(0x2FCB72);
inline constexpr Color kOrange = Color::Hex(0xFF9429);
inline constexpr Color kGold = Color::Hex(0xFFC230);
inline constexpr Color kCoral = Color::Hex(0xFF5577);
inline constexpr Color kSky = Color::Hex(0x33ABFA);

// --- Type. Nothing that must be read is smaller than 34. ---

// White with a dark edge: reads on any colour.
inline constexpr TextStyle kTitle{.size = 84,
                                  .weight = 0.022f,
                                  .outline = 0.05f,
                                  .drop = 0.07f,
                                  .outlineColor = Color::Hex(0x2A1F6B)};
inline constexpr TextStyle kStrong{.size = 54,
                                   .weight = 0.02f,
                                   .outline = 0.045f,
                                   .drop = 0.06f,
                                   .outlineColor = Color::Hex(0x2A1F6B)};
// Plain white, for dark panels.
inline constexpr TextStyle kLight{.size = 46, .weight = 0.012f};
// Ink, for paper.
inline constexpr TextStyle kHeading{.size = 60, .color = kInk, .weight = 0.02f};
inline constexpr TextStyle kBody{.size = 48, .color = kInk, .wraps = true};
inline constexpr TextStyle kNote{.size = 38, .color = kFadedInk, .wraps = true};

// kStrong, edged in a darker shade of the colour that it stands on.
TextStyle StrongOn(Color background, float size);

// --- Pictures and texts. None of these takes the pointer. ---

// Keeps its aspect inside the placement.
Image& Picture(Object& parent, std::string name, Sprite sprite, const Placement& placement);
// assets/art/icons/<icon>.svg, centred (x, y) from the parent's centre.
Image& Icon(Object& parent, std::string_view icon, float x, float y, float size);
Sprite RewardSprite(TypeReward type);
Text& Label(Object& parent, std::string name, std::string text, const Placement& placement,
            const TextStyle& style);
// Its text comes from assets/texts/en/, and its object has a LocalizedText.
Text& LocalizedLabel(Object& parent, std::string name, std::string key, const Placement& placement,
                     const TextStyle& style);
// Slowly turning light, for behind a prize.
Object& Rays(Object& parent, const Placement& placement, Color color = kGold);
// The coral "something new" dot on the parent's top right corner.
Object& Badge(Object& parent, std::string name);

// --- Surfaces. These take the pointer. ---

// Flat, raised, sunken, and flat with fully round ends.
Object& Panel(Object& parent, std::string name, const Placement& placement, Color color);
Object& Card(Object& parent, std::string name, const Placement& placement, Color color = kWhite);
Object& Well(Object& parent, std::string name, const Placement& placement, Color color = kSand);
Object& Pill(Object& parent, std::string name, const Placement& placement, Color color);
// A banner with folded ends, 190 high, and its centred Text child "Title".
Object& Ribbon(Object& parent, std::string name, std::string title, const Placement& placement,
               Color color = kCoral);
// The night sky over the whole parent, for a page that covers the screen.
Object& Backdrop(Object& parent);
// Dims the whole parent.
Object& Shade(Object& parent, std::string name);
// A sunken track. Answers its fill, which grows from the left by its x scale, 0 to 1.
Image& ProgressBar(Object& parent, std::string name, const Placement& placement,
                   Color fill = kGreen, Color track = kNight);

// --- Controls. A button is named after the operation that it is bound to. ---

// Children are called "Label" and "Icon". Content goes in Face(button), which leaves out the lip.
Button& BlankButton(Object& parent, std::string name, const Placement& placement, Color color);
Object& Face(const Component& button);
Button& TextButton(Object& parent, std::string name, std::string label, const Placement& placement,
                   Color color = kGreen);
Button& IconButton(Object& parent, std::string name, std::string_view icon,
                   const Placement& placement, Color color = kSky);
Button& RoundButton(Object& parent, std::string name, std::string_view icon,
                    const Placement& placement, Color color = kSky);
Button& IconTextButton(Object& parent, std::string name, std::string_view icon, std::string label,
                       const Placement& placement, Color color = kGreen);
// No look of its own: makes whatever is put under it tappable over its whole rectangle.
Button& BareButton(Object& parent, std::string name, const Placement& placement);

// Gold while it is on. Add it to a ToggleGroup.
Toggle& Tab(Object& parent, std::string name, std::string label, const Placement& placement);
Slider& MakeSlider(Object& parent, std::string name, const Placement& placement);
Dropdown& MakeDropdown(Object& parent, std::string name, const Placement& placement);
InputField& MakeInputField(Object& parent, std::string name, std::string hint,
                           const Placement& placement);
// For a Tooltip; make it once and share it.
Template TooltipBubble();
// A row of four, for a PulsingDots.
std::vector<Handle<Object>> Dots(Object& parent, const Placement& placement, Color color = kWhite);

// --- Popups ---

struct PopupParts {
  // Hidden, tagged as a popup, with a PopupAnimation and a PopupBack.
  Object& root;
  // The paper inside the frame. Its top 90 units are under the ribbon.
  Object& sheet;
  PopupAnimation& animation;
  Text& title;
  // Named "ClosePopup", and bound to the animation's.
  Button& close;
};

// `size` is the sheet's; at most 1080 x 1800 fits every screen.
PopupParts Popup(Object& parent, std::string name, std::string title, Vec2 size,
                 Color ribbon = kCoral);
// Only the hidden, tagged root with its animation, back key and shade, for a layout of its own.
PopupAnimation& BarePopup(Object& parent, std::string name);
// Only the frame and its paper. Answers the paper.
Object& FramedSheet(Object& parent, std::string name, const Placement& placement);

}  // namespace quindle::theme
