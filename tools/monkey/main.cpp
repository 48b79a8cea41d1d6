// Tries to break the game; see docs/testing.md.
#include <CLI/CLI.hpp>

#include "app/application.h"
#include "engine/log.h"
#include "monkey/trail.h"
#include "monkey/trials.h"

int main(int count, char** arguments) {
  using namespace quindle;
  Plan plan;
  // Set by the callback of the chosen subcommand while the arguments are parsed. Exactly one
  // subcommand is required, so it is not null once parsing has succeeded.
  bool (*trial)(const Plan&) = nullptr;
  CLI::App app("Tries to break Quindle. Exit status 2: it succeeded.");
  app.require_subcommand(1);
  const auto add = [&](const char* name, const char* description, bool (*chosen)(const Plan&)) {
    // The callback runs during the parse, after this lambda has returned, so it keeps `chosen` by
    // value; `trial` lives on in main and is taken by reference.
    return app.add_subcommand(name, description)->callback([&trial, chosen] { trial = chosen; });
  };
  const auto positive = CLI::PositiveNumber;

  CLI::App* play = add("play", "Random input, with checks for dead ends", PlayAtRandom);
  CLI::App* damage = add("damage", "The same on damaged saves, maps and answers", PlayDamaged);
  CLI::App* kill = add("kill", "SIGKILL in each round, then a look at the store", KillAtRandom);
  CLI::App* soak = add("soak", "Levels in a row and scene reloads, watching memory", Soak);
  soak->add_option("--levels", plan.levels, "(default: 200)")->check(positive);
  soak->add_option("--reloads", plan.reloads, "(default: 20)")->check(positive);
  for (CLI::App* command : {play, damage, kill}) {
    command->add_option("--seed", plan.seed, "Of the first round (default: 1)");
    command->add_option("--rounds", plan.rounds, "Each takes the next seed (default: 1)")
        ->check(positive);
  }
  for (CLI::App* command : {play, damage}) {
    command->add_option("--inputs", plan.inputs, "In each round (default: 2000)")->check(positive);
    command->add_flag("--unused", plan.listsUnused, "List the controls that were never used");
  }
  // Returns from main here on wrong arguments or a request for help, before the crash handler or
  // the log is touched.
  CLI11_PARSE(app, count, arguments);

  Trail::PrintOnCrash();
  // What the game says about damaged data is part of the story of a failure, and otherwise noise.
  engine::Log::Redirect(
      [](auto, std::string_view line) { Trail::Add("the game says: " + std::string(line)); });
  bool hasPassed = false;
  const int status = RunProgram("quindle-monkey", [&] { hasPassed = trial(plan); });
  // A failed run keeps its own status. A run that ended normally gives 0 when the trial returned
  // true and 2 when it returned false.
  return status == 0 && !hasPassed ? 2 : status;
}
