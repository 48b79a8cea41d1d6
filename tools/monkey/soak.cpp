#include <fmt/core.h>
#include <malloc.h>

#include "bot/bot.h"
#include "core/game_master.h"
#include "driver/temp_folder.h"
#include "monkey/trail.h"
#include "monkey/trials.h"
#include "play/play_ui.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace quindle {
namespace {

constexpr int kMostLosses = 20;

struct Usage {
  // Objects, components, tweens and the like.
  long live = 0;
  // Of those, the ones that wait on the shelf: templates, and pools that grow to the busiest
  // moment.
  long shelved = 0;
  long heapKilobytes = 0;
};

Usage Measure() {
#ifdef __SANITIZE_ADDRESS__
  const std::size_t heap = __sanitizer_get_current_allocated_bytes();
#else
  const std::size_t heap = mallinfo2().uordblks + mallinfo2().hblkhd;
#endif
  Usage usage{.live = static_cast<long>(LiveTrackableCount()),
              .heapKilobytes = static_cast<long>(heap / 1024)};
  for (const Object* object : World::Current().Shelf().Tree()) {
    usage.shelved += 1 + std::ssize(object->Components());
  }
  return usage;
}

// Pools and caches fill early on, so only the second half of a run is held to this.
bool IsFlat(const std::vector<Usage>& samples) {
  constexpr long kSpareObjects = 20, kSpareKilobytes = 256;
  const Usage &middle = samples[samples.size() / 2], &last = samples.back();
  return last.live - last.shelved <= middle.live - middle.shelved + kSpareObjects &&
         last.heapKilobytes <= middle.heapKilobytes + kSpareKilobytes;
}

void Sample(std::vector<Usage>& samples, std::string_view what, int count) {
  const Usage& usage = samples.emplace_back(Measure());
  fmt::print("after {} {}: {} live, {} more on the shelf, heap {} kB\n", count, what,
             usage.live - usage.shelved, usage.shelved, usage.heapKilobytes);
}

// Through every popup, ad and revive offer, to the first turn of the next level or the next try.
void GoOn(Driver& game, Bot& bot) {
  for (int tries = 0; !Bot::CanShoot(); ++tries) {
    if (tries == 50) throw Finding("the next level does not start");
    game.Tap("OpenLose");
    bot.ClosePopups();
    game.Tap("PlayPreview") || game.Tap("Btn_Main");
    game.Wait(1);
  }
}

void Open(Driver& game, Bot& bot, int levelIndex) {
  GameMaster::Instance->PlayGame(levelIndex);
  PlayUI::Instance->OpenPreview(true);
  GoOn(game, bot);
  game.Wait(5);
}

}  // namespace

bool Soak(const Plan& plan) {
  Trail::Begin("quindle-monkey soak");
  const TempFolder folder;
  Driver game({.dataFolder = folder.Path() / "data",
               .settingsFile = folder.Write("settings.json", "{}"),
               .seed = plan.seed,
               .now = DateTime::Parse("2026-03-01T12:00:00")});
  Bot bot(game);
  if (!bot.StartLevel(1)) throw Finding("the first level does not start");

  std::vector<Usage> afterLevels, afterReloads;
  const int levelsPerSample = std::max(plan.levels / 5, 1);
  for (int won = 0, losses = 0; won < plan.levels;) {
    Trail::Add(fmt::format("play level {}", won + 1));
    const bool isWon = bot.PlayToEnd().outcome == GameResult::Outcome::Won;
    GoOn(game, bot);
    losses = isWon ? 0 : losses + 1;
    if (losses == kMostLosses) throw Finding(fmt::format("the bot cannot win level {}", won + 1));
    if (!isWon || ++won % levelsPerSample != 0) continue;
    // Always on the same board, and without leaving the play screen, which might tidy up.
    Open(game, bot, 0);
    Sample(afterLevels, "levels", won);
    Open(game, bot, won);
  }

  for (int reload = 1; reload <= plan.reloads; ++reload) {
    Trail::Add("reload the scene");
    // With balls in the air.
    bot.Shoot(bot.ChooseShot());
    game.Wait(1);
    World::Current().ReloadScene();
    game.Wait(5);
    if (reload % std::max(plan.reloads / 5, 1) == 0) Sample(afterReloads, "reloads", reload);
    if (!bot.StartLevel(plan.levels + 1)) throw Finding("no level starts after a reload");
  }
  if (!IsFlat(afterLevels)) throw Finding("levels leave something behind");
  if (!IsFlat(afterReloads)) throw Finding("reloads leave something behind");
  return true;
}

}  // namespace quindle
