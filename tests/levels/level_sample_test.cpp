// A sample of what scripts/play-levels plays in full.
#include "board/map_loaders.h"
#include "support/bot_test.h"

namespace quindle {
namespace {

class LevelSample : public BotTest, public testing::WithParamInterface<int> {
 protected:
  // `begin` starts the game from the menu. Each try has a bot that weighs other angles.
  void ExpectThreeStars(const PlayerData& record, const std::function<bool()>& begin) {
    for (int attempt = 1; attempt <= 5; ++attempt) {
      StartAtMenu(record);
      bot.emplace(*game, attempt);
      ASSERT_TRUE(begin());
      const GameResult result = bot->PlayToEnd();
      ASSERT_NE(result.outcome, GameResult::Outcome::Stuck);
      if (result.stars == 3) return;
    }
    ADD_FAILURE() << "no three stars in five tries";
  }
};

TEST_P(LevelSample, GivesThreeStarsToGoodPlay) {
  ExpectThreeStars(WithLevelsWon(GetParam() - 1), [this] { return bot->StartLevel(GetParam()); });
}

// The lessons of the bricks that change how the board steps, then crests and rests of the waves.
INSTANTIATE_TEST_SUITE_P(, LevelSample,
                         testing::Values(9, 19, 21, 22, 31, 99, 350, 749, 1504, 2249, 3001, 3999,
                                         4000),
                         testing::PrintToStringParamName());

class MapSample : public LevelSample {};

TEST_P(MapSample, GivesThreeStarsToGoodPlay) {
  const int index = GetParam() - 1;
  const auto open = [&](MapLoader& maps) {
    maps.SelectLevel(std::min(index, maps.TotalLevel() - 1));
    maps.UnlockMap();
    return bot->WaitForTurn();
  };
  ExpectThreeStars({}, [&] { return open(*GetMapData::Instance); });
  ExpectThreeStars({}, [&] { return open(*GetMapDataXmas::Instance); });
}

// The first and the last of both series.
INSTANTIATE_TEST_SUITE_P(, MapSample, testing::Values(1, 42), testing::PrintToStringParamName());

}  // namespace
}  // namespace quindle
