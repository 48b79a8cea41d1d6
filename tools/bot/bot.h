// Plays the shipped scene as a player would: by taps and drags, and with no items.
#pragma once

#include "core/enums.h"
#include "core/game.h"
#include "driver/driver.h"
#include "engine/random.h"

namespace quindle {

class Launcher;

struct GameResult {
  // The endless modes and 100 balls always end as Lost. Stuck: a turn or the game did not end.
  enum class Outcome { Won, Lost, Stuck };

  Outcome outcome = Outcome::Stuck;
  int turns = 0;
  int score = 0;
  // 1 to 3 for a win, otherwise 0.
  int stars = 0;
  // On the game's clock.
  double seconds = 0;
};

class Bot {
 public:
  enum class Skill { Best, Worst };

  // Each `attempt` weighs other angles. The game's own random numbers are left alone.
  explicit Bot(Driver& game, int attempt = 0) : _game(game), _random(attempt) {}

  // How many angles it weighs for a shot. Fewer make a weaker player.
  int angles = 48;

  // From the main menu, and ready to shoot afterwards. Each answers whether it got there.
  // Levels count from 1, and the level's button must be in view, as the newest level's is.
  bool StartLevel(int number);
  // Classic, Gravity or 100 balls.
  bool StartMode(Mode mode);
  // Backs out of every popup and advertisement that is open.
  void ClosePopups();

  // Whether a press on the board would aim now.
  static bool CanShoot();
  // Gets past the preview and waits until a shot can be taken. False when the game ends instead,
  // or nothing happens.
  bool WaitForTurn();
  // A unit vector.
  Vec2 ChooseShot(Skill skill = Skill::Best);
  // Presses on the board in that direction from the fire point, and holds.
  void Aim(Vec2 direction);
  void Shoot(Vec2 direction);
  // Stops at the finish panel or the revive offer.
  GameResult PlayToEnd(Skill skill = Skill::Best, int mostTurns = 500);

 private:
  static const Launcher& CurrentLauncher();
  static bool HasEnded();

  Driver& _game;
  RandomStream _random;
};

}  // namespace quindle
