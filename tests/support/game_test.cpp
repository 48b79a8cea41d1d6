/*
 * Runs the game for a test as a series of starts on one temporary data folder. Start quits the
 * running game, writes the settings and builds a new Driver from the options, while Quit carries
 * the clock over to the next start.
 */
#include "support/game_test.h"

#include "engine/render/text.h"

namespace quindle {

GameTest::GameTest() {
  options.dataFolder = folder.Path() / "data";
  options.seed = 1;
  options.now = DateTime::Parse("2026-03-01T12:00:00");
}

PlayerData GameTest::WithLevelsWon(int count, int stars) {
  PlayerData record;
  record.Stars.assign(count, stars);
  record.TotalStars = count * stars;
  return record;
}

PlayerData GameTest::WithStarsWon(int stars) {
  // With kMostStars at 3, 8 stars become two levels of 3 and a last one of 2.
  PlayerData record = WithLevelsWon(stars / kMostStars, kMostStars);
  if (stars % kMostStars) record.Stars.push_back(stars % kMostStars);
  record.TotalStars = stars;
  return record;
}

void GameTest::Start() {
  Quit();
  options.settingsFile = folder.Write("settings.json", settings);
  game = std::make_unique<Driver>(options);
  // Otherwise the next start would write the old record over the progress made since.
  options.store.clear();
}

void GameTest::Start(const PlayerData& record) {
  options.store[GameMaster::playerKey] = record.ToJson();
  Start();
}

void GameTest::StartAtMenu(const PlayerData& record) {
  Start(record);
  CloseOpenPopups();
}

void GameTest::CloseOpenPopups() {
  // The limit ends the loop even if a popup keeps coming back.
  for (int presses = 0; presses < 5 && AnyWithTag(kPopupTag); ++presses) {
    game->Back();
    Wait(0.4);
  }
}

void GameTest::Quit() {
  if (game) options.now = DateTime::Now();
  game.reset();
}

void GameTest::Tap(std::string_view name) { EXPECT_TRUE(game->Tap(name)) << "cannot tap " << name; }

std::string GameTest::TextOf(std::string_view name) {
  const Object* object = Driver::Find(name);
  const Text* text = object ? object->GetInChildren<Text>() : nullptr;
  return text ? text->GetText() : "(no shown text named " + std::string(name) + ")";
}

PlayerData GameTest::Saved() {
  // Throws when the store holds no readable record.
  return PlayerData::FromJson(DeviceStore().GetString(GameMaster::playerKey)).value();
}

}  // namespace quindle
