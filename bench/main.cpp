// Runs the benchmarks in shuffled turns, and prints each figure beside its reference and its
// target. It takes Google Benchmark's options, such as --benchmark_filter=Drawn.
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "app/application.h"

namespace {

// The medians of one benchmark. Times are milliseconds.
struct Result {
  double clock = 0;
  // Of every thread.
  double cpu = 0;
  // Stays 0 for a benchmark that sets no "calls" counter; `megabytes` does the same without "MB".
  double drawCalls = 0;
  double megabytes = 0;
};

// Receives the runs in place of the console reporter and keeps only the medians for Report. The
// key is the function name followed directly by its arguments, such as GameFrame200.
class Collector : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context& context) override {
    const benchmark::CPUInfo& machine = context.cpu_info;
    fmt::print("{} processors at {:.1f} GHz, load average {:.1f}\n", machine.num_cpus,
               machine.cycles_per_second / 1e9, machine.load_avg.empty() ? 0 : machine.load_avg[0]);
    // The line would otherwise wait in the buffer through the whole run when the output is a pipe.
    std::fflush(stdout);
    return true;
  }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // One failed benchmark ends the program without a table. A scene that calls SkipWithError
      // arrives here too.
      if (run.error_occurred) throw std::runtime_error(run.error_message);
      // Medians exist only when a benchmark is repeated. With a single repetition nothing is
      // stored, and Report leaves the rows out.
      if (run.aggregate_name != "median") continue;
      const auto counter = [&](const char* name, double otherwise) {
        const auto found = run.counters.find(name);
        return found == run.counters.end() ? otherwise : found->second.value;
      };
      // Adjusted times are nanoseconds per iteration, as no benchmark here sets another unit. The
      // "cpu" counter is in seconds, so its fallback is turned into seconds as well before both
      // become milliseconds: 2,000,000 ns is 0.002 s, then 2 ms.
      results[run.run_name.function_name + run.run_name.args] = {
          run.GetAdjustedRealTime() / 1e6, counter("cpu", run.GetAdjustedCPUTime() / 1e9) * 1e3,
          counter("calls", 0), counter("MB", 0)};
    }
  }

  std::map<std::string, Result> results;
};

// Keeps about three digits: 0.1234 becomes "0.123 ms", 12.34 becomes "12.3 ms" and 250 stays "250
// ms".
std::string Milliseconds(double time) {
  return fmt::format("{:.{}f} ms", time, time < 1 ? 3 : time < 100 ? 1 : 0);
}

// Prints a Markdown table as it goes. The constructor writes the heading, so it must run before
// the first row.
class Report {
 public:
  explicit Report(std::map<std::string, Result> results) : _results(std::move(results)) {
    fmt::print("\n| | Figure | Reference | Result | At most | |\n|---|---|---|---|---|---|\n");
  }

  // Gives two rows, one for clock time and one for CPU time, each chosen by a pointer to a member.
  // When a filter has left out either benchmark there is no row; the check also keeps operator[]
  // from adding a zero result.
  void Ratio(std::string_view what, const char* figure, const char* reference, double most) {
    if (!_results.contains(figure) || !_results.contains(reference)) return;
    for (const auto& [kind, time] : {std::pair("clock", &Result::clock), {"CPU", &Result::cpu}}) {
      const double own = _results[figure].*time, bare = _results[reference].*time;
      Row(fmt::format("{}, {} | {} | {} | {:.2f} x", what, kind, Milliseconds(own),
                      Milliseconds(bare), own / bare),
          own / bare, most);
    }
  }

  void DrawCalls(std::string_view what, const char* figure, double most) {
    if (!_results.contains(figure)) return;
    const double calls = _results[figure].drawCalls;
    Row(fmt::format("{}, draw calls | {} | | {}", what, calls, calls), calls, most);
  }

  void MemoryAbove(std::string_view what, const char* figure, const char* reference, double most) {
    if (!_results.contains(figure) || !_results.contains(reference)) return;
    const double own = _results[figure].megabytes, bare = _results[reference].megabytes;
    Row(fmt::format("{} | {:.0f} MB | {:.0f} MB | {:+.0f} MB", what, own, bare, own - bare),
        own - bare, most);
  }

 private:
  // `cells` brings the first four columns with their inner bars. A result equal to its limit
  // counts as met.
  static void Row(const std::string& cells, double result, double most) {
    fmt::print("| {} | {} | {} |\n", cells, most, result <= most ? "met" : "MISSED");
  }

  std::map<std::string, Result> _results;
};

}  // namespace

int main(int count, char** given) {
  return quindle::RunProgram("quindle-bench", [&] {
    // Later options override earlier ones.
    std::vector<std::string> options{given[0], "--benchmark_enable_random_interleaving",
                                     "--benchmark_repetitions=9", "--benchmark_min_time=0.3"};
    options.insert(options.end(), given + 1, given + count);
    std::vector<char*> arguments;
    arguments.reserve(options.size());
    // The pointers lead into the strings of `options`, which must not change from here on.
    for (std::string& option : options) arguments.push_back(option.data());
    count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    // Initialize removes the options it knows and lowers `count`, so whatever is left after the
    // program name is unknown.
    if (count > 1) throw std::runtime_error(std::string("unknown option ") + arguments[1]);

    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    Report report(collector.results);
    report.Ratio("Frame with 200 balls / solver step", "GameFrame200", "SolverStep", 0.5);
    // Five times the balls may take at most six times as long.
    report.Ratio("Frame with 1,000 balls / with 200", "GameFrame1000", "GameFrame200", 6);
    report.Ratio("Drawn board / bare batch", "DrawnBoard", "BareBatch", 3);
    report.DrawCalls("Drawn board", "DrawnBoard", 30);
    report.Ratio("Scrolling map / bare batch", "DrawnMap", "BareBatch", 3);
    report.DrawCalls("Scrolling map", "DrawnMap", 30);
    report.Ratio("First frame / bare window", "GameStart", "BareStart", 3);
    report.MemoryAbove("Peak memory at the first frame", "GameStart", "BareStart", 100);
    report.MemoryAbove("Peak memory after the tour", "GameTour", "BareStart", 100);
  });
}
