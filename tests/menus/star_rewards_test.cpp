/*
 * Plays the game from the menu with a chosen number of stars and checks what the battle pass and
 * the star bar pay for them. Tests set up a player record, act through taps, direct calls or a
 * finished level, and compare balances, popups and icons with the reward tables. Claims and
 * payments outlive a start of the game, so some tests start it more than once. The last test needs
 * no game and feeds broken tables to their readers.
 */
#include "engine/assets.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "menus/bar_get_score.h"
#include "menus/battle_pass.h"
#include "menus/quest.h"
#include "menus/reward_popups.h"
#include "support/game_test.h"

namespace quindle {
namespace {

using BattlePassTest = GameTest;
using StarBarTest = GameTest;

PlayerData WithBestStars(int stars, bool isPremium = false) {
  PlayerData record = GameTest::WithStarsWon(stars);
  record.BattlePassPremium = isPremium;
  return record;
}

TEST_F(BattlePassTest, ReachedRowsAreClaimedTogetherAndOnlyOnce) {
  StartAtMenu(WithBestStars(8));
  // The rows are copied, because they are still needed after the second start below has replaced
  // the game they come from.
  const auto rows = Find<BattlePassConfig>().BattlePass;
  // Eight stars must reach exactly the second row, or the sums below would count the wrong rows.
  ASSERT_EQ(rows[1].starUnlock, 8);
  EXPECT_TRUE(IsShown("BattlePassDue"));
  Tap("OpenBattlePass");
  Wait(0.2);
  EXPECT_FALSE(IsShown("ClaimPremium"));
  EXPECT_TRUE(IsShown("Row0/Premium/Lock"));
  Tap("ClaimFree");
  Find<BattlePassConfig>().ClaimFree();
  EXPECT_EQ(Hub().Gem(), rows[0].freeRuby + rows[1].freeRuby);
  // The premium rewards of those rows stay out of reach without the track, and light nothing.
  for (int popups = 2; popups > 0; --popups) {
    // The reward popup lies over the battle pass, so two steps back lead to the menu.
    Wait(0.5);
    game->Back();
  }
  Wait(0.5);
  EXPECT_FALSE(IsShown("BattlePass"));
  EXPECT_FALSE(IsShown("BattlePassDue"));

  StartAtMenu(WithBestStars(rows[2].starUnlock, true));
  // What the star bar paid for the same stars.
  const int paid = Hub().Gem();
  Tap("OpenBattlePass");
  Wait(0.2);
  Tap("ClaimPremium");
  Find<BattlePassConfig>().ClaimFree();
  // The free rewards of the first two rows were claimed before this start and stay claimed, so
  // only the third row adds its free one.
  EXPECT_EQ(Hub().Gem() - paid,
            rows[0].premiumRuby + rows[1].premiumRuby + rows[2].premiumRuby + rows[2].freeRuby);
  // Each claim shows its own reward, the second after the first.
  for (int popups = 3; popups > 0; --popups) {
    Wait(0.5);
    game->Back();
  }
  Wait(0.5);
  EXPECT_FALSE(IsShown("BattlePassDue"));
}

TEST_F(BattlePassTest, OnlyReadableClaimsAreTakenFromTheStore) {
  // Three stars reach the first row but not the second at 8, so the button depends on the first
  // row's claim alone. A stored starUnlock of 999 changes nothing, and a null row does not spoil
  // the one before it.
  const std::pair<const char*, bool> cases[] = {
      {"{", false},
      {R"({"BattlePass":7})", false},
      {R"({"BattlePass":[{"freeClaim":true,"starUnlock":999},null]})", true},
  };
  for (const auto& [text, isClaimed] : cases) {
    options.store["BattlePass"] = text;
    StartAtMenu(WithBestStars(3));
    EXPECT_EQ(Find<BattlePassConfig>().claimFreeBtn->interactable, !isClaimed) << text;
  }
}

TEST_F(StarBarTest, EachMarkPaysOnceAndTheIconsShowWhatIsAhead) {
  StartAtMenu();
  BarGetScore& bar = *BarGetScore::Instance;
  using enum TypeReward;
  // The amounts are powers of two, so a total tells which marks have paid: 47 is 1+2+4+8+32, with
  // the 16 gone to bCoin. A cycle is 30 stars long, and its marks have paid by 15, 23 and 30.
  bar.listRewards = {{{1, Gem}, {2, Gem}, {4, Gem}}, {{8, Gem}, {16, bCoin}, {32, Gem}}};
  const std::pair<int, int> starsAndRubies[] = {{14, 0}, {15, 1}, {15, 1},  {22, 1},  {23, 3},
                                                {30, 7}, {31, 7}, {54, 15}, {60, 47}, {60, 47}};
  for (const auto& [stars, rubies] : starsAndRubies) {
    Hub().GetData().Stars.assign(stars, 1);
    bar.LoadData();
    EXPECT_EQ(Hub().Gem(), rubies) << stars;
    // The first look at a new cycle pays and shows the last one.
    bar.LoadData();
    const RewardBarSingle& second = *bar.rewardBars[1];
    EXPECT_EQ(second.imgReward->sprite, stars / 30 == 1 ? second.bCoin : second.ruby) << stars;
  }
  EXPECT_EQ(Hub().Balance(bCoin), 16);
}

TEST_F(StarBarTest, PaysWhenALevelIsFinishedAndNotAgainAfterARestart) {
  StartAtMenu(WithLevelsWon(4));
  const auto [number, type] = BarGetScore::Instance->listRewards[0].turn1;
  Hub().PlayGame(4);
  Wait(0.1);
  Hub().FinishLevel(4, 2);
  EXPECT_TRUE(NormalReward::Instance->IsShow());
  EXPECT_EQ(Hub().Balance(type), number);
  // Started without a record, the game goes on from the stored one, in which the mark is already
  // paid.
  Start();
  EXPECT_EQ(Hub().Balance(type), number);
}

TEST(RewardTables, BrokenEntriesAreRefusedByName) {
  struct Case {
    std::function<void(const Table&)> read;
    const char* text;
    const char* named;
  };
  const auto missions = [](const Table& list) { Quest::ReadCatalogue(list, 1); };
  // The error must name the file for an empty list, and the entry and field for a bad value. The
  // two rows at 5 stars fail at the second, since a row may not repeat the stars of the one
  // before.
  const Case cases[] = {
      {missions, "[]", "t.json"},
      {missions, R"([{"info":"","target":0,"rubies":1,"counts":"OnPlayGravity"}])", "[0].target"},
      {missions, R"([{"info":"","target":1,"rubies":1,"counts":"OnPlayXmas"}])", "[0].counts"},
      {TypeRewardBar::ReadList, "[]", "t.json"},
      {TypeRewardBar::ReadList, R"([{"turn1":{"type":"Pearl","value":1}}])", "[0].turn1.type"},
      {BattlePassRowData::ReadLadder,
       R"([{"stars":5,"free":1,"premium":1},{"stars":5,"free":1,"premium":1}])", "[1].stars"},
  };
  for (const auto& [read, text, named] : cases) {
    try {
      read(Table::Parse(text, "t.json"));
      ADD_FAILURE() << "accepted " << text;
    } catch (const AssetError& error) {
      EXPECT_NE(std::string_view(error.what()).find(named), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace quindle
