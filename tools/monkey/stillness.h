// While the play screen is paused, or covered by a popup, an ad or the wait after one, the game
// stands still: nothing on the board moves or changes, and no game is won or lost.
#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace quindle {

class Stillness {
 public:
  // At the end of every frame. Throws a Finding when the game has moved on while it stood still.
  void Check();

 private:
  // What the player would find changed on coming back.
  struct Look {
    // A new board, or an undo bought with a video, is no movement of the old one.
    int epoch = 0;
    bool isOver = false;
    int score = 0;
    // Of a rescue level.
    int secondsLeft = 0;
    int movesLeft = 0;
    // Row, column, number and place in thousandths of a unit, of every brick in play.
    std::vector<std::tuple<int, int, int, int, int>> bricks;
    // Shown balls, by place.
    std::vector<std::pair<int, int>> balls;

    bool operator==(const Look&) const = default;
  };

  static Look Take();
  static std::string Differences(const Look& before, const Look& after);

  // What the last still frames showed, and how many of them there were in a row.
  std::optional<Look> _last;
  std::string _stillBy;
  int _stillFrames = 0;
};

}  // namespace quindle
