#include "monkey/trail.h"

#include <sys/time.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <string_view>

// The sanitizers end the process by SIGABRT, which is caught below.
extern "C" const char* __asan_default_options() { return "abort_on_error=1"; }
extern "C" const char* __ubsan_default_options() { return "abort_on_error=1:print_stacktrace=1"; }

namespace quindle {
namespace {

// Of processor time, so that a busy machine does not look like a hang.
constexpr time_t kLongestStepSeconds = 120;
constexpr std::size_t kLongestLine = 600;

std::string trailHeading;
std::array<std::string, 40> steps;
std::size_t stepCount = 0;

// Safe in a signal handler.
void WriteLine(std::string_view indent, std::string_view text) {
  for (const std::string_view piece : {indent, text, std::string_view("\n")}) {
    if (write(STDERR_FILENO, piece.data(), piece.size()) < 0) return;
  }
}

void OnFatalSignal(int number) {
  WriteLine("FAILED: ", number == SIGPROF ? "the game hangs" : "the game crashed");
  Trail::Print();
  raise(number);
}

}  // namespace

void Trail::PrintOnCrash() {
  struct sigaction action {};
  action.sa_handler = OnFatalSignal;
  action.sa_flags = SA_ONSTACK | SA_RESETHAND;
  for (const int number : {SIGABRT, SIGPROF}) sigaction(number, &action, nullptr);
#ifndef __SANITIZE_ADDRESS__
  // A stack of its own, in case the game's has overflowed.
  static std::array<char, 1 << 16> spare;
  const stack_t stack{.ss_sp = spare.data(), .ss_size = spare.size()};
  sigaltstack(&stack, nullptr);
  for (const int number : {SIGSEGV, SIGBUS, SIGFPE}) sigaction(number, &action, nullptr);
#endif
}

void Trail::Begin(std::string heading) {
  trailHeading = std::move(heading);
  stepCount = 0;
}

void Trail::Add(std::string step) {
  step.resize(std::min(step.size(), kLongestLine));
  steps[stepCount++ % steps.size()] = std::move(step);
  const itimerval watchdog{.it_value = {.tv_sec = kLongestStepSeconds}};
  setitimer(ITIMER_PROF, &watchdog, nullptr);
}

void Trail::Report(const std::exception& failure) {
  WriteLine("FAILED: ", failure.what());
  Print();
}

void Trail::Print() {
  WriteLine("  ", trailHeading);
  for (std::size_t i = stepCount - std::min(stepCount, steps.size()); i < stepCount; ++i) {
    WriteLine("    ", steps[i % steps.size()]);
  }
}

}  // namespace quindle
