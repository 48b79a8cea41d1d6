// The pieces that BuildMainMenu puts together.
#pragma once

#include "menus/level_map.h"
#include "scene/stage.h"
#include "scene/theme/theme.h"

namespace quindle {

class UIManager;

inline Sprite MenuSprite(std::string_view name) { return Sprite("menu/" + std::string(name)); }

SelectLevelPage& BuildLevelMap(Stage& stage, Object& page, const Placement& placement);
void BuildModeChooser(Stage& stage, Button& entry);
void BuildSettings(Stage& stage, SelectLevelPage& map);
void BuildRatePopup(Stage& stage);
// Builds nothing outside test mode.
void BuildTestPanel(Stage& stage, UIManager& manager, SelectLevelPage& map);

}  // namespace quindle
