#include <algorithm>

#include "board/board.h"
#include "board/fire_point_controller.h"
#include "board/simple_bricks.h"

namespace quindle {

void GenFollowData::SaveDataUndo() {
  _isTurnOpen = true;
  // What an item broke since the last step is gone for good, so its cell is freed now.
  std::exchange(whenFinish, {})();
  std::erase_if(_mapGen, [](const Handle<BaseBrick>& brick) {
    if (!brick->ActiveSelf()) brick->object().Destroy();
    return !brick;
  });

  saveMap.clear();
  for (BaseBrick* brick : StandingBricks())
    saveMap.push_back({brick, brick->Point(), brick->_effect});
  // A ball won before the shot counts even when it has not arrived yet.
  totalBalls = FirePointController::Instance->TotalBallWithGained();
}

void GenFollowData::Undo() {
  const Mode mode = CurrentMode();
  CallOffLandings();
  whenFinish.Clear();
  isUndoForGen = undoFunc = true;

  // A gravity turn is undone after its rise, and so after its new row.
  const bool hasRisen = mode == Mode::Gravity && !_isTurnOpen && IsCanUndo();
  if (hasRisen) {
    for (const Handle<BaseBrick>& brick : std::exchange(lastInit, {})) {
      if (brick) brick->object().Destroy();
    }
    std::erase(_mapGen, nullptr);
  }

  const int discount = mode == Mode::Rescue || mode == Mode::_100Ball ? 1 : 0;
  for (const auto& [brick, number, effect] : std::exchange(saveMap, {})) {
    if (!brick) continue;
    const bool isPickup = dynamic_cast<AddBall*>(brick.Get()) != nullptr;
    brick->_effect = effect;
    brick->Restore(std::max(isPickup ? number : number - discount, 1));
    if (hasRisen) brick->MoveDown(kGravityStep);
  }
  if (mode != Mode::Gravity) FirePointController::Instance->RemoveSpawnBall(totalBalls);
}

}  // namespace quindle
