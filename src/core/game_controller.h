// The score keeper of the running game.
#pragma once

#include <array>

#include "core/game.h"

namespace quindle {

// The limit of one rescue level: seconds or shots. A positive value applies.
struct RecueMode {
  int time = 0;
  int move = 0;
};

struct RescueConfig {
  std::vector<RecueMode> listLevelData;
};

class GameController : public Component {
 public:
  static inline Handle<GameController> Instance;

  RescueConfig rescueConfig;
  Signal<int> OnScoreChange;
  // Adds the listener unless it is there, or removes it. Also safe once the score keeper is gone.
  template <class Owner, class Method>
  static void SetListening(Owner* owner, Method method, bool isListening) {
    if (!Instance) return;
    Signal<int>& change = Instance->OnScoreChange;
    isListening ? change.AddOnce(owner, method) : change.Remove(owner, method);
  }

  int Score() const { return _score; }
  int GetScore() const { return _score; }
  void SetScore(int score);
  // One more scoring brick broke this turn. Answers the gain: 10, 20, 30 and so on.
  int AddScore();
  void AddPointGravity(int points) { SetScore(SaturatingAdd(_score, points)); }
  void ResetScore();
  // A turn ended, so the next break is worth 10 again.
  void ResetBlock() { _currentBlock = 0; }
  void SaveScore() { _lastScore = _score; }
  void Undo() { SetScore(_lastScore); }

  void SetScoreStar(std::array<int, 2> thresholds) { _scores = {0, thresholds[0], thresholds[1]}; }
  // 0 to 2, one less than the stars. A score must pass a threshold, not just reach it.
  int CheckStar() const;

  void OnCreate() override { Instance = this; }

 private:
  int _multiple = 10;
  int _currentBlock = 0;
  int _lastScore = 0;
  int _score = 0;
  std::array<int, 3> _scores{};
};

}  // namespace quindle
