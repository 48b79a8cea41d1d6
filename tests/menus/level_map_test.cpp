/*
 * Checks the level map against the player's record: where the cards lie, which are locked, how
 * many stars they show, and what a tap or a win changes. The cases set up a record with some
 * levels won, start at the menu and read the cards by their number. Card numbers begin at 1 while
 * the game counts levels from 0, so card 5 starts level 4. The newest open level is the one after
 * the last that has stars.
 */
#include "menus/level_map.h"

#include "board/read_write.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "menus/ui_manager.h"
#include "support/game_test.h"

namespace quindle {
namespace {

class LevelMapTest : public GameTest {
 protected:
  static LevelItem& Level(int number) {
    return Handle<Object>(Driver::Find("Item/Level" + std::to_string(number)))
        ->Require<LevelItem>();
  }
  static Vec3 PlaceOf(int number) { return Level(number).object().Position(); }
  // Counts the images that carry the card's own lit sprite, since unlit stars are images in the
  // same list.
  static int StarsOf(int number) {
    const LevelItem& item = Level(number);
    return static_cast<int>(std::ranges::count_if(
        item.Stars, [&](const Handle<Image>& star) { return star->sprite == item.StarUnlock; }));
  }
};

TEST_F(LevelMapTest, WindsUpwardAndShowsTheProgress) {
  StartAtMenu(WithLevelsWon(12, 2));
  // Cards run in rows of five that change direction: 4 to 5 goes right, 6 sits straight above 5, 9
  // to 10 goes left, and 11 is in line with 10.
  EXPECT_LT(PlaceOf(4).x, PlaceOf(5).x);
  EXPECT_EQ(PlaceOf(6).x, PlaceOf(5).x);
  EXPECT_GT(PlaceOf(6).y, PlaceOf(5).y);
  EXPECT_LT(PlaceOf(10).x, PlaceOf(9).x);
  EXPECT_EQ(PlaceOf(11).x, PlaceOf(10).x);
  for (int number = 1; number <= 20; ++number) {
    SCOPED_TRACE(number);
    const LevelItem& item = Level(number);
    // With 12 levels won, 13 is open and current without stars, and 14 onwards is locked.
    EXPECT_EQ(item.Locked->ActiveSelf(), number > 13);
    EXPECT_EQ(item.current->ActiveSelf(), number == 13);
    EXPECT_EQ(StarsOf(number), number < 13 ? 2 : 0);
    // Some cards may have no top arrow, hence the null test before it is asked.
    EXPECT_EQ(item.arrowObjTop && item.arrowObjTop->ActiveSelf(), number % 5 == 0);
  }
  EXPECT_EQ(Level(2).arrowObjRight->LocalRotation().z, 90);
  EXPECT_EQ(Level(7).arrowObjRight->LocalRotation().z, -90);
}

TEST_F(LevelMapTest, OnlyAReachedLevelStartsAndAWinOpensTheNext) {
  StartAtMenu(WithLevelsWon(4));
  Tap("Level6");
  EXPECT_FALSE(UIManager::Instance->IsPlayScene());

  const LevelItem& next = Level(6);
  // Leaves another mode behind on purpose, so that the tap has to set Normal itself.
  Hub().currentMode = Mode::Classic;
  Tap("Level5");
  EXPECT_TRUE(UIManager::Instance->IsPlayScene());
  EXPECT_EQ(Hub().currentMode, Mode::Normal);
  EXPECT_EQ(Hub().CurrentLevel(), 4);

  // Level 4 is card 5. Its win brings 2 stars, which makes 14 with the 12 from the four levels won
  // before. The card after it must open at once, before the map is shown again.
  Hub().FinishLevel(4, 1);
  EXPECT_TRUE(next.Unlocked->ActiveSelf());
  Hub().EndPlay();
  EXPECT_EQ(StarsOf(5), 2);
  EXPECT_EQ(TextOf("StarTotal"), "14");
}

TEST_F(LevelMapTest, ComesBackToTheNewestLevelAndMarksColourLevels) {
  StartAtMenu();
  const LevelPack& levels = Find<ReadWrite>()._levels;
  // Starts at 50 so that the card lies far up the map and the return really has to scroll.
  int colour = 50;
  while (colour < levels.size() && !levels.IsColourLevel(colour)) ++colour;
  ASSERT_LT(colour, levels.size());

  Tap("Level1");
  // One entry per won level, so levels 0 to colour - 1 are won and card colour + 1 is the newest.
  Hub().GetData().Stars.assign(colour, 1);
  Hub().EndPlay();
  const LevelItem& item = Level(colour + 1);
  EXPECT_NEAR(PlaceOf(colour + 1).y, Driver::Find("LevelMap")->Position().y, 240);
  EXPECT_EQ(item._ground->sprite, item.ColorLevelSprite);
}

TEST_F(LevelMapTest, TheTestUnlockExistsOnlyInTestModeAndStopsAtTheLastLevel) {
  StartAtMenu();
  EXPECT_EQ(World::Current().Root().GetInChildren<UnlockLevelTest>(), nullptr);
  EXPECT_FALSE(IsShown("Fps"));

  settings = R"({"test_mode": true})";
  StartAtMenu();
  EXPECT_TRUE(TextOf("Fps").starts_with("FPS: 60 - Time: "));
  Tap("OpenTestPanel");
  Wait(0.1);
  // The cases build on each other, so their order matters. Text that is not a plain positive
  // number changes nothing, 2 after 7 does not take levels away, and a huge number ends at the
  // size of the pack.
  const std::pair<const char*, int> cases[] = {
      {"7x", 0}, {"-3", 0}, {"7", 7}, {"2", 7}, {"2000000000", Find<ReadWrite>()._levels.size()}};
  for (const auto& [typed, reached] : cases) {
    Find<UnlockLevelTest>().levelInput->SetText(typed);
    Tap("OpenLevel");
    EXPECT_EQ(Hub().LevelCanPlay(), reached) << typed;
  }
  EXPECT_EQ(StarsOf(7), 1);
}

}  // namespace
}  // namespace quindle
