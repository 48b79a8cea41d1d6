// A decided game stands still until the player chooses what comes next: no brick breaks, the score
// stays, no help is sold, and nothing that happens later overturns the outcome. Each case starts
// from a fresh data folder.
#include <memory>

#include "board/level_data.h"
#include "engine/input.h"
#include "engine/world.h"
#include "monkey/decided.h"
#include "monkey/stillness.h"
#include "monkey/trail.h"
#include "play/gravity/fire_point_gravity_controller.h"
#include "play/play_test.h"
#include "rescue/rescue_test.h"
#include "support/ads.h"
#include "support/case_table.h"

namespace quindle {
namespace {

using enum StatePlayPanel;

class DecidedTest : public RescueTest, public testing::WithParamInterface<StepCase<DecidedTest>> {
 public:
  void GravityAtTheReviveOffer();
  void RescueTrapBrokenWithUndoAtHand();
  void RescueLastChoiceTakenAsTheMovesRunOut();
  void ItemTappedAsTheGuideOpens();

 protected:
  // What the monkey's checks of a game that stands still found.
  struct Watch {
    Stillness stillness;
    DecidedGame decided;
    std::vector<std::string> findings;
    bool isOn = true;
  };
  std::shared_ptr<Watch> _watch;

  // From now on, the monkey's checks of a game that stands still run after every frame.
  void WatchStillness() {
    _watch = std::make_shared<Watch>();
    World::Current().onCommit.Add(&World::Current(), [watch = _watch] {
      if (!watch->isOn) return;
      try {
        watch->stillness.Check();
        watch->decided.Check();
      } catch (const Finding& finding) {
        watch->findings.emplace_back(finding.what());
      }
    });
  }
  void ExpectNoFinding() const {
    if (!_watch) return;
    _watch->isOn = false;
    EXPECT_TRUE(_watch->findings.empty()) << _watch->findings.front();
  }
  // As quick fingers tap: a press and a release in two short frames.
  static void QuickTap(std::string_view name) {
    constexpr float kQuickFrame = 0.002f;
    const std::optional<Vec2> point = Driver::ReachablePoint(*Driver::Find(name));
    ASSERT_TRUE(point) << name;
    Service<InputQueue>().Press(*point);
    World::Current().RunFrame(kQuickFrame);
    Service<InputQueue>().Release();
    World::Current().RunFrame(kQuickFrame);
  }

  static int Score() { return GameController::Instance->Score(); }
  static int BrickCount() { return static_cast<int>(Board().AllBricks().size()); }
  static bool IsUndoOffered() {
    return Handle<Object>(Driver::Find("FunctionUndo"))->Require<Button>().interactable;
  }
};

// Shots called back at once, until the rows reach the line: balls of the losing turn are still
// out when the offer opens.
void DecidedTest::GravityAtTheReviveOffer() {
  StartAtMenu();
  WatchStillness();
  Hub().PlayGame(Mode::Gravity);
  Wait(1.5);
  const Launcher& launcher = *FirePointGravityController::Instance;
  const auto isReady = [&] { return launcher.IsReady() || IsShown("RevivePopup"); };
  for (int turn = 0; turn < 20 && !IsShown("RevivePopup"); ++turn) {
    ASSERT_TRUE(game->WaitUntil(isReady, 30));
    if (IsShown("RevivePopup")) break;
    game->Press({270, 600});
    game->Frame();
    game->Release();
    game->Frame();
    Tap("BackAllBall");
    Wait(0.1);
  }
  ASSERT_TRUE(IsShown("RevivePopup"));
  const int score = Score(), bricks = BrickCount();
  Wait(6);
  EXPECT_EQ(Score(), score);
  EXPECT_EQ(BrickCount(), bricks);
  EXPECT_EQ(Saved().HighScoreGravity, score);
  // The balls sent home are there for the next shot.
  Tap("Revive");
  ASSERT_TRUE(AdIsOnScreen());
  WatchVideo(*game);
  EXPECT_TRUE(game->WaitUntil([&] { return launcher.IsReady(); }, 30));
  EXPECT_EQ(Saved().HighScoreGravity, score);
}

// The trap of the closing wall breaks; the loss plays for a moment before the screen is blocked.
void DecidedTest::RescueTrapBrokenWithUndoAtHand() {
  OpenPopup(2);
  Hub().ChangeDataItem(TypeReward::Gem, 1000);
  Tap("StartRescueMap");
  WatchStillness();
  Wait(1);
  WasteShot();
  game->Press(Camera::Main()->WorldToScreen({5, -8, 0}));
  Wait(0.1);
  game->Release();
  Wait(0.1);
  ASSERT_TRUE(IsUndoOffered());
  const auto traps = [] {
    return std::ranges::count_if(Board().object().GetAllInChildren<RescueDeathBrick>(),
                                 &BaseBrick::IsStanding);
  };
  const int rubies = Hub().Gem();
  const auto standing = traps();
  Break<RescueDeathBrick>();
  game->Frame();
  Tap("FunctionUndo");
  EXPECT_EQ(Hub().Gem(), rubies);
  EXPECT_LT(traps(), standing);
  EXPECT_TRUE(EndsIn(Lose));
  EXPECT_EQ(Saved().Gem, rubies);
}

// The thief and the dog: the wall is taken away and the bat taken, which wins once the glass is
// gone. The glass is the last choice, taken as the last move is played out.
void DecidedTest::RescueLastChoiceTakenAsTheMovesRunOut() {
  Play(4);
  WatchStillness();
  Tap("HideWall");
  Tap("GetBaseBallBat");
  Wait(0.5);
  while (Board().move > 1) WasteShot();
  game->Press(Camera::Main()->WorldToScreen({5, -8, 0}));
  Wait(0.1);
  game->Release();
  Wait(2.5);
  ASSERT_EQ(Board().move, 0);
  Tap("HideGlass");
  // The thief is on his way to the bat when the last turn ends.
  Wait(0.5);
  PlayUI::Instance->FunctionBackAllBall();
  EXPECT_TRUE(EndsIn(Win, 15));
  EXPECT_EQ(Rescue().levelSelected, 5);
}

// The Guide is opened, and an item that wins is tapped before the Guide has grown over it: the
// press reaches the game, and the win is the player's own, not one behind the Guide.
void DecidedTest::ItemTappedAsTheGuideOpens() {
  PlayerData record = WithLevelsWon(60);
  record.Gem = 1000;
  StartAtMenu(record);
  ASSERT_TRUE(Hub().PlayGame(record.GetLevel()));
  Wait(0.1);
  Tap("PlayPreview");
  Wait(0.5);
  LevelData level;
  level.StartBall = 3;
  level.rowIndex.assign(1, Row{std::vector(LevelData::kColumns, int{BrickCode::kSquare})});
  level.rowValue.assign(1, Row{std::vector(LevelData::kColumns, 500)});
  Board().LoadLevelData(level);
  // Once closed, the Guide opens by growing from nothing.
  Tap("OpenDescription");
  Wait(0.5);
  game->Back();
  Wait(0.6);
  WatchStillness();
  QuickTap("OpenDescription");

  QuickTap("UseRemoveLine");
  Wait(0.5);
  EXPECT_EQ(State(), Win);
}

TEST_P(DecidedTest, StandsAsDecided) {
  RunStep(*this);
  ExpectNoFinding();
}

const StepCase<DecidedTest> kCases[] = {
    {"GravityAtTheReviveOffer", &DecidedTest::GravityAtTheReviveOffer},
    {"RescueTrapBrokenWithUndoAtHand", &DecidedTest::RescueTrapBrokenWithUndoAtHand},
    {"RescueLastChoiceTakenAsTheMovesRunOut", &DecidedTest::RescueLastChoiceTakenAsTheMovesRunOut},
    {"ItemTappedAsTheGuideOpens", &DecidedTest::ItemTappedAsTheGuideOpens},
};
INSTANTIATE_TEST_SUITE_P(Decided, DecidedTest, testing::ValuesIn(kCases), CaseName());

}  // namespace
}  // namespace quindle
