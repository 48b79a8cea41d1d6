/*
 * Runs the rounds of a plan and prints one report for them all. PlayAtRandom and PlayDamaged
 * differ only in what they hand to RunRounds as the body of a round. Each round has its own seed,
 * setup, folder and monkey, and ends with the same two checks, while the tally is shared. An
 * exception fails its own round and the next one still starts.
 */
#include <fmt/format.h>

#include "driver/temp_folder.h"
#include "monkey/monkey.h"
#include "monkey/trail.h"
#include "monkey/trials.h"
#include "monkey/vandal.h"

namespace quindle {
namespace {

void Report(const Plan& plan, const Tally& tally, int failures) {
  const std::vector<std::string> unused = tally.controls.Unused();
  if (plan.listsUnused) {
    for (const std::string& key : unused) fmt::print("never used: {}\n", key);
  }
  tally.PrintEvents();
  if (!tally.damagedKeys.empty())
    fmt::print("damaged keys: {}\n", fmt::join(tally.damagedKeys, " "));
  fmt::print("longest wait for a turn: {:.0f} s ({})\n", tally.longestTurn, tally.longestTurnWas);
  fmt::print("controls used: {} of {}\n", tally.controls.Size() - unused.size(),
             tally.controls.Size());
  fmt::print("{} inputs in {} rounds, {} failed\n", tally.inputs, plan.rounds, failures);
}

using Round = void (*)(Monkey& monkey, Dice& dice, long inputs, Tally& tally);

// Round is a plain function pointer, so the lambdas passed here can capture nothing and get all
// they need as arguments.
bool RunRounds(const char* command, const Plan& plan, Round play) {
  Tally tally;
  int failures = 0;
  for (int round = 0; round < plan.rounds; ++round) {
    // With a plan seed of 100, round 3 plays seed 103, and the command given to Trail names 103,
    // so that round can be played again as the first of a run.
    const std::uint64_t seed = plan.seed + static_cast<std::uint64_t>(round);
    Dice dice(seed);
    // The round's body goes on with these same dice, so one draw more or less in the setup changes
    // what it draws afterwards.
    const Setup setup = DrawSetup(dice);
    Trail::Begin(fmt::format("quindle-monkey {} --seed {} --inputs {}  # {}", command, seed,
                             plan.inputs, setup.settings));
    try {
      // Declared before the monkey, so it outlives it: the game's files are still there while the
      // monkey is destroyed.
      const TempFolder folder;
      Monkey monkey(seed, setup, folder.Path(), tally);
      play(monkey, dice, plan.inputs, tally);
      monkey.CheckPlayGoesOn();
      monkey.CheckMenuIsReachable();
    } catch (const std::exception& error) {
      Trail::Report(error);
      ++failures;
    }
  }
  Report(plan, tally, failures);
  return failures == 0;
}

// Some rounds keep to a few screens, where much can happen at once.
std::vector<std::string_view> DrawLikings(Dice& dice) {
  // An empty list favours no control.
  if (!dice.Percent(15)) return {};
  return dice.OneOf<std::vector<std::string_view>>(
      {{"Profile"}, {"GiftCode", "Reward", "WatchAds20Rubies", "X2Reward"}});
}

}  // namespace

bool PlayAtRandom(const Plan& plan) {
  return RunRounds("play", plan, [](Monkey& monkey, Dice& dice, long inputs, Tally&) {
    monkey.favourites = DrawLikings(dice);
    monkey.Play(inputs);
  });
}

bool PlayDamaged(const Plan& plan) {
  return RunRounds("damage", plan, [](Monkey& monkey, Dice& dice, long inputs, Tally& tally) {
    Vandal(monkey, dice, tally).Play(inputs);
  });
}

}  // namespace quindle
