/*
 * Plays the game with random input until a quota is used up. Each pass of the main loop changes
 * the mood, takes an aimed shot or performs a random act, and the mood decides how well it shoots
 * and how long it pauses. Input goes into a queue and is followed by at least one frame, in which
 * the game can respond. Checks run when the store is committed and, by chance, between moods.
 */
#include "monkey/monkey.h"

#include <fmt/core.h>

#include <cmath>
#include <fstream>

#include "core/game_master.h"
#include "engine/input.h"
#include "engine/ui/controls.h"
#include "engine/ui/scroll_view.h"
#include "monkey/bad_line.h"
#include "monkey/trail.h"

namespace quindle {
namespace {

constexpr double kDay = 86'400;
// The controls that end a visit to a screen, which would otherwise be over after a tap or two.
constexpr std::array kWaysOut{"/ClosePopup", "/LeaveLevel", "/Quit", "/DelDelPrefs", "/ButtonHome"};

InputQueue& Queue() { return Service<InputQueue>(); }

}  // namespace

void Tally::PrintEvents() const {
  for (const auto& [event, count] : events) {
    if (count > 0) fmt::print("{}: {}\n", event, count);
  }
}

// The dice start from the inverted seed, since a caller may have drawn the setup from the plain
// one, as the kill trial does, and both would then make the same draws. Only the options are moved
// out of `setup`, so the texts written below are still whole.
Monkey::Monkey(std::uint64_t seed, Setup setup, const std::filesystem::path& folder, Tally& tally)
    : _seed(seed), _dice(~seed), _options(std::move(setup.options)), _tally(tally) {
  _options.dataFolder = folder;
  _options.settingsFile = folder / "settings.json";
  std::ofstream(_options.settingsFile) << setup.settings;
  std::ofstream(folder / "remote_config.json") << setup.remoteValues;
}

Monkey::~Monkey() { Quit(); }

void Monkey::Quit() {
  // The bot was made for this game and so goes first. Its absence also tells the commit handler
  // that the game is being torn down.
  _bot.reset();
  _game.reset();
}

void Monkey::Restart() {
  Note("start the game");
  if (_game) _options.now = DateTime::Now().AddSeconds(_dice.OneOf({1.0, 1000.0, kDay}));
  Quit();
  _options.seed = _dice.Next();
  if (beforeStart) beforeStart(_options);
  _game.emplace(_options);
  // Entries handed in are for the first start; a later one has to go on with what the game saved.
  _options.store.clear();
  _bot.emplace(*_game, _dice.Int(0, 1000));
  _bot->angles = 12;

  _ledger.reset();
  _stillness = {};
  // A damaged store may hold any countdown.
  if (beforeStart) _bonusLeft.reset();
  _rewards.emplace();
  _decided = {};
  WatchStore();
  World::Current().onCommit.Add(&World::Current(), [this] {
    // The last commit comes from a destructor.
    if (!_bot) return;
    WatchStore();
    _stillness.Check();
    WatchBonusTime();
    _rewards->Check();
    CheckPlayScoreFailureUntold();
    _decided.Check();
  });
  BadLine::Install(_dice.Next(), damagedAnswerPercent, _tally.events["damaged server answers"],
                   _profileAnswerLost);
  if (afterStart) afterStart();
}

void Monkey::Play(long inputs) {
  if (!_game) Restart();
  _tally.controls.Survey();
  // The count belongs to the tally, so the end is relative: after 300 inputs, a call for 2000
  // stops at 2300 or slightly beyond, as one act may count several.
  for (const long end = _tally.inputs + inputs; _tally.inputs < end;) {
    if (mayRestart && World::Current().QuitIsRequested()) Restart();
    // A mood of 10 lasts ten passes, but fifty while a game is to be won or lost.
    const bool wantsToShoot = (_mood == Mood::Win || _mood == Mood::Lose) && IsInGame();
    // A game that it has set its mind on gets the time to end.
    if (--_moodLeft < (wantsToShoot ? -40 : 0)) {
      ChangeMood();
    } else if (wantsToShoot && _dice.Percent(85)) {
      PlayTurn();
    } else {
      Act();
      Pause();
      CheckCheckInLock();
    }
  }
}

void Monkey::Draw() {
  Trail::Add("draw the frame");
  ++_tally.events["frames drawn"];
  _game->Shot(_options.dataFolder / "frame.png");
}

void Monkey::ChangeMood() {
  if (_dice.Percent(drawnPercent)) Draw();
  if (_dice.Percent(40)) CheckPlayGoesOn();
  if (_dice.Percent(30)) CheckMainButton();
  if (_dice.Percent(20)) CheckMenuIsReachable();
  if (mayRestart && _dice.Percent(5)) Restart();
  _mood =
      _dice.OneOf({Mood::Browse, Mood::Browse, Mood::Frenzy, Mood::Frenzy, Mood::Win, Mood::Lose});
  _moodLeft = _dice.Int(10, 70);
  _stutters = _dice.Percent(30);
  // Much happens only at the first win of a level, and random taps seldom find the newest.
  if (_mood == Mood::Win && !IsInGame() && _dice.Percent(60)) {
    CheckMenuIsReachable();
    TapNamed({fmt::format("Level{}", GameMaster::Instance->LevelCanPlay() + 1)});
  }
}

void Monkey::PlayTurn() {
  if (!GetToAim(true)) {
    ++_tally.events["games played to their end"];
    _mood = _dice.OneOf({Mood::Browse, Mood::Browse, Mood::Frenzy});
    _moodLeft = _dice.Int(10, 40);
    return;
  }
  Note("shoot");
  _bot->Shoot(_bot->ChooseShot(_mood == Mood::Win ? Bot::Skill::Best : Bot::Skill::Worst));
  // What comes next may find the balls in the air, or the board in its step.
  Pass(_dice.Float(0, 5));
  if (_mood == Mood::Lose) TapNamed({"FunctionBackAllBall", "BackAllBall"});
}

void Monkey::Act() {
  // The limits add up, so the gaps between them are the odds: a roll of 90 passes 72, 78 and 88
  // and presses back.
  const int roll = _dice.Int(0, 100);
  if (roll < 72) return UseSomeControl();
  if (roll < 78) {
    const Vec2 point = Anywhere();
    Note(fmt::format("tap at {:.0f} {:.0f}", point.x, point.y));
    return Tap(point);
  }
  if (roll < 88) return Drag(Anywhere());
  if (roll < 93) return PressBack();
  if (roll < 94) return TypeSomething();
  roll < 98 ? Interrupt() : MoveClock();
}

void Monkey::Note(std::string input) {
  ++_tally.inputs;
  Trail::Add(fmt::format("frame {}: {}", _game ? Time::FrameCount() : 0, input));
}

// Runs at least one frame.
void Monkey::Pass(double seconds) {
  // The body comes first so that Pass(0) runs exactly one frame, which the input methods use to
  // give a press and its release a frame each.
  do {
    const double frame =
        _stutters ? _dice.OneOf({0.0, 0.001, 0.007, 0.016, 0.034, 0.09, 0.4}) : Time::kFixedStep;
    World::Current().RunFrame(frame);
    seconds -= frame;
  } while (seconds > 0);
}

void Monkey::Pause() {
  // Long enough to earn a video's reward, or to get it.
  if (_dice.Percent(3)) return Pass(3.2);
  if (_mood != Mood::Frenzy) return Pass(_dice.Float(0, 0.6f));
  if (_dice.Percent(50)) Pass(_dice.Float(0, 0.1f));
}

// What it has not tried yet appeals most, and every round has likings of its own.
double Monkey::Appeal(const std::string& key) const {
  const auto uses = _uses.find(key);
  // A control never used gets 3.16, one used four times 0.5 and one used a hundred times 0.1.
  double appeal = 1 / std::sqrt(uses == _uses.end() ? 0.1 : uses->second);
  // Fresh dice made from the seed and the key give a control the same liking throughout the round
  // and take no draw from `_dice`.
  Dice liking(_seed);
  for (const char letter : key) liking = Dice(liking.Next() + static_cast<std::uint64_t>(letter));
  appeal *= liking.OneOf({0.3, 1.0, 1.0, 4.0});
  if (std::ranges::any_of(kWaysOut, [&](const char* name) { return key.ends_with(name); })) {
    appeal *= 0.3;
  }
  const auto isInKey = [&](std::string_view word) { return key.find(word) != key.npos; };
  return std::ranges::any_of(favourites, isInKey) ? 30 * appeal : appeal;
}

void Monkey::UseSomeControl() {
  std::map<std::string, std::vector<Object*>> kinds;
  // Grouped by key, so that twenty buttons of one kind do not crowd out a single one of another.
  for (Object* control : ExposedControls()) kinds[ControlKey(*control)].push_back(control);
  // In the order of a weighted draw.
  std::vector<std::pair<double, Object*>> drawn;
  for (const auto& [key, alike] : kinds) {
    // The smallest value wins, and a kind comes first with odds in proportion to its appeal. A
    // draw of 0.5 gives 0.22 at appeal 3.16 and 1.39 at appeal 0.5. The lower limit of the draw
    // keeps the logarithm finite.
    const double luck = -std::log(_dice.Float(1e-6f, 1)) / Appeal(key);
    drawn.emplace_back(luck, _dice.OneOf(alike));
  }
  // Sorted by luck alone, as comparing the pointers too would make ties depend on addresses.
  std::ranges::stable_sort(drawn, {}, &std::pair<double, Object*>::first);
  for (const auto& [luck, control] : drawn) {
    if (Use(*control)) return;
  }
  PressBack();
}

// Answers false, and runs no frame, when the pointer cannot reach it.
bool Monkey::Use(Object& control) {
  const std::optional<Vec2> point = Driver::ReachablePoint(control);
  if (!point) return false;
  const std::string key = ControlKey(control);
  ++_uses[key];
  _tally.controls.Count(key);
  if (control.Get<ScrollView>() || control.Get<Slider>()) return Drag(*point), true;

  // Read before the tap, whose frames may destroy the control.
  const bool takesText = control.Get<InputField>() != nullptr;
  const std::string path = control.Path();
  if (control.Name() == "CloseAd" && _dice.Percent(60)) Pass(3.2);
  for (int taps = _dice.Percent(12) ? 2 : 1; taps > 0; --taps) {
    Note("tap " + path);
    Tap(*point);
  }
  if (takesText) TypeSomething();
  return true;
}

void Monkey::Tap(Vec2 point) {
  Queue().Press(point);
  Pass(0);
  // The game moves on under a finger that stays down.
  if (_dice.Percent(3)) Pass(_dice.Float(0, 1.5f));
  if (_dice.Percent(2)) _dice.Percent(50) ? PressBack() : Interrupt();
  Queue().Release();
  if (_dice.Percent(2)) {
    Note("back, in the frame of the release");
    Queue().Back();
  }
  Pass(0);
}

void Monkey::Drag(Vec2 from) {
  Note(fmt::format("drag from {:.0f} {:.0f}", from.x, from.y));
  if (_dice.Percent(10)) {
    Queue().Move(from);
    Queue().Wheel(_dice.OneOf({-400.f, -3.f, 0.5f, 400.f}));
    Pass(0);
  }
  Queue().Press(from);
  for (int moves = _dice.Int(1, 5); moves > 0; --moves) {
    // The targets below reach a tenth of the screen past each edge: from -100 to 1100 at a width
    // of 1000.
    Pass(0);
    // A drag may leave the window.
    Queue().Move(Anywhere() * 1.2f - Screen::Size() * 0.1f);
  }
  Pass(0);
  if (_dice.Percent(5)) _dice.Percent(50) ? PressBack() : Interrupt();
  Queue().Release();
  Pass(0);
}

void Monkey::PressBack() {
  Note("back");
  Queue().Back();
  Pass(0);
}

void Monkey::TypeSomething() {
  std::string text =
      _dice.Percent(50)
          ? _dice.OneOf(kGiftCodes)
          : _dice.OneOf({"12", "-1", "70", "99999999999", " ", "<b>{}%s\"\\", "Zoë 名前 🙂",
                         "\xff\xc3", "<color=#", "A name far too long for any label to hold"});
  Note("type " + text);
  // The backspaces clear up to 64 characters of the old text; without them the new text is added
  // to it.
  if (_dice.Percent(80)) text.insert(0, 64, '\b');
  if (_dice.Percent(30)) text += '\n';
  Queue().Type(text);
  Pass(0);
}

void Monkey::Interrupt() {
  if (_dice.Percent(50)) {
    Note("lose the focus");
    return _game->Blur();
  }
  if (_dice.Percent(25) && SuspendAtTheBonusEnd()) return;
  Note("suspend and resume");
  _game->Suspend();
  // The check has to come before the game wakes. The clock moves while it still sleeps, so that
  // the time seems to have passed in the background.
  CheckSuspendKeeps();
  _game->MoveClock(_dice.OneOf({0.0, 5.0, 1000.0, kDay}));
  _game->Resume();
}

void Monkey::MoveClock() {
  const double seconds =
      _dice.OneOf({60.0, 900.0, kDay / 2, kDay, kDay, 365 * kDay, -900.0, -kDay, -400 * kDay});
  Note(fmt::format("move the clock by {} s", seconds));
  _game->MoveClock(seconds);
  // Taken after the move, so this is already the earlier time.
  if (seconds < 0) _clockSetBackAt = Time::Now(Clock::Real);
}

Vec2 Monkey::Anywhere() { return Vec2{_dice.Float(0, 1), _dice.Float(0, 1)} * Screen::Size(); }

}  // namespace quindle
