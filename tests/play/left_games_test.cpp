// A best that the screen has shown is kept, and a skin's trial ends with its game, however the game
// is left: by the pause panel, a quit, or a suspend that the system ends. Each case starts from a
// fresh data folder.
#include "menus/shop/skin_popups.h"
#include "online/online_test.h"
#include "play/finish_panel.h"
#include "support/case_table.h"

namespace quindle {
namespace {

class LeftGameTest : public OnlineTest, public testing::WithParamInterface<StepCase<LeftGameTest>> {
 public:
  void ClassicClosed();
  void GravitySuspendedAndEnded();
  void HundredBallsLeftByThePausePanel();
  void BestKeptOnTheWayIsStillSent();
  void TrialClosedAtTheFinishPanel();
  void TrialSuspendedOnTheWayHome();

 protected:
  void OpenMode(std::string_view mode) {
    StartOnline({});
    Tap("OpenModePopup");
    Wait(0.5);
    Tap(mode);
    Wait(1.5);
  }
  // A shot through the middle of the field, played out.
  void PlayTurn() {
    Shoot();
    Wait(12);
  }
  // As a phone does when the player comes back; the game has paused meanwhile.
  void SuspendAndResume() {
    game->Suspend();
    game->Resume();
    Wait(0.1);
    if (State() == StatePlayPanel::Pause) Tap("Btn_Main");
  }
  // Once the count-up has reached it.
  int ShownScore(std::string_view label) {
    Wait(0.6);
    return std::stoi(TextOf(label));
  }
  // From the menu, then into the first level with the skin.
  void PlayOnTrial() {
    StartOnline({});
    Tap("OpenShop");
    Tap("OpenTabBall");
    Wait(0.1);
    Tap("Flower20");
    Wait(0.1);
    Tap("Sheet/WathAdsBall");
    WatchVideo(*game);
    ClosePopups();
    ASSERT_TRUE(BallPopup::UseWatchAdsBall());
    ASSERT_TRUE(Hub().PlayGame(0));
    Wait(0.1);
    Begin();
  }
  static bool IsTrialOver() {
    return !BallPopup::UseWatchAdsBall() &&
           BallData{Saved().BallType, Saved().SizeBall} == BallData{};
  }
  std::vector<std::string> TakeScores() {
    std::vector<std::string> scores;
    for (const auto& [head, body] : peer.TakeRequests()) {
      if (head.starts_with("PUT /score")) scores.push_back(body.substr(body.find("\"type\"")));
    }
    return scores;
  }
};

void LeftGameTest::ClassicClosed() {
  OpenMode("ModeClassic");
  for (int turn = 0; turn < 4; ++turn) PlayTurn();
  const int best = ShownScore("ClassicMode/Best/BestScore");
  ASSERT_GT(best, 0);
  EXPECT_EQ(ShownScore("ClassicMode/Score"), best);
  Start();
  EXPECT_EQ(Hub().HighScoreClassic(), best);
}

void LeftGameTest::GravitySuspendedAndEnded() {
  OpenMode("ModeGravity");
  game->Press({272, 600});
  game->Release();
  ASSERT_TRUE(game->WaitUntil([] { return GameController::Instance->Score() > 0; }));
  const int best = ShownScore("GravityPanel/Header/ScoreBoard/Best/BestScore");
  game->Suspend();
  Kill();
  EXPECT_EQ(Hub().HighScoreGravity(), best);
}

void LeftGameTest::HundredBallsLeftByThePausePanel() {
  for (const char* wayOut : {"ButtonHome", "Btn_one"}) {
    SCOPED_TRACE(wayOut);
    OpenMode("Mode100Ball");
    Shoot();
    Wait(2);
    Tap("Pause");
    Wait(0.4);
    const int score = GameController::Instance->Score();
    ASSERT_GT(score, 0);
    Tap(wayOut);
    PassInterstitial(*game);
    EXPECT_EQ(Hub().HighScore100Ball(), score);
    Start();
    EXPECT_EQ(Hub().HighScore100Ball(), score);
  }
}

// Kept by a suspend during the game and at its revive offer, it is a new best all the same when
// the game ends at the finish panel.
void LeftGameTest::BestKeptOnTheWayIsStillSent() {
  OpenMode("ModeClassic");
  PlayTurn();
  SuspendAndResume();
  ASSERT_GT(Hub().HighScoreClassic(), 0);
  Lose();
  SuspendAndResume();
  Tap("OpenLose");
  Wait(0.5);
  EXPECT_TRUE(Ui()._FinishPanel->confetti->IsPlaying());
  EXPECT_EQ(TakeScores(), std::vector{fmt::format(R"("type":"classicScore","score":{}}})",
                                                  GameController::Instance->Score())});
}

void LeftGameTest::TrialClosedAtTheFinishPanel() {
  PlayOnTrial();
  // The game is not over yet.
  SuspendAndResume();
  EXPECT_TRUE(BallPopup::UseWatchAdsBall());
  Win();
  Wait(1);
  ASSERT_TRUE(IsShown("FinishPanel"));
  Start();
  EXPECT_TRUE(IsTrialOver());
}

void LeftGameTest::TrialSuspendedOnTheWayHome() {
  PlayOnTrial();
  Tap("Pause");
  Wait(0.4);
  Tap("ButtonHome");
  game->Suspend();
  Kill();
  EXPECT_TRUE(IsTrialOver());
}

const StepCase<LeftGameTest> kCases[] = {
    {"AClassicBestIsKeptWhenTheGameIsClosed", &LeftGameTest::ClassicClosed},
    {"AGravityBestIsKeptWhenTheSystemEndsTheSuspendedGame",
     &LeftGameTest::GravitySuspendedAndEnded},
    {"AHundredBallsScoreIsKeptWhenThePausePanelLeavesTheGame",
     &LeftGameTest::HundredBallsLeftByThePausePanel},
    {"ABestKeptByASuspendIsStillSentAndCelebrated", &LeftGameTest::BestKeptOnTheWayIsStillSent},
    {"ATrialEndsWhenTheGameIsClosedAtItsFinishPanel", &LeftGameTest::TrialClosedAtTheFinishPanel},
    {"ATrialEndsWhenTheSystemEndsAGameOnItsWayHome", &LeftGameTest::TrialSuspendedOnTheWayHome},
};

TEST_P(LeftGameTest, KeepsWhatTheScreenShowed) { RunStep(*this); }

INSTANTIATE_TEST_SUITE_P(LeftGame, LeftGameTest, testing::ValuesIn(kCases), CaseName());

}  // namespace
}  // namespace quindle
