// Damages data the ways that a bad disk, an editor, an older version or a hostile peer might.
#pragma once

#include <string>

#include "monkey/dice.h"
#include "platform/store.h"

namespace quindle {

// JSON mostly stays JSON with a member changed, also inside a text that is itself JSON.
std::string MutatedText(const std::string& text, Dice& dice);
platform::StoreValue MutatedValue(const platform::StoreValue& value, Dice& dice);
// Mostly still a map, with odd cells, rows and columns.
std::string MutatedMap(std::string text, Dice& dice);

}  // namespace quindle
