/*
 * Checks when the finish panel's confetti plays: after a win until the player moves on, and after
 * a lost Classic game only if it set a new best score.
 */
#include "play/finish_panel.h"
#include "play/play_test.h"

namespace quindle {
namespace {

class CelebrationTest : public PlayTest {
 protected:
  static bool IsCelebrating() { return Ui()._FinishPanel->confetti->IsPlaying(); }
};

TEST_F(CelebrationTest, AWinIsCelebratedUntilTheNextLevel) {
  OpenLevel(Player(3, 0), 0);
  Begin();
  Win();
  EXPECT_TRUE(IsCelebrating());
  Wait(0.4);
  Tap("Btn_Main");
  Wait(0.1);
  EXPECT_FALSE(IsCelebrating());
}

TEST_F(CelebrationTest, OnlyANewBestScoreIsCelebrated) {
  // The one score added beats a stored best of 0 but not 1000.
  for (const int best : {0, 1000}) {
    PlayerData record;
    record.HighScoreClassic = best;
    StartMode(Mode::Classic, record);
    GameController::Instance->AddScore();
    Lose();
    Tap("OpenLose");
    Wait(0.5);
    EXPECT_EQ(IsCelebrating(), best == 0) << best;
  }
}

}  // namespace
}  // namespace quindle
