// Once a game is decided (won, lost, at its revive offer, or a rescue level whose outcome is
// chosen), it stays as it was decided until the player chooses what comes next: no brick breaks
// or loses a point, the score stays, and no help is sold.
#pragma once

#include <optional>
#include <tuple>
#include <vector>

namespace quindle {

class DecidedGame {
 public:
  // At the end of every frame. Throws a Finding when a decided game has moved on.
  void Check();

 private:
  struct Look {
    // A new board, or an undo, starts another story.
    int epoch = 0;
    // A revive, a give-up or the panel that follows an outcome is the player's choice, or the
    // game's next step: each begins another look.
    int state = 0;
    int score = 0;
    // Rubies and the stocks of the items used in play.
    int rubies = 0;
    std::vector<int> items;
    // What broke before the game was decided lands, and scores, a little later.
    bool isLanding = false;
    // Row, column and number of every brick in play, sorted. A row may still come in.
    std::vector<std::tuple<int, int, int>> bricks;
  };

  static bool IsDecided();
  static Look Take();

  std::optional<Look> _last;
};

}  // namespace quindle
