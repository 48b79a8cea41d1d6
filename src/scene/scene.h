#pragma once

namespace quindle {

// Builds the game's one scene. The world runs it at start-up and at every reload.
void BuildScene();

}  // namespace quindle
