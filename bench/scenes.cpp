/*
 * Brings the game into the states that the benchmarks time. A Scene starts the game in its own
 * folder with a veteran's save and closes the popups, and a subclass goes on from there. BusyBoard
 * swaps in a full board, shoots, and waits until the balls are in flight; later it checks and
 * mends the board between timed frames. ScrollingMap drags the map before each frame. A scene that
 * can't reach or hold its state throws, so no figure comes from a wrong one.
 */
#include "scenes.h"

#include <algorithm>
#include <stdexcept>

#include "board/ball.h"
#include "board/board.h"
#include "board/fire_point_controller.h"
#include "board/level_data.h"
#include "bot/bot.h"
#include "core/game_master.h"
#include "engine/ui/canvas.h"

namespace quindle {
namespace {

constexpr int kLevelsWon = 3000;
// Three digits, and more than a second of 1,000 balls can wear down.
constexpr int kBrickNumber = 888;

Options OptionsIn(const TempFolder& folder) {
  Options options;
  options.dataFolder = folder.Path() / "data";
  options.settingsFile = folder.Write("settings.json", "{}");
  options.seed = 1;
  options.store[GameMaster::playerKey] = VeteranRecord();
  return options;
}

LevelData FullBoard(int balls) {
  LevelData level;
  level.StartBall = balls;
  level.rowIndex.assign(kBoardSide, {std::vector(kBoardSide, BrickCode::kSquare)});
  level.rowValue.assign(kBoardSide, {std::vector(kBoardSide, kBrickNumber)});
  return level;
}

void MendBricks() {
  GenFollowData::Instance->ForEachBrick([](BaseBrick& brick) {
    if (brick.CurrentPoint != kBrickNumber) brick.SetPoint(kBrickNumber, true);
  });
}

// Counts only children that are balls, are shown and are moving. A ball at rest makes CheckIsBusy
// fail.
int BallsInFlight() {
  return static_cast<int>(
      std::ranges::count_if(FirePointController::Instance->object().Children(), [](Object* child) {
        const Ball* ball = child->Get<Ball>();
        return ball && ball->IsShown() && ball->Rigid->velocity != Vec2(0);
      }));
}

}  // namespace

std::string VeteranRecord() {
  PlayerData record;
  record.Stars.assign(kLevelsWon, 3);
  return record.ToJson();
}

// `_folder` is declared before `_game`, so it exists when the options are made and is removed
// after the game has ended.
Scene::Scene() : _game(OptionsIn(_folder)) {
  _game.Wait(1);
  Bot(_game).ClosePopups();
}

BusyBoard::BusyBoard(int balls) : _balls(balls) {
  Bot bot(_game);
  if (!bot.StartLevel(kLevelsWon + 1)) throw std::runtime_error("the level did not start");
  GenFollowData::Instance->LoadLevelData(FullBoard(balls));
  FindWithTag(kEndLineTag)->SetTag("");
  bot.WaitForTurn();
  bot.Shoot(DirectionAt(50));
  // Twenty balls leave each second.
  for (int second = 0; second <= balls / 18; ++second) {
    _game.Wait(1);
    MendBricks();
  }
  CheckIsBusy();
}

void BusyBoard::Frame(benchmark::State& state) {
  _game.Frame();
  if (++_frames % 60 != 0) return;
  // Pausing the timer has a cost of its own, so the upkeep is done once in 60 frames.
  state.PauseTiming();
  CheckIsBusy();
  MendBricks();
  state.ResumeTiming();
}

void BusyBoard::CheckIsBusy() const {
  const auto bricks = std::ssize(GenFollowData::Instance->AllBricks());
  if (bricks != kBoardSide * kBoardSide || BallsInFlight() != _balls)
    throw std::runtime_error("the board is not full, or not every ball is in flight");
}

ScrollingMap::ScrollingMap() : _map(Driver::Find("LevelMap")->Require<ScrollView>()) {}

void ScrollingMap::Frame(benchmark::State&) {
  // The direction turns every 600 frames: frames 0 to 599 go one way, 600 to 1199 the other.
  const float way = _frames++ / 600 % 2 == 0 ? 1 : -1;
  _map->OnDrag(Vec2(0), Vec2(0, way * Canvas::Size().y / 30));
  _game.Frame();
}

}  // namespace quindle
