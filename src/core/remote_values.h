// What the game does with its remote configuration at start-up.
#pragma once

#include <string_view>

namespace quindle {

class GameMaster;

// Fetches, activates and applies the values, over the next frames. A fetch that fails applies
// nothing, and a malformed value skips only its own effect.
void LoadRemoteValues(GameMaster& hub);

// Number by number, so 1.2.10 is older than 1.3. False unless both are digits and dots.
bool IsNewerVersion(std::string_view candidate, std::string_view installed);

}  // namespace quindle
