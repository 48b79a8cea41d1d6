// Gets a test past the advertisement that is on the screen, as a player would.
#pragma once

#include "driver/driver.h"

namespace quindle {

bool AdIsOnScreen();
// Each of these fails the test when no ad is on the screen, and returns once the caller's action
// has run.
void WatchVideo(Driver& game);
void SkipVideo(Driver& game);
void CloseInterstitial(Driver& game);
// For after a button that may or may not lead to an interstitial. Answers whether one showed.
bool PassInterstitial(Driver& game);

}  // namespace quindle
