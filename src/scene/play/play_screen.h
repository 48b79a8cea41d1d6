// The pieces of the play screen, and what they share.
#pragma once

#include "play/play_ui.h"
#include "scene/stage.h"
#include "scene/theme/theme.h"

namespace quindle::play_screen {

// Each adds to the play root, from back to front.
void BuildHeaders(PlayUI& ui);
void BuildFooters(Stage& stage, PlayUI& ui);
void BuildPreview(Stage& stage, PlayUI& ui);
void BuildHints(PlayUI& ui);
void BuildFinishPanel(Stage& stage, PlayUI& ui);
void BuildRevivePopup(PlayUI& ui);
void BuildUnlockPopups(PlayUI& ui);
void BuildDescription(Stage& stage, PlayUI& ui);

// A picture from assets/art/play/.
Sprite Art(std::string_view name);
Image& ArtPicture(Object& parent, std::string_view name, const Placement& placement);
Button& ArtButton(Object& parent, std::string name, std::string_view art,
                  const Placement& placement, Color color);
// An icon with its words to the right of it, filling the button's face.
struct Captioned {
  Image& icon;
  Text& caption;
};
Captioned Caption(const Button& button, Sprite icon, std::string caption, Color color);
// The orange button of a video that pays rubies.
Button& RubyVideoButton(Object& parent, std::string name, const Placement& placement);

// The dark label along the bottom of an item's tile.
Object& Tag(Object& tile, std::string name);
// What a tag may hold. Both answer a text whose object holds all of it.
Text& TagText(Object& tag, std::string name, std::string text);
Text& TagPrice(Object& tag, std::string price, Sprite icon = theme::RewardSprite(TypeReward::Gem));

}  // namespace quindle::play_screen
