// The fixture for tests in which the bot plays.
#pragma once

#include <optional>

#include "bot/bot.h"
#include "support/game_test.h"

namespace quindle {

class BotTest : public GameTest {
 protected:
  // Starts the game and gives it to a new bot.
  void StartWithBot(const PlayerData& record = {}) {
    StartAtMenu(record);
    bot.emplace(*game);
  }

  std::optional<Bot> bot;
};

}  // namespace quindle
