/*
 * Tests the ruby bank that fills when a level is won and can be emptied once it is full. The
 * amount depends on the level and its stars, is capped at 1450 in the bank, and is stored apart
 * from the flying animation that shows it. The cases therefore compare the saved record with the
 * screen at chosen moments, and break the animation off in several ways to see that the amount is
 * added exactly once.
 */
#include "menus/pig_bank.h"

#include "menus/reward_popups.h"
#include "play/play_ui.h"
#include "support/game_test.h"

namespace quindle {
namespace {

class PigBankTest : public GameTest {
 protected:
  static PigBank& Bank() { return *PigBank::Instance; }
  // The first level is won already, so that its win here fills nothing by itself.
  void StartWithBank(int rubies) {
    PlayerData record = WithLevelsWon(1);
    record.PigBankRubies = rubies;
    StartAtMenu(record);
  }
  // The bank fills as a level is won.
  void Fill(int level, int stars) {
    // Level 0 is played whatever the arguments are; they go straight to the bank and decide just
    // the amount. The win state is entered first, as in a real win.
    Hub().PlayGame(0);
    Wait(0.1);
    PlayUI::Instance->ChangeState(StatePlayPanel::Win);
    Bank().OpenPigBankRubies(level, stars);
  }
};

TEST(PigBank, PaysByBandAndStars) {
  // Level, stars, rubies. 40 and 41 lie on either side of one band's edge, 200 and 201 of another.
  const int cases[][3] = {{0, 0, 20}, {40, 2, 30}, {41, 2, 150}, {200, 3, 250}, {201, 1, 300}};
  for (const auto& [level, stars, rubies] : cases) {
    EXPECT_EQ(PigBank::CalRubies(level, stars), rubies) << level;
  }
}

TEST_F(PigBankTest, TheAnimationWaitsForTheRewardPopupAndAddsUpToTheCap) {
  StartWithBank(1400);
  Fill(41, 3);
  NormalReward::Instance->GetReward(TypeReward::Gem, 1, false);
  Wait(5);
  NormalReward::Instance->Container->SetActive(false);
  // The animation starts from the closing of the popup, not from the win: nothing is shown after
  // 3.4 seconds, and the label is there at 3.8. It names the full 250 although just 50 fitted
  // under the cap.
  Wait(3.4);
  // Stored with the win, and shown when the animation ends.
  EXPECT_EQ(Saved().PigBankRubies, 1450);
  EXPECT_FALSE(IsShown("Added"));
  Wait(0.4);
  EXPECT_EQ(TextOf("Added"), "+250");

  Tap("CloseCompletePig");
  Wait(0.5);
  // The bank is full now, so a further win must not open the animation.
  Bank().OpenPigBankRubies(42, 3);
  EXPECT_FALSE(IsShown("PigBankComplete"));
}

TEST_F(PigBankTest, AnInterruptedFillIsAddedOnce) {
  const std::pair<const char*, Action> interruptions[] = {
      {"a tap anywhere",
       [&] {
         game->Press({20, 900});
         game->Release();
         EXPECT_FALSE(Bank().IsPigBankShow());
       }},
      {"the back key", [&] { game->Back(); }},
      {"leaving the screen", [&] { Hub().EndPlay(); }},
      {"a pause",
       [&] {
         // The amount must be saved by the time the game is suspended, since a suspended game may
         // not come back.
         game->Suspend();
         EXPECT_EQ(Saved().PigBankRubies, 150);
         game->Resume();
       }},
      {"quitting", [&] { Start(); }},
  };
  for (const auto& [name, interrupt] : interruptions) {
    SCOPED_TRACE(name);
    StartWithBank(100);
    Fill(0, 3);
    // Waits until rubies are in flight, so that the interruption lands in the middle: 100 before,
    // 150 after.
    ASSERT_TRUE(game->WaitUntil([] { return IsShown("FlyingRuby"); }));
    interrupt();
    EXPECT_EQ(Saved().PigBankRubies, 150);
    EXPECT_FALSE(IsShown("FlyingRuby"));
    Wait(4);
    // Closing once more, long after the end, must not add the 50 again.
    Bank().CloseCompletePig();
    EXPECT_EQ(Saved().PigBankRubies, 150);
  }
}

TEST_F(PigBankTest, OnlyAFullBankIsCollected) {
  for (const int rubies : {1449, 1450}) {
    const bool isFull = rubies == 1450;
    StartWithBank(rubies);
    EXPECT_EQ(IsShown("BankFull"), isFull);
    Tap("OpenRubyBank");
    Wait(0.2);
    EXPECT_EQ(TextOf("RubyBank/Window/Sheet/Head") == "The bank is full!", isFull);
    game->Tap("UseRubiesBank");
    // Asks again without the button. A full bank must not pay twice, and one at 1449 must not pay
    // at all.
    Bank().Collect();
    Start();
    EXPECT_EQ(Hub().Gem(), isFull ? rubies : 0);
    EXPECT_EQ(Hub().PigBankRubies(), isFull ? 0 : rubies);
  }
}

}  // namespace
}  // namespace quindle
