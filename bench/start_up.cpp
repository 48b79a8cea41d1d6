// Whole programs, started with the probe: the time to their first frame and their peak memory.
#include <fmt/core.h>
#include <sys/resource.h>

#include <array>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "core/game_master.h"
#include "scenes.h"

namespace quindle {
namespace {

// The system counts only children that have ended and been waited for, which pclose does in Run.
// User and system time are added.
double ChildrenCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Runs in a folder that holds a veteran's save. Answers the peak memory in MB.
double Run(const TempFolder& folder, std::string_view command) {
  // `exec` puts the program in the shell's place, so the shell adds no process beside it.
  const std::string line = fmt::format("cd '{}' && LD_PRELOAD='{}' exec {}", folder.Path().string(),
                                       PROBE_LIBRARY, command);
  std::FILE* output = popen(line.c_str(), "r");
  std::string last;
  bool isRefused = false;
  for (std::array<char, 512> text{}; output && std::fgets(text.data(), text.size(), output);) {
    last = text.data();
    isRefused = isRefused || last.find(R"("ok":false)") != last.npos;
  }
  // A command fails by its exit status or by a reply with "ok":false on any line.
  if (!output || pclose(output) != 0 || isRefused) throw std::runtime_error("this failed: " + line);
  // The probe prints its figure last, so `last` holds kB: 204800 gives 200 MB.
  return std::stod(last) / 1024;
}

void Measure(benchmark::State& state, const std::string& command) {
  const TempFolder folder;
  folder.Write("settings.json", "{}");
  folder.Write("store.json", nlohmann::json{{GameMaster::playerKey, VeteranRecord()}}.dump());
  Run(folder,
      "'" DRIVER_PROGRAM "' --data data --settings settings.json --store store.json </dev/null");

  // Read after the first run, so that run's CPU time is left out.
  const double before = ChildrenCpuSeconds();
  // The counter is overwritten each time, so the last run's peak stays.
  for (auto _ : state) state.counters["MB"] = Run(folder, command);
  // The library divides this by the iterations: 3 seconds over 10 runs give 0.3.
  state.counters["cpu"] = {ChildrenCpuSeconds() - before, benchmark::Counter::kAvgIterations};
}

std::string Game(std::string_view program) {
  return fmt::format("'{}' --data data --settings settings.json --size 540x960 --seed 1", program);
}

void BareStart(benchmark::State& state) { Measure(state, "'" BARE_PROGRAM "'"); }
BENCHMARK(BareStart)->UseRealTime();

void GameStart(benchmark::State& state) { Measure(state, Game(GAME_PROGRAM)); }
BENCHMARK(GameStart)->UseRealTime();

// Draws every screen and plays a turn.
void GameTour(benchmark::State& state) {
  Measure(state, Game(DRIVER_PROGRAM) + " < '" TOUR_FILE "'");
}
// Its own repetitions take precedence over the nine from main, and the median of two is their
// mean.
BENCHMARK(GameTour)->UseRealTime()->Iterations(1)->Repetitions(2);

}  // namespace
}  // namespace quindle
