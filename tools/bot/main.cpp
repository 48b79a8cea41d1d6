// Plays a range of levels and prints one line for each, so that ranges can run side by side:
//
//   quindle-bot --from 1 --to 50 --tries 3
//   level 1: won try=1 turns=3 score=1530 stars=3 seconds=14
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdio>

#include "board/map_loaders.h"
#include "bot/bot.h"
#include "core/game_master.h"
#include "driver/temp_folder.h"
#include "play/rescue/rescue_map_controller.h"

namespace quindle {
namespace {

struct Plan {
  std::string set = "level";
  int from = 1;
  int to = 0;
  int tries = 3;
  int angles = 48;
  int stars = 1;
  bool playsEveryTry = false;
};

// Numbered levels and the endless modes are reached through the menu. Maps are opened by their
// loaders, so that they need no record of the maps before them.
bool Begin(Bot& bot, const std::string& set, int number) {
  if (set == "level") return bot.StartLevel(number);
  if (set == "classic") return bot.StartMode(Mode::Classic);
  if (set == "gravity") return bot.StartMode(Mode::Gravity);
  if (set == "100") return bot.StartMode(Mode::_100Ball);

  bot.ClosePopups();
  if (set == "rescue") {
    if (number > std::ssize(RescueMapController::Instance->listMaps)) return false;
    RescueMapController::Instance->LoadMap(number - 1);
  } else {
    MapLoader* loader = GetMapData::Instance.Get();
    if (set == "christmas") loader = GetMapDataXmas::Instance.Get();
    if (number > loader->TotalLevel()) return false;
    loader->SelectLevel(number - 1);
    loader->UnlockMap();
  }
  return bot.WaitForTurn();
}

GameResult PlayOnce(const Plan& plan, int number, int attempt) {
  const TempFolder folder;
  PlayerData record;
  record.Stars.assign(plan.set == "level" ? number - 1 : 0, 1);
  Options options;
  options.dataFolder = folder.Path() / "data";
  options.settingsFile = folder.Write("settings.json", "{}");
  options.seed = number * 1000 + attempt;
  options.store[GameMaster::playerKey] = record.ToJson();

  Driver game(options);
  Bot bot(game, attempt);
  bot.angles = plan.angles;
  if (!Begin(bot, plan.set, number))
    throw std::runtime_error(fmt::format("{} {} could not be started", plan.set, number));
  return bot.PlayToEnd();
}

// Reports the first win, or else the last try. Answers whether there was a win.
bool PlayAndReport(const Plan& plan, int number) {
  constexpr std::array kOutcomes{"won", "lost", "stuck"};
  GameResult reported;
  int reportedTry = 0;
  int wins = 0;
  int mostStars = 0;
  for (int attempt = 1; attempt <= plan.tries && (mostStars < plan.stars || plan.playsEveryTry);
       ++attempt) {
    const GameResult result = PlayOnce(plan, number, attempt);
    if (wins == 0) reported = result, reportedTry = attempt;
    if (result.outcome == GameResult::Outcome::Won) ++wins;
    mostStars = std::max(mostStars, result.stars);
  }
  fmt::print("{} {}: {} try={} turns={} score={} stars={} seconds={:.0f}{}{}\n", plan.set, number,
             kOutcomes.at(static_cast<std::size_t>(reported.outcome)), reportedTry, reported.turns,
             reported.score, reported.stars, reported.seconds,
             plan.stars > 1 ? fmt::format(" best={}", mostStars) : "",
             plan.playsEveryTry ? fmt::format(" wins={}/{}", wins, plan.tries) : "");
  std::fflush(stdout);
  return wins > 0;
}

}  // namespace
}  // namespace quindle

int main(int count, char** arguments) {
  quindle::Plan plan;
  CLI::App app("Plays Quindle's levels with no items. Exit status 2: a level was not won.");
  app.add_option("--set", plan.set, "What to play; in the last three the number is only a seed")
      ->check(CLI::IsMember({"level", "trip", "christmas", "rescue", "classic", "gravity", "100"}));
  const auto inRange = CLI::Range(1, 100'000);
  app.add_option("--from", plan.from, "First level, from 1")->check(inRange);
  app.add_option("--to", plan.to, "Last level (default: the first)")->check(inRange);
  app.add_option("--tries", plan.tries, "Tries for each level (default: 3)")->check(inRange);
  app.add_option("--angles", plan.angles, "Angles weighed for each shot (default: 48)")
      ->check(inRange);
  app.add_option("--stars", plan.stars, "Try on until a win has this many, and report the best")
      ->check(CLI::Range(1, 3));
  app.add_flag("--all-tries", plan.playsEveryTry, "Play on after a win, and count the wins");
  CLI11_PARSE(app, count, arguments);

  bool wonAll = true;
  const int status = quindle::RunProgram("quindle-bot", [&] {
    for (int number = plan.from; number <= std::max(plan.to, plan.from); ++number)
      wonAll &= quindle::PlayAndReport(plan, number);
  });
  return status == 0 && !wonAll ? 2 : status;
}
