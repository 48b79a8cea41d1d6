// The fixture for tests that need the engine but not the game's scene.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "engine/object.h"
#include "engine/world.h"
#include "platform/desktop/data_folder.h"

namespace engine {

// Runs the given functions at the engine's calls.
struct Probe : Component {
  Action created, shown, firstFrame, updated, hidden, destroyed;
  std::function<void(const Collision&)> collided, stayed;
  std::function<void(Collider&)> entered;

  void OnCreate() override { Run(created); }
  void OnShow() override { Run(shown); }
  void OnFirstFrame() override { Run(firstFrame); }
  void OnUpdate() override { Run(updated); }
  void OnHide() override { Run(hidden); }
  void OnDestroy() override { Run(destroyed); }
  void OnCollisionEnter(const Collision& collision) override { Run(collided, collision); }
  void OnCollisionStay(const Collision& collision) override { Run(stayed, collision); }
  void OnTriggerEnter(Collider& trigger) override { Run(entered, trigger); }

  static void Run(const auto& function, auto&... arguments) {
    if (function) function(arguments...);
  }
};

class WorldTest : public testing::Test {
 protected:
  void Frames(long count) {
    while (count-- > 0) world.RunFrame(Time::kFixedStep);
  }
  void Wait(double seconds) { Frames(std::lround(seconds * 60)); }

  // Declared first, so that it is still there when the world's teardown writes to it.
  std::string log;
  World world{{.assetFolder = platform::AssetFolder(),
               .virtualWallClock = DateTime::Parse("2026-03-01T12:00:00")}};
};

}  // namespace engine
