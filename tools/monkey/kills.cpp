// A child process plays and shops until it is killed. In every frame it writes the frame's number
// under the first and the last key of the store, so a commit that was torn shows; and after every
// commit that changed anything else it adds the whole store to a journal. Sometimes it suspends the
// game first, as a phone does before it ends one, and waits to be killed.
#include <fmt/core.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <nlohmann/json.hpp>
#include <thread>

#include "driver/temp_folder.h"
#include "monkey/monkey.h"
#include "monkey/trail.h"
#include "monkey/trials.h"
#include "platform/desktop/sqlite_store.h"

namespace quindle {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr const char* kFirstSeal = " seal";
constexpr const char* kLastSeal = "~seal";
// A player goes on with the same save for this many kills.
constexpr int kKillsPerSave = 5;

struct Commit {
  int seal = 0;
  bool isInGame = false;
  StoreEntries entries;
  // The game was suspended for good after this commit.
  bool isSuspended = false;
};

int TakeSeal(StoreEntries& entries, const char* key) {
  const auto node = entries.extract(key);
  return node ? std::get<int>(node.mapped()) : 0;
}

// Binary, because a stored text need not be UTF-8.
void Append(std::ostream& journal, const Commit& commit) {
  Json entries = Json::object();
  for (const auto& [key, value] : commit.entries) {
    std::visit([&](const auto& held) { entries[key] = held; }, value);
  }
  Json::to_cbor({commit.seal, commit.isInGame, entries, commit.isSuspended}, journal);
  journal.flush();
}

// Without a last one that was cut short.
std::vector<Commit> ReadJournal(const fs::path& file) {
  std::vector<Commit> commits;
  std::ifstream journal(file, std::ios::binary);
  for (Json json; (json = Json::from_cbor(journal, false, false)).is_array();) {
    Commit& commit = commits.emplace_back(Commit{json[0], json[1]});
    commit.isSuspended = json[3];
    for (const auto& [key, value] : json[2].items()) {
      commit.entries[key] =
          value.is_string() ? StoreValue(value.get<std::string>()) : value.get<int>();
    }
  }
  return commits;
}

// Writes a byte to `ready` once the game is up. Never returns.
void PlayUntilKilled(std::uint64_t seed, const Setup& setup, const fs::path& folder, int ready,
                     std::optional<std::chrono::microseconds> suspendAfter) {
  std::ofstream journal(folder / "journal", std::ios::binary);
  Commit last;
  // The store as the game holds it, which may be more than its last commit.
  const auto held = [] {
    Commit now{.isInGame = Monkey::IsInGame(), .entries = DeviceStore().Entries()};
    now.seal = TakeSeal(now.entries, kFirstSeal);
    TakeSeal(now.entries, kLastSeal);
    return now;
  };
  const auto note = [&] {
    Commit now = held();
    if (now.entries != last.entries || now.isInGame != last.isInGame)
      Append(journal, last = std::move(now));
  };

  Tally tally;
  Monkey monkey(seed, setup, folder, tally);
  monkey.mayRestart = false;
  monkey.drawnPercent = 0;
  monkey.favourites = {"OpenShop",    "/Buy",    "/Content/", "OpenAlbum",
                       "ChoosePhoto", "/Unlock", "/Use"};
  monkey.Restart();
  World& world = World::Current();
  world.onFrameStart.Add(&world, [] {
    const int seal = DeviceStore().GetInt(kFirstSeal) + 1;
    for (const char* key : {kFirstSeal, kLastSeal}) DeviceStore().SetInt(key, seal);
  });
  world.onCommit.Add(&world, note);
  note();
  if (write(ready, "!", 1) != 1) return;
  if (!suspendAfter) {
    monkey.Play(std::numeric_limits<int>::max());
    return;
  }
  const auto start = std::chrono::steady_clock::now();
  while (std::chrono::steady_clock::now() - start < *suspendAfter) monkey.Play(1);
  monkey.SuspendForGood();
  Commit suspended = held();
  suspended.isSuspended = true;
  Append(journal, suspended);
  for (;;) pause();
}

// The exit status of a child that found a fault, as after a suspend, and printed it.
constexpr int kFoundFault = 3;

std::string WhyItEnded(int status) {
  if (WIFEXITED(status) && WEXITSTATUS(status) == kFoundFault) {
    return "the game found the fault above before it was killed";
  }
  return "the game ended before it was killed";
}

// The life counts from the byte that the child writes or, `fromLaunch`, from before its start-up.
void KillAfter(std::chrono::microseconds life, bool fromLaunch,
               const std::function<void(int ready)>& play) {
  int ready[2];
  if (pipe(ready) != 0) throw std::runtime_error("cannot make a pipe");
  std::fflush(stdout);
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("cannot start a process");
  if (child == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const int failed = RunProgram("the game to be killed", [&] { play(ready[1]); });
    Trail::Print();
    _exit(failed ? kFoundFault : 1);
  }
  close(ready[1]);
  char byte = 0;
  const bool isUp = fromLaunch || read(ready[0], &byte, 1) == 1;
  if (isUp) std::this_thread::sleep_for(life);
  kill(child, SIGKILL);
  close(ready[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!isUp || !WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL)
    throw Finding(WhyItEnded(status));
}

void Examine(const fs::path& folder, Tally& tally) {
  // On a copy, so that the next game has to recover the store by itself.
  const TempFolder copy;
  fs::copy(folder, copy.Path());
  StoreEntries saved = SqliteStore(copy.Path() / "store.db").ReadAll();
  for (const auto& file : fs::directory_iterator(copy.Path())) {
    if (file.path().string().find(".damaged") != std::string::npos) {
      throw Finding("a database was set aside as damaged");
    }
  }

  const std::vector<Commit> commits = ReadJournal(folder / "journal");
  for (std::size_t i = 1; i < commits.size(); ++i) {
    tally.events["payments before a kill"] +=
        Ledger(commits[i].entries).HasPaidSince(Ledger(commits[i - 1].entries));
  }
  const int seal = TakeSeal(saved, kFirstSeal);
  if (seal != TakeSeal(saved, kLastSeal)) throw Finding("half of a commit was kept");
  if (commits.empty()) {
    ++tally.events["kills during start-up"];
    return;
  }
  const Commit& last = commits.back();
  if (last.isSuspended) {
    ++tally.events["kills of a suspended game"];
    if (saved != last.entries) throw Finding("a suspended game's store was not all kept");
    return;
  }
  if (seal < last.seal) throw Finding("a commit was lost");
  if (saved == last.entries) return;
  // Killed between a commit and its entry in the journal.
  ++tally.events["kills in the moment of a change"];
  Ledger(saved).CheckFollows(Ledger(last.entries), last.isInGame);
}

}  // namespace

bool KillAtRandom(const Plan& plan) {
  Tally tally;
  int failures = 0;
  std::optional<TempFolder> folder;
  bool hasRecord = false;
  for (int round = 0; round < plan.rounds; ++round) {
    const std::uint64_t seed = plan.seed + static_cast<std::uint64_t>(round);
    Trail::Begin(fmt::format("kill {} of quindle-monkey kill --seed {}", round + 1, plan.seed));
    Dice dice(seed);
    Setup setup = DrawSetup(dice);
    // No test aid erases the store, and no download replaces it.
    setup.settings = R"({"sign_in": "decline"})";
    setup.options.store.clear();
    if (round % kKillsPerSave == 0) folder.emplace(), hasRecord = false;
    const bool fromLaunch = dice.Percent(15);
    const auto life = std::chrono::microseconds(dice.Int(0, fromLaunch ? 40'000 : 800'000));
    // As often before the kill as after it.
    std::optional<std::chrono::microseconds> suspendAfter;
    if (!fromLaunch && dice.Percent(25))
      suspendAfter = std::chrono::microseconds(dice.Int(0, 800'000));
    if (!hasRecord) setup.options.store["Player"] = DrawRichRecord(dice);
    hasRecord |= !fromLaunch;
    fs::remove(folder->Path() / "journal");
    try {
      KillAfter(life, fromLaunch, [&](int ready) {
        PlayUntilKilled(seed, setup, folder->Path(), ready, suspendAfter);
      });
      Examine(folder->Path(), tally);
    } catch (const std::exception& error) {
      Trail::Report(error);
      ++failures;
    }
  }
  tally.PrintEvents();
  fmt::print("{} kills, {} failed\n", plan.rounds, failures);
  return failures == 0;
}

}  // namespace quindle
