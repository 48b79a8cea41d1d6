/*
 * Closes the ad on screen through its CloseAd button after watching for a set time, then waits for
 * what follows; the public functions differ in those two times.
 */
#include "support/ads.h"

#include <gtest/gtest.h>

namespace quindle {
namespace {

// Each is a few frames longer than what it waits for.
constexpr double kUntilReward = 3.1;
constexpr double kAfterVideo = 1.6;
constexpr double kAfterInterstitial = 0.6;

void CloseAd(Driver& game, double watched, double thenWait) {
  ASSERT_TRUE(AdIsOnScreen()) << "no ad is on the screen";
  game.Wait(watched);
  ASSERT_TRUE(game.Tap("CloseAd"));
  game.Wait(thenWait);
}

}  // namespace

bool AdIsOnScreen() { return Driver::Find("CloseAd") != nullptr; }

void WatchVideo(Driver& game) { CloseAd(game, kUntilReward, kAfterVideo); }

void SkipVideo(Driver& game) { CloseAd(game, 0, kAfterVideo); }

void CloseInterstitial(Driver& game) { CloseAd(game, 0, kAfterInterstitial); }

bool PassInterstitial(Driver& game) {
  // Read before closing, which removes the button. Both branches then wait equally long, so the
  // caller can go on alike.
  const bool showed = AdIsOnScreen();
  showed ? CloseInterstitial(game) : game.Wait(kAfterInterstitial);
  return showed;
}

}  // namespace quindle
