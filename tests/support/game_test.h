// The fixture for tests that play the shipped scene.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/game_master.h"
#include "driver/driver.h"
#include "driver/temp_folder.h"
#include "platform/store.h"

namespace quindle {

class GameTest : public testing::Test {
 public:
  // A record with that many numbered levels won.
  static PlayerData WithLevelsWon(int count, int stars = 3);
  // One with that many stars over the fewest levels that earn them.
  static PlayerData WithStarsWon(int stars);

 protected:
  GameTest();

  // Starts the game on this test's data folder, after quitting it if it runs. The wall clock goes
  // on from where it was, and `options.store` is written only once.
  void Start();
  void Start(const PlayerData& record);
  // Starts, then closes whatever opened by itself, as the back key would.
  void StartAtMenu(const PlayerData& record = {});
  void CloseOpenPopups();
  void Quit();

  // Fails the test when the pointer can reach no such object.
  void Tap(std::string_view name);
  void Wait(double seconds) { game->Wait(seconds); }
  // Names may be the end of a path, such as "MessagePopup/Window".
  static bool IsShown(std::string_view name) { return Driver::Find(name) != nullptr; }
  // The first text at or below that shown object.
  static std::string TextOf(std::string_view name);
  // The first `T` in the scene, hidden or not.
  template <class T>
  static T& Find() {
    return *Handle<T>(World::Current().Root().GetInChildren<T>());
  }
  static GameMaster& Hub() { return *GameMaster::Instance; }
  // The record as the store has it.
  static PlayerData Saved();

  TempFolder folder;
  // Both are read by Start.
  Options options;
  std::string settings = "{}";
  std::unique_ptr<Driver> game;
};

}  // namespace quindle
