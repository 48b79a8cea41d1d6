// Reads assets/tables/bricks.json.
#pragma once

#include <vector>

#include "board/general_config.h"
#include "engine/assets.h"
#include "engine/template.h"

namespace quindle {

std::vector<GeneralConfig::CoupleColor> ReadBrickColors(const Table& colours);
// The templates of the codes from 1 on.
std::vector<Template> ReadBrickTemplates(const Table& templates, const GeneralConfig& config);

}  // namespace quindle
