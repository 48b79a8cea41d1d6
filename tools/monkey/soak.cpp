#include <fmt/core.h>
#include <malloc.h>

#include "board/brick.h"
#include "board/ball.h"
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

struct Usage {
  // Objects, components, tweens and the like.
  long live = 0;
  // Of those, the ones that wait on the shelf: templates, and pools that grow to the busiest moment.
  long shelved = 0;
  long heapKilobytes = 0;
};

Usage Measure() {
#ifdef __SANITIZE_ADDRESS__
  const std::size_t heap = __sanitizer_get_current_allocated_bytes();
#else
  const std::size_t heap = mallinfo2().uordblks + mallinfo2().hblkhd;
#endif
  Usage usage{.live = static_cast<long>(LiveTrackableCount()), .heapKilobytes = static_cast<long>(heap / 1024)};
  for (const Object* object : World::Current().Shelf().Tree()) {
    usage.shelved += 1 + std::ssize(object->Components());
  }
  return usage;
}

Usage Report(std::string_view moment) {
  const Usage usage = Measure();
  fmt::print("{}: {} live, {} of them shelved, heap {} kB\n", moment, usage.live, usage.shelved, usage.heapKilobytes);
  return usage;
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

}  // namespace

bool Soak(const Plan& plan) {
  Trail::Begin("quindle-monkey soak");
  const TempFolder folder;
  Driver game({.dataFolder = folder.Path() / "data", .settingsFile = folder.Write("settings.json", "{}"), .seed = plan.seed, .now = DateTime::Parse("2026-03-01T12:00:00")});
  Bot bot(game);
  if (!bot.StartLevel(1)) throw Finding("the first level does not start");
  for (int level = 1; level <= plan.levels;) {
    Trail::Add(fmt::format("play level {}", level));
    const bool won = bot.PlayToEnd().outcome == GameResult::Outcome::Won;
    GoOn(game, bot);
    if (won && level++ % 10 == 0) Report(fmt::format("level {}", level - 1));
  }
  for (int reload = 1; reload <= plan.reloads; ++reload) {
    World::Current().ReloadScene();
    game.Wait(3);
    Report(fmt::format("reload {}", reload));
  }
  return true;
}

}  // namespace quindle
