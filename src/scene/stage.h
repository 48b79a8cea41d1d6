// The roots of the scene while it is being built, and the means for one screen to reach another.
#pragma once

#include <string_view>
#include <vector>

#include "core/game.h"
#include "engine/world.h"

namespace quindle {

// At load, lower orders are created and shown first; everything else has order 0.
namespace LoadOrder {
inline constexpr int kHub = -30;
inline constexpr int kPlayScreen = -20;
// For what other objects read as soon as they are created or shown.
inline constexpr int kEarly = -10;
}  // namespace LoadOrder

// The main menu's buttons for features that are built elsewhere. Each feature binds its own, and
// may hang a badge on it, inside Stage::Wire.
struct MenuEntries {
  Handle<Button> settings, shop, checkIn, missions, battlePass, rubyBank, album, leaderboard;
  Handle<Button> interestTrip, rescue, christmas;
  // These two are in the settings popup.
  Handle<Button> cloud, consent;
  // Empty rectangles: the profile badge is 430 x 150, and the star reward bar 1160 x 150.
  Handle<Object> profileSlot, starBarSlot;
  // The test panel's grid, which lays out any button put in it. Null outside test mode.
  Handle<Object> testAids;
};

class Stage {
 public:
  Stage();

  // Always active, and never drawn.
  Object& managers;
  // Always active, in world units: the camera, the board, its frames and the aim preview.
  Object& world;
  // In the world, and shown only while a game is played: the launchers.
  Object& inGame;
  // The canvas behind the world.
  Object& backdrop;
  // The canvas in front of it, whose four layers follow from back to front.
  Object& canvas;
  Object& playRoot;
  Object& menuRoot;
  // Always active: the shop and the popups that open over either screen.
  Object& popups;
  // Always active: messages, wait covers and advertisements.
  Object& overlay;

  MenuEntries menu;

  // A new object under `managers`, named after its one component.
  template <class T>
  T& Manager(std::string name) {
    return managers.AddChild(std::move(name)).Add<T>();
  }

  // Runs once every screen is built, so it may refer to any of them. It is called after the
  // function that gave it has returned: references to scene objects stay good, other locals go in
  // by value.
  void Wire(Action connect) { _wiring.push_back(std::move(connect)); }
  // The first `T` in the scene, hidden or not. Throws, naming the type, when there is none.
  template <class T>
  T& Find() const {
    return *Handle<T>(World::Current().Root().GetInChildren<T>());
  }

  void RunWiring();

 private:
  std::vector<Action> _wiring;
};

}  // namespace quindle
