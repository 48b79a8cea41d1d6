/*
 * Turns the choice of a mode or level into a playable board. Each mode's entry picks the level
 * data, a grid and a number of balls, and hands them to Build. Build stores the level and grid,
 * lets GenerateMap clear the old board and place the new bricks, and then starts the ball
 * controller of the mode. GenerateMap and the rows it places read _level and _grid, so both must
 * be set before it runs.
 */
#include <algorithm>

#include "board/board.h"
#include "board/fire_point_controller.h"
#include "board/map_loaders.h"
#include "board/read_write.h"
#include "core/game_master.h"
#include "engine/log.h"
#include "play/gravity/fire_point_gravity_controller.h"
#include "play/play_ui.h"
#include "play/rescue/rescue_map_controller.h"

namespace quindle {
namespace {

// Shared out among the columns: 11 columns give cells of 1, and 22 give 0.5.
constexpr float kBoardWidth = 11;

// The grid of a map that is shown whole, with `columns` of it between the walls.
float CellFor(int columns) { return kBoardWidth / static_cast<float>(std::max(columns, 1)); }

int Columns(const LevelData& level) {
  return level.rowIndex.empty() ? 0 : static_cast<int>(level.rowIndex.front().Column.size());
}

int Rows(const LevelData& level) { return static_cast<int>(level.rowIndex.size()); }

}  // namespace

Mode GenFollowData::CurrentMode() { return GameMaster::Instance->currentMode; }

// --- One build per mode ---

void GenFollowData::LoadLevel(int level) {
  currentLevel = level;
  LoadLevelData(_data->_levels[level]);
}

// The argument is an offset, so -1 goes back one level; a step past either end does nothing.
void GenFollowData::NextLevel(int next) {
  const int level = currentLevel + next;
  if (level >= 0 && level < MaxLevelNormal()) LoadLevel(level);
}

void GenFollowData::LoadLevelData(const LevelData& level) {
  Build(level, NormalGrid(), level.StartBall + BonusBalls(10));
}

void GenFollowData::Generate100Ball() { LoadLevelData(LevelData(Mode::_100Ball)); }

void GenFollowData::GenerateClassic() { LoadLevelData(LevelData(Mode::Classic)); }

void GenFollowData::GenerateGravity() {
  const LevelData level(Mode::Gravity);
  Build(level, NormalGrid(), level.StartBall);
}

void GenFollowData::GenerateNewMaps() {
  const LevelData& level = GetMapData::Instance->data;
  // There are as many slots as rows, so the whole map is built at once and no row is left for
  // GenerateOneRow.
  Build(level, {{-5, -9}, Vec2(CellFor(Columns(level))), Rows(level), 0.9f}, 50 + BonusBalls(10));
}

void GenFollowData::GenerateHappyMaps() {
  const LevelData& level = GetMapDataXmas::Instance->data;
  Build(level, NormalGrid(), level.StartBall + BonusBalls(100));
}

void GenFollowData::GenerateRecuseMaps() {
  const RescueMapController& rescue = *RescueMapController::Instance;
  const auto& limits = GameController::Instance->rescueConfig.listLevelData;
  // A negative selection turns into a huge index here, so the size test below also sends it to the
  // default limits.
  const auto selected = static_cast<std::size_t>(rescue.levelSelected);
  m_rescueModeCurrentLevel = selected < limits.size() ? limits[selected] : RecueMode();
  time = m_rescueModeCurrentLevel.time;
  move = m_rescueModeCurrentLevel.move;
  isTimeCount = time > 0;
  isTurnCount = move > 0;
  isStartCount = false;
  Log::Info("{}", time);
  Log::Info("{}", move);

  const LevelData& level = rescue.data;
  // Four columns are left out of the division and so reach beyond the board's width: a map of 15
  // columns still gets cells of 1.
  Build(level, {{-6.3f, -9}, Vec2(CellFor(Columns(level) - 4)), Rows(level)}, level.StartBall);
  if (isTimeCount) {
    PlayUI::Instance->SetCountDownTime(time);
  } else if (isTurnCount) {
    PlayUI::Instance->SetTurn(move);
  }
}

// --- The steps of a build ---

GenFollowData::Grid GenFollowData::NormalGrid() const {
  return {_start, _size, static_cast<int>(_sizeMap.y)};
}

void GenFollowData::Build(const LevelData& level, const Grid& grid, int balls) {
  // The board keeps its own copy, since callers such as Generate100Ball pass a temporary.
  _level = std::make_shared<const LevelData>(level);
  _grid = grid;
  GenerateMap();
  const bool isGravity = CurrentMode() == Mode::Gravity;
  if (isGravity) {
    FirePointGravityController::Instance->StartLevel(balls);
  } else {
    FirePointController::Instance->StartLevel(balls);
  }
  GameController::Instance->ResetScore();
  if (!isGravity) PlayUI::Instance->ChangeFooter(false);
}

void GenFollowData::Clear() {
  // Pending landings, routines and timers are called off before the state is reset, so that
  // nothing from the old game acts on the new one.
  CallOffLandings();
  StopAllRoutines();
  CancelInvoke();
  _phase = Phase::Over;
  // FinishLevel and StepWhenLanded clear _isStepping when they resume. Once stopped they never do,
  // and a flag left set would make BeginStep put off every later step.
  __gameOver = DontDown = undoFunc = isUndoForGen = _isTurnOpen = _isStepping = false;
  _isRescueEndDue = false;
  _whenReady = {};
  whenFinish.Clear();
  saveMap.clear();
  _listBlockDontMove.clear();
  _mapGen.clear();
  _bonusBricks.clear();
  lastInit.clear();
  object().DestroyChildren();
  TurnOffWarn();
}

void GenFollowData::GenerateMap() {
  Clear();
  _phase = Phase::Playing;
  countRow = countRowForItemRay = 1;
  CalculateNumberBlock();
  if (CurrentMode() != Mode::Gravity) return GenerateList();
  // Every row enters at the same height, so the earlier rows rise before the next one is added.
  AddOneRowGravity(true);
  UpRow();
  AddOneRowGravity(true);
  UpRow();
  AddOneRowGravity(true);
}

void GenFollowData::GenerateList() {
  tween::SetCapacity(1250, 50);
  // A level of 30 rows on 9 slots builds 9 now, and the other 21 enter one at a time after later
  // steps.
  _builtRows = std::min(LevelRows(), _grid.slots);
  _currentRow = 1;
  for (int slot = 0; slot < _builtRows; ++slot) {
    PlaceLevelRow(slot);
    ++countRowForItemRay;
  }
  Rescale();
}

// Sets the scores for the second and third star from the number of scoring bricks. With 27 of
// them, (270 + 10) * 20 * 0.5 / 2.8 gives about 1000, and 1.4 times that about 1400.
void GenFollowData::CalculateNumberBlock() const {
  int scoring = 0;
  for (const Row& row : _level->rowIndex) {
    for (const int code : row.Column) {
      if (code > 0 && TemplateOf(code).Get<BaseBrick>()->CalculateScore) ++scoring;
    }
  }
  const float twoStars = static_cast<float>((10 * scoring + 10) * 20) * 0.5f / 2.8f;
  const std::array thresholds{static_cast<int>(twoStars), static_cast<int>(twoStars * 1.4f)};
  GameController::Instance->SetScoreStar(thresholds);
  if (CurrentMode() != Mode::Gravity) PlayUI::Instance->SetScoreStar(thresholds[0], thresholds[1]);
}

void GenFollowData::Rescale() {
  for (const Handle<BaseBrick>& brick : _mapGen) brick->FitCell(_grid.cell.x, _grid.fill);
}

// The brick becomes a child of the board, which is how Clear destroys it, and joins _mapGen, which
// is how steps and finish checks find it.
BaseBrick& GenFollowData::CreateBrick(const Template& kind, Cell cell, Vec3 position) {
  auto& brick = kind.Instantiate(&object(), position).Require<BaseBrick>();
  brick.Row = cell.first;
  brick.Column = cell.second;
  _mapGen.emplace_back(brick);
  return brick;
}

BaseBrick& GenFollowData::EnterBrick(const Template& kind, Cell cell, Vec2 position) {
  BaseBrick& brick = CreateBrick(kind, cell, Vec3(position, 1));
  tween::LocalMoveZ(brick.object(), 0, 0.5f);
  return brick;
}

// --- Queries ---

std::vector<BaseBrick*> GenFollowData::AllBricks() const {
  std::vector<BaseBrick*> bricks;
  bricks.reserve(_mapGen.size());
  ForEachBrick([&](BaseBrick& brick) { bricks.push_back(&brick); });
  return bricks;
}

std::vector<BaseBrick*> GenFollowData::StandingBricks() const {
  std::vector<BaseBrick*> bricks = AllBricks();
  std::erase_if(bricks, [](const BaseBrick* brick) { return !brick->IsStanding(); });
  return bricks;
}

const Template& GenFollowData::TemplateOf(int code) const {
  // Codes count from 1: with 40 templates, code 1 takes index 0, and code 45 is held to index 39.
  // Code 0 would wrap to a huge index and make at() throw, so those who read codes from a map skip
  // it first.
  return _bricks.at(std::min(static_cast<std::size_t>(code), _bricks.size()) - 1);
}

const LevelData& GenFollowData::CurrentLevelData() const {
  static const LevelData kNone;
  // The reference to a real level lasts only until the next Build replaces _level.
  return _level ? *_level : kNone;
}

int GenFollowData::LevelRows() const { return Rows(CurrentLevelData()); }

int GenFollowData::MaxLevelNormal() const { return _data->_levels.size(); }

}  // namespace quindle
