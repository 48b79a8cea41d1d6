// Plays the shipped scene at random, and throws a Finding when the game lets it down. Its inputs
// are in monkey.cpp, its searches for dead ends in monkey_checks.cpp.
#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "bot/bot.h"
#include "core/player_data.h"
#include "monkey/controls.h"
#include "monkey/decided.h"
#include "monkey/dice.h"
#include "monkey/ledger.h"
#include "monkey/reward_watch.h"
#include "monkey/setup.h"
#include "monkey/stillness.h"

namespace quindle {

// What all rounds have done together.
struct Tally {
  Census controls;
  // Taps, drags, shots, keys, texts, losses of focus, suspensions, clock jumps and restarts.
  long inputs = 0;
  // By name, for the report.
  std::map<std::string, long> events;
  // On the game's clock.
  double longestTurn = 0;
  std::string longestTurnWas;
  std::set<std::string> damagedKeys;

  void PrintEvents() const;
};

class Monkey {
 public:
  // The settings and the data go into `folder`. One seed and one setup give one game.
  Monkey(std::uint64_t seed, Setup setup, const std::filesystem::path& folder, Tally& tally);
  ~Monkey();

  // Just before the game starts, while its files are free.
  std::function<void(Options&)> beforeStart;
  // Just after it has started.
  std::function<void()> afterStart;
  // Of the server's answers, from the next start on.
  int damagedAnswerPercent = 0;
  // The chance that it looks at the screen when its mood changes. Drawing is slow.
  int drawnPercent = 2;
  // Whether a turn may need the recall button to end, as in a map that has a trap for balls.
  bool mayRecall = false;
  // When off, the game runs on even after its Quit button.
  bool mayRestart = true;
  // Controls whose path holds one of these are pressed far more often than the rest.
  std::vector<std::string_view> favourites;

  // Quits the game if it runs, and starts it.
  void Restart();
  // Makes at least that many inputs, with checks in between.
  void Play(long inputs);
  // By ordinary input, from wherever the game is.
  void CheckMenuIsReachable();
  // When a game is on: the player gets to aim, a release shoots, and that turn ends.
  void CheckPlayGoesOn();
  // When the finish or pause panel is up: its main button does what its face says. Answers
  // whether it was pressed.
  bool CheckMainButton();
  // As a phone does before it ends the game; checks what the store keeps, as after every suspend.
  void SuspendForGood();
  // A game is on, and no shop is open over it.
  static bool IsInGame();
  // On the main menu: the free-ball bonus is on exactly while its countdown runs, which is while
  // its offer is locked.
  static void CheckBonusIsItsCountdown();

 private:
  enum class Mood { Browse, Frenzy, Win, Lose };

  void Quit();
  void Draw();
  void ChangeMood();
  void Act();
  void PlayTurn();
  void Note(std::string input);
  void Pass(double seconds);
  void Pause();

  double Appeal(const std::string& key) const;
  void UseSomeControl();
  bool Use(Object& control);
  void Tap(Vec2 point);
  void Drag(Vec2 from);
  void PressBack();
  void TypeSomething();
  void Interrupt();
  void MoveClock();
  // With the free-ball bonus running: suspends that bring it to the last part of its last second,
  // and one more right then. Answers whether it did.
  bool SuspendAtTheBonusEnd();
  Vec2 Anywhere();

  bool TapNamed(std::initializer_list<std::string_view> prefixes);
  void CloseWhatIsOnTop(int attempt);
  bool GetToAim(bool leavesEndingAlone = false);
  [[noreturn]] void DeadEnd(std::string_view what) const;
  void WatchStore();
  // Right after a suspend, since the game may be ended without another frame: the store holds the
  // record as the game holds it, no watched video's reward is owed, the score of a Classic,
  // Gravity or 100-balls game on the screen is kept as the best when it is higher, and so is the
  // part of a minute that the time mission has counted.
  void CheckSuspendKeeps() const;
  // Also right after a suspend: a game that is over, or being left, keeps no skin's trial.
  void CheckSuspendEndsTrial() const;
  // After every frame: while the free-ball bonus stays on, its time left does not grow. Only a new
  // video starts it again, and the offer is locked until the bonus is off.
  void WatchBonusTime();
  // While the check-in page is up: its claim is locked for no longer than a period.
  void CheckCheckInLock() const;
  // When the device waits for no answer and has no first post left to send: the name, avatar and
  // frame that it shows are those that the stand-in profile service keeps, also while a refused
  // choice waits to be sent again (but for one that a download shows already, and while the
  // service may have taken a choice whose answer was lost).
  void CheckProfileIsTheService() const;
  // At the end of every frame: no message tells of a score sent from play that was refused.
  static void CheckPlayScoreFailureUntold();
  // Of two stored records in a row: a first clear fills the ruby bank for the stars it records.
  void CheckBankFill(const PlayerData& before, const PlayerData& after) const;

  std::uint64_t _seed;
  Dice _dice;
  Options _options;
  Tally& _tally;
  // A profile request reached the service and its answer was lost: see BadLine. Declared before
  // the game, which may set it as it ends.
  bool _profileAnswerLost = false;
  std::optional<Driver> _game;
  std::optional<Bot> _bot;

  Mood _mood = Mood::Browse;
  int _moodLeft = 0;
  // The next frame's length is drawn at random while this is set.
  bool _stutters = false;
  std::map<std::string, int> _uses;

  // As of the last commit.
  std::string _savedRecord;
  std::optional<Ledger> _ledger;
  Stillness _stillness;
  std::optional<RewardWatch> _rewards;
  DecidedGame _decided;
  bool _wasInGame = false;
  // Empty once the scene has been reloaded.
  Handle<Object> _sceneMark;
  // The frame that built the current scene, as far as the monkey has seen.
  std::int64_t _sceneFrame = -1;
  // On the real clock.
  double _clockSetBackAt = -1e9;
  // Seconds, as of the last frame that had the free-ball bonus on.
  std::optional<double> _bonusLeft;
};

}  // namespace quindle
