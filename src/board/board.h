// The board manager. It builds the bricks of a game (board_build.cpp), brings in new rows
// (board_rows.cpp), steps them after each turn and ends the game (board_step.cpp), and holds the
// cells that stay behind (board_blocks.cpp), the undo (board_undo.cpp), the items' effects
// (board_items.cpp) and the rescue limits (board_rescue.cpp).
#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "board/brick.h"
#include "board/brick_codes.h"
#include "core/enums.h"
#include "core/game_controller.h"
#include "engine/physics/collider.h"
#include "engine/template.h"

namespace quindle {

class LevelData;
class LocalCountDown;
class ReadWrite;

// The flat colour that a code has on the interest trip and in the level preview, if any.
std::optional<Color> InterestTripColor(int code);

class GenFollowData : public Component {
 public:
  static inline Handle<GenFollowData> Instance;

  // A row label and a column.
  using Cell = std::pair<int, int>;

  // Set by the scene. Code k is entry k - 1 of `_bricks`.
  std::vector<Template> _bricks;
  Handle<ReadWrite> _data;
  // The centre of column 0 in the lowest visible row, the cell, and the columns and visible rows.
  Vec2 _start{-5, -1};
  Vec2 _size{1, 1};
  Vec2 _sizeMap{11, 6};
  // The next level row to place, counted from 1 at the end of the level's lists.
  int _currentRow = 2;
  // Seconds from a step to the next row.
  float _timeDown = 0.5f;
  std::vector<Handle<Object>> _closeOver;
  Vec2 _startGravity{-4, -1};
  Vec2 _sizeGravity{kGravityStep, kGravityStep};
  // Kinds 0 to 3 are numbered, 4 is the power brick and 5 the extra ball.
  std::vector<Template> _bricksGravity;
  PhysicsMaterial _brickMatGravity;
  std::vector<Handle<Object>> _closeOverGravity;

  // The main menu's free balls, which last as long as their countdown. A game over ends both.
  bool IsBonus = false;
  Handle<LocalCountDown> bonusCountDown;
  // The next step leaves the bricks where they are.
  bool DontDown = false;
  // From a game over, or a delayed rescue end, until its panel.
  bool __gameOver = false;
  // The numbered level that was built last.
  int currentLevel = 0;
  // Fired before the bricks move, and emptied after each step.
  Signal<> whenFinish;
  // Rescue seconds and shots left.
  int time = 0;
  int move = 0;

  // --- Building ---

  // The level must exist: see MaxLevelNormal.
  void LoadLevel(int level);
  void NextLevel(int next);
  void Generate100Ball();
  void GenerateClassic();
  void GenerateGravity();
  void GenerateNewMaps();
  void GenerateHappyMaps();
  void GenerateRecuseMaps();
  // Builds any level as a numbered one is built.
  void LoadLevelData(const LevelData& level);
  // Takes the game off the board, with everything that it still had pending.
  void Clear();

  // --- Queries ---

  // The shown bricks, oldest first. The pointers are good for this frame.
  std::vector<BaseBrick*> AllBricks() const;
  // The same without a list; `visit` may hit bricks, but not add any.
  template <class Visit>
  void ForEachBrick(Visit visit) const {
    for (const Handle<BaseBrick>& brick : _mapGen) {
      if (brick && brick->ActiveSelf()) visit(*brick);
    }
  }
  const std::vector<Template>& GetAllBricks() const { return _bricks; }
  // For a code above 0. One beyond the table takes the last template.
  const Template& TemplateOf(int code) const;
  // The level that was built last.
  const LevelData& CurrentLevelData() const;
  const RecueMode& RescueModeCurrentLevel() const { return m_rescueModeCurrentLevel; }
  int MaxLevelNormal() const;
  // The game has ended, its end is pending, or there is none.
  bool IsGameOver() const { return __gameOver || _phase != Phase::Playing; }
  // False too while the board is stepping, or waiting to, and its next row is still to come.
  bool CanShoot() const { return !IsGameOver() && !_isStepping; }
  // Changes when an undo or the end of play calls off what is still under way on the board.
  int Epoch() const { return _epoch; }
  // What a brick sets off to land later (its own end, a rocket, a bomb's wave) holds one of these
  // until it has landed or is called off. A turn is judged only once none is held.
  using Landing = std::shared_ptr<const int>;
  Landing AwaitLanding() const { return _landing; }
  bool IsLanding() const { return _landing.use_count() > 1; }

  // --- The step ---

  // `whenReady` runs once the next row is in, if play goes on.
  void DownMapGen(Action whenReady = {});
  void UpMapGen(Action whenReady = {});
  // Shows the danger markers, then ends the level or lets play go on. After a lost game, it takes
  // the game up again: that is the revive.
  void CheckFinish(Action notFinish = {}, bool isDown = true);
  void ChangeStateGameOver();
  void TurnOffWarn();
  // Whether the cell rests on a blocked one.
  bool CheckBlock(int row, int column) const;
  // The same, given the blocked cells of its column.
  static bool CheckBlock(int row, const std::vector<Cell>& listBlock);
  const std::vector<Cell>& BlockedCells() const { return _listBlockDontMove; }

  // --- Undo ---

  // At every shot.
  void SaveDataUndo();
  bool IsCanUndo() const { return !saveMap.empty(); }
  void Undo();

  // --- Items ---

  // Whether the item of that index (see GameMaster::UseItem) could do anything now.
  bool CanTakeItem(int index) const;
  void CreateUnbreakableBlock();
  void CreateHorizonAndVertical();
  void DealRandomDamage();
  void RemoveBottomLine();
  void CreateRocketItem() { ReplaceRandomBrick(BrickCode::kRocket); }
  void CreateLaserBombItem() { ReplaceRandomBrick(BrickCode::kLaserBomb); }
  void CreateCrossBombItem() { ReplaceRandomBrick(BrickCode::kCrossBomb); }

  // --- Rescue limits. The first outcome of a level holds. ---

  // At every shot.
  void Shoot();
  void StopCountDown();
  // The turn that is under way is the level's last.
  bool IsOutOfMoves() const;
  float GetTime() const { return static_cast<float>(time); }
  // The level's outcome is chosen: from now on the board sells no help, and neither its moves nor
  // its time change the outcome. The balls come home. Answers false when it was decided before.
  bool DecideRescue(bool isWon);
  // The scene plays the outcome that was decided, and then ends the level.
  void ActionWinRescue(float timeShowWin);
  void ActionLoseRescue(float timeShowLose);

  void OnCreate() override { Instance = this; }
  void OnFirstFrame() override;
  void OnApplicationPause(bool isPaused) override;

 private:
  // Ending: a rescue level is decided and its scene is playing. Lost: a revive may still follow.
  enum class Phase { Playing, Ending, Lost, Over };

  // Where the cells of the running game are. Bricks are drawn at `fill` of a cell.
  struct Grid {
    Vec2 start{0};
    Vec2 cell{1};
    int slots = 0;
    float fill = 0.95f;

    Vec2 Centre(int column, int slot) const { return start + cell * Vec2(column, slot); }
  };

  struct SavedBrick {
    Handle<BaseBrick> brick;
    int number = 0;
    BaseBrick::TypeEffect effect{};
  };

  static Mode CurrentMode();

  Grid NormalGrid() const;
  int BonusBalls(int count) const { return IsBonus ? count : 0; }
  void Build(const LevelData& level, const Grid& grid, int balls);
  void GenerateMap();
  void GenerateList();
  void CalculateNumberBlock() const;
  void Rescale();
  int LevelRows() const;
  BaseBrick& CreateBrick(const Template& kind, Cell cell, Vec3 position);
  // The same, rising out of the background.
  BaseBrick& EnterBrick(const Template& kind, Cell cell, Vec2 position);

  int NextRowLabel() const;
  const std::vector<int>& NextRowCodes() const;
  void PlaceLevelRow(int slot);
  void GenerateOneRow();
  // True when the next level row is wholly blocked.
  bool CheckCanGen() const;
  bool IsEntryBlocked(int column) const;
  void AddOneRow();
  void AddOneRowGravity(bool first);
  void UpRow();

  void ChangeScore();
  void SettleClearedBoard();
  bool HasScoringBrick() const;
  bool BeginStep(Action& whenReady, bool isDown);
  Routine StepWhenLanded(bool isDown);
  void CallOffLandings();
  bool ReachesLine(bool isDown);
  void HideBonusBricks();
  void MoveBricks(bool isDown);
  void GameOver();
  void EndStep(Action whenReady, bool isDown);
  Routine FinishLevel(bool isDown);
  void ShowDanger(bool isDown);
  void RecordFinish() const;
  void Win();
  void Block(BaseBrick& brick);
  bool IsBlocked(Cell cell) const;
  BaseBrick* StandingAt(Cell cell) const;
  std::vector<BaseBrick*> StandingBricks() const;
  void IncreaseBlock();
  void RemoveBlock(int row, int column);
  void ShowBrickBlocked() const;

  std::vector<Cell> FreeCells() const;
  // Takes a random cell out of `all`, and answers where it is.
  Vec2 GetRandom(std::vector<Cell>& all, Cell& pos) const;
  void ReplaceRandomBrick(int code);

  void CountDownTime();
  void RunOutRescue();
  bool BeginRescueEnd(bool isWon);
  void ActionWin();
  void ActionLose();

  std::shared_ptr<const LevelData> _level;
  Grid _grid;
  // Every brick since the build. Hidden ones stay until the next shot, for the undo.
  std::vector<Handle<BaseBrick>> _mapGen;
  // The block item's.
  std::vector<Handle<BaseBrick>> _bonusBricks;
  // The newest gravity row.
  std::vector<Handle<BaseBrick>> lastInit;
  std::vector<Cell> _listBlockDontMove;
  // Generated Classic and Gravity rows, plus one.
  int countRow = 1;
  // One more than the rows that the build placed and the steps since.
  int countRowForItemRay = 1;
  int _builtRows = 0;

  Phase _phase = Phase::Over;
  int _epoch = 0;
  Landing _landing = std::make_shared<const int>();
  // From a shot to its step, and from a step, or from the end of a turn that waits for its
  // landings, to its finish check.
  bool _isTurnOpen = false;
  bool _isStepping = false;
  Action _whenReady;

  std::vector<SavedBrick> saveMap;
  int totalBalls = 0;
  // Both set by an undo: no row enters, and no game over is tested, at the step that follows.
  bool isUndoForGen = false;
  bool undoFunc = false;

  RecueMode m_rescueModeCurrentLevel;
  bool isTimeCount = false;
  bool isTurnCount = false;
  bool isStartCount = false;
  bool _isRescueWon = false;
  // The scene has asked for the end of the outcome that was decided.
  bool _isRescueEndDue = false;
};

}  // namespace quindle
