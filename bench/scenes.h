// The situations that are measured, played in the shipped scene.
#pragma once

#include <benchmark/benchmark.h>

#include "driver/driver.h"
#include "driver/temp_folder.h"
#include "engine/ui/scroll_view.h"

namespace quindle {

// The board is this many bricks across and down.
inline constexpr int kBoardSide = 11;

// The save of a player with 3,000 levels behind them, as the store keeps it.
std::string VeteranRecord();

class Scene {
 public:
  virtual ~Scene() = default;
  // One frame without drawing. What only keeps the scene going is not timed.
  virtual void Frame(benchmark::State& state) = 0;

 protected:
  Scene();

  TempFolder _folder;
  Driver _game;
};

// A turn that never ends: the floor throws the balls back, and the bricks are mended every second.
class BusyBoard : public Scene {
 public:
  explicit BusyBoard(int balls);
  void Frame(benchmark::State& state) override;

 private:
  void CheckIsBusy() const;

  int _balls;
  int _frames = 0;
};

// The level map, dragged up and down at two screens a second.
class ScrollingMap : public Scene {
 public:
  ScrollingMap();
  void Frame(benchmark::State& state) override;

 private:
  engine::Handle<engine::ScrollView> _map;
  int _frames = 0;
};

}  // namespace quindle
