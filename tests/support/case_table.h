// A table of cases that are steps of one fixture, each run from a fresh fixture and named in the
// report by its own name:
//
//   class KeptTest : public PlayTest, public testing::WithParamInterface<StepCase<KeptTest>> {...};
//   TEST_P(KeptTest, EndsAsEarned) { RunStep(*this); }
//   INSTANTIATE_TEST_SUITE_P(Kept, KeptTest, testing::ValuesIn(kCases), CaseName());
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace quindle {

template <class Fixture>
struct StepCase {
  const char* name;
  void (Fixture::*run)();

  friend void PrintTo(const StepCase& step, std::ostream* out) { *out << step.name; }
};

template <class Fixture>
void RunStep(Fixture& fixture) {
  (fixture.*fixture.GetParam().run)();
}

// Names each instance of a parameterised test after its case.
inline auto CaseName() {
  return [](const auto& info) { return std::string(info.param.name); };
}

}  // namespace quindle
