// What the monkey did last, so that every kind of failure can say how it came about.
#pragma once

#include <stdexcept>
#include <string>

namespace quindle {

// A promise that the game did not keep.
struct Finding : std::runtime_error {
  using runtime_error::runtime_error;
};

namespace Trail {

// From now on a crash, a sanitizer's report or a frame that never ends prints the trail too.
void PrintOnCrash();
// Empties the trail. The heading says how to run the same round again.
void Begin(std::string heading);
void Add(std::string step);
// Both go to standard error.
void Report(const std::exception& failure);
void Print();

}  // namespace Trail
}  // namespace quindle
