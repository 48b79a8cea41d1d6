// The store keys that the game itself reads and writes. Every other key is a gift code's.
#pragma once

#include <string_view>

namespace quindle {

bool IsGameKey(std::string_view key);

}  // namespace quindle
