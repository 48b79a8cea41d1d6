// What the ad wrappers share. They are static and outlive the scene, so they own no timers.
#pragma once

#include "core/game_master.h"
#include "engine/scheduler.h"
#include "engine/world.h"
#include "platform/ads.h"

namespace quindle {

// The test unit in test mode, else the production unit.
inline const std::string& AdUnitInUse(AdFormat format) {
  return Service<AdUnits>().For(format, GameMaster::Instance->isTestMode);
}

inline std::string Describe(const Ad& ad) {
  return ad.Response().value_or(AdResponse()).description;
}

inline void AfterRealSeconds(float seconds, Action action) {
  Service<Scheduler>().Call(World::Current(), Clock::Real, seconds, std::move(action));
}

// A caller's action refers to its scene, so it does nothing after a reload. `action` may be empty.
inline Action WhileSceneLasts(Action action) {
  return [hub = GameMaster::Instance, action = std::move(action)] {
    if (hub && action) action();
  };
}

}  // namespace quindle
