/*
 * Routes score changes through SetScore, which stores the value before telling the listeners.
 */
#include "core/game_controller.h"

namespace quindle {

void GameController::SetScore(int score) {
  _score = score;
  OnScoreChange(score);
}

int GameController::AddScore() {
  const int gain = _multiple * ++_currentBlock;
  SetScore(SaturatingAdd(_score, gain));
  return gain;
}

void GameController::ResetScore() {
  _lastScore = _currentBlock = 0;
  SetScore(0);
}

int GameController::CheckStar() const {
  // With thresholds 100 and 200, a score of 200 gives 1 and 201 gives 2.
  if (_scores[2] < _score) return 2;
  return _scores[1] < _score ? 1 : 0;
}

}  // namespace quindle
