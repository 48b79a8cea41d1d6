// Damaged stored numbers that would otherwise become a size, a wait or a count that no play makes.
#include <fmt/core.h>

#include <functional>
#include <limits>
#include <nlohmann/json.hpp>

#include "board/ball.h"
#include "engine/render/world_renderers.h"
#include "menus/album.h"
#include "menus/daily_mission.h"
#include "menus/daily_reward_page.h"
#include "menus/quest.h"
#include "play/play_test.h"

namespace quindle {
namespace {

// Starts the game on a store filled with impossible numbers and checks what the screens and the
// hub make of them. The cases sit in one table, and each is played in a run of its own.
class DamagedValues : public PlayTest {
 protected:
  // Opens the first level and shoots, on whatever the store holds.
  void PlayFirstLevel() {
    CloseOpenPopups();
    // A failed ASSERT leaves only this helper, so the calling case still goes on to its own
    // checks.
    ASSERT_TRUE(Hub().PlayGame(0));
    Wait(0.1);
    Begin();
    Shoot();
  }
  // How large the launcher's balls are drawn.
  static std::set<float> BallScales() {
    // A set folds equal scales into one. Comparing it with a single value therefore checks that at
    // least one active ball exists and that none differs in size.
    std::set<float> scales;
    for (const Ball* ball : Cannon().object().GetAllInChildren<Ball>()) {
      if (ball->ActiveInHierarchy()) scales.insert(ball->_shape->object().LocalScale().x);
    }
    return scales;
  }
};

TEST_F(DamagedValues, ReadAsWhatPlayCouldHaveWritten) {
  // The size is passed as text so that it reaches the JSON exactly as written: record(3, "1e9")
  // gives {"BallType":3,"SizeBall":1e9}.
  const auto record = [](int ballType, std::string_view size) {
    return fmt::format(R"({{"BallType":{},"SizeBall":{}}})", ballType, size);
  };
  const auto ballsDrawnAt = [this](float size, float scale) {
    // The checks run long after this helper has returned, so size and scale must be captured by
    // value. A reference to them would dangle.
    return [=, this] {
      EXPECT_EQ(Hub().SizeBall(), size);
      PlayFirstLevel();
      EXPECT_EQ(BallScales(), std::set{scale});
    };
  };
  // The stored number counts the videos still left, not those watched: 1000 is shown as 10 and -3
  // as 0.
  const auto videosLeft = [this](const char* shown) {
    return [=, this] {
      PlayFirstLevel();
      EXPECT_EQ(TextOf("WatchToGet/Count/VideosLeft"), shown);
    };
  };
  // The record with some of its members replaced.
  const auto withRecord = [](const PlayerData& record, std::string_view members) {
    auto text = nlohmann::ordered_json::parse(record.ToJson());
    // Members of the same name are overwritten and the others kept, so a case spells out only what
    // is damaged. The braces around the members are added here; those inside them, as in the photo
    // list, are plain text to fmt.
    text.update(nlohmann::ordered_json::parse(fmt::format("{{{}}}", members)));
    return StoreEntries{{"Player", text.dump()}};
  };
  const PlayerData collector = WithStarsWon(60);
  // Day counters and mission lists are stored beside the day they belong to. Stamping them with
  // the current day makes the game read the damaged values as today's.
  const int today = options.now->DayOfYear();
  const auto ticksAhead = [&](double hours) {
    // Ticks are stored as text. The 876,000 hours of the far claim are 36,500 days, a hundred
    // years of 365 days.
    return std::to_string(options.now->AddSeconds(hours * 3600).ticks);
  };
  const auto missions = [](int count, const Quest& quest) {
    return Quest::ToJson(std::vector(count, quest));
  };
  const Quest starMission{"Stars", 1, 1, 30, EventID::OnCollectNewStars};
  // Both start as copies of a mission that is already complete at 1 of 1, and each is then damaged
  // in a single number, its reward or its goal.
  Quest richMission = starMission, endlessMission = starMission;
  richMission.valueReward = 2'000'000'000;
  endlessMission.totalProcess = std::numeric_limits<int>::max();
  const auto checkInDue = [this](bool isDue) {
    return [=, this] {
      Wait(0.5);
      // The page and its video offer are checked together, since each has its own stored time and
      // both must agree.
      EXPECT_EQ(IsShown("DailyRewardPage"), isDue);
      EXPECT_EQ(Find<DailyRewardPage>().CanGetVideo(), isDue);
    };
  };
  // The whole table is built before the first start, so times taken from options.now are fixed
  // here. The checks are stored as functions because they need the running game.
  const struct {
    const char* what;
    StoreEntries store;
    std::function<void()> expect;
  } cases[] = {
      // Shuriken and Pentagon are drawn by their size, a plain ball of 18 at a scale of 3.
      {"a ball over the whole board", {{"Player", record(3, "1e9")}}, ballsDrawnAt(18, 3)},
      {"a ball of no size", {{"Player", record(2, "0.0")}}, ballsDrawnAt(18, 3)},
      {"a size that the shop sells", {{"Player", record(3, "28.0")}}, ballsDrawnAt(28, 28 / 6.f)},
      {"a bonus longer than a bonus",
       {{"BonusCountDownc", 2'000'000'000},
        {"BonusCountDownd", 0},
        {"BonusCountDownl", options.now->ToString()}},
       [this] {
         // The countdown of 2,000,000,000 is cut to half an hour, so two seconds later it stands
         // just under 30 minutes.
         Wait(2);
         EXPECT_TRUE(TextOf("BonusTime").starts_with("29:")) << TextOf("BonusTime");
         game->Suspend();
         // The clock jumps 1800 seconds, the full half hour, while the game is suspended. Nothing
         // may be left of the bonus after the return.
         game->MoveClock(1800);
         game->Resume();
         Wait(1.1);
         EXPECT_EQ(TextOf("BonusTime"), "");
       }},
      {"more ruby videos than a day has",
       {{"revive", today}, {"timeWatchRevive", 1000}},
       videosLeft("10")},
      {"fewer ruby videos than none",
       {{"revive", today}, {"timeWatchRevive", -3}},
       videosLeft("0")},
      {"a check-in claimed a century ahead, as made now",
       {{"TickDaily", ticksAhead(876'000)}, {"TickVideoDaily", ticksAhead(876'000)}},
       checkInDue(false)},
      {"a check-in claimed before a move across the time zones",
       {{"TickDaily", ticksAhead(20)}, {"TickVideoDaily", ticksAhead(20)}},
       checkInDue(false)},
      {"a mission that pays two billion rubies and one that never ends",
       {{"questdaily", today},
        {"listquestdaily", Quest::ToJson({richMission, endlessMission, starMission})}},
       [this] {
         CloseOpenPopups();
         Tap("OpenMissions");
         Wait(0.3);
         // Mission 1 is the endless one: its goal of the largest int is read as 500, with the
         // progress of 1 kept.
         EXPECT_EQ(TextOf("Mission1/Progress"), "1/500");
         Tap("Mission0/GetReward");
         // Claiming the reward of two billion leaves a balance of 80.
         EXPECT_EQ(Hub().Gem(), 80);
       }},
      {"more missions than a day has",
       {{"questdaily", today}, {"listquestdaily", missions(1000, starMission)}},
       [] { EXPECT_EQ(Quest::FromJson(DeviceStore().GetString("listquestdaily")).size(), 5u); }},
      {"star rewards taken in the cycle before the first",
       {{"StarReward0", 0}, {"StarReward1", 1}, {"StarReward2", 0}},
       [this] {
         // The wait gives the star bar time to pay, so that the zero balances below mean
         // something.
         Wait(0.5);
         for (const TypeReward kind : {TypeReward::Gem, TypeReward::bCoin, TypeReward::yCoin}) {
           EXPECT_EQ(Hub().Balance(kind), 0);
         }
       }},
      {"more stars than a level gives",
       withRecord({},
                  R"("Stars":[29,-4],"StarsRed":[99],"XmasBall":[3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,)"
                  R"(3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3])"),
       [this] {
         Wait(0.5);
         // The 29 counts as 3 stars and the -4 as none, which makes 3 in all. The single 99 among
         // the red stars is cut to 3 in the same way.
         EXPECT_EQ(Hub().GetStar(), 3);
         EXPECT_EQ(Hub().TotalStarsRed(), 3);
         EXPECT_EQ(Hub().TotalXmasBall(), 42 * 3) << "only the levels that there are";
         EXPECT_EQ(Hub().Balance(TypeReward::bCoin), 0) << "the star bar paid";
       }},
      {"more levels won than there are",
       withRecord(WithLevelsWon(5000), R"("TotalStars":2000000000)"),
       [] {
         // Wins beyond the last level are ignored, and the best sum is held to three stars for
         // each of the 4000 levels: 12,000.
         EXPECT_EQ(Hub().LevelCanPlay(), 4000);
         EXPECT_EQ(Hub().TotalStars(), 12'000);
       }},
      {"a best sum of stars that were never won", withRecord({}, R"("TotalStars":2000000000)"),
       [this] {
         Wait(0.5);
         // With no level won there is no star to support the stored sum, so it drops to 0 and no
         // battle pass falls due.
         EXPECT_EQ(Hub().TotalStars(), 0);
         EXPECT_FALSE(IsShown("BattlePassDue"));
       }},
      {"a ruby bank fuller than full",
       withRecord(WithLevelsWon(10), R"("PigBankRubies":2000000000)"),
       [this] {
         CloseOpenPopups();
         Tap("OpenRubyBank");
         Wait(0.3);
         Tap("UseRubiesBank");
         EXPECT_EQ(Hub().Gem(), 1450);
       }},
      {"a ruby bank emptier than empty", withRecord({}, R"("PigBankRubies":-2000000000)"),
       [] { EXPECT_EQ(Hub().PigBankRubies(), 0); }},
      {"items owed",
       withRecord({}, R"("Items":[-1000,-1000,-1000,-1000,-1000],"NewItems":[-7,-7,-7])"),
       [] {
         // The stocks of -1000 and -7 read as none, not as a debt that later gifts would have to
         // pay off first.
         for (const TypeReward item : {TypeReward::Item_Block, TypeReward::NewCrossBomb}) {
           EXPECT_EQ(Hub().Balance(item), 0);
         }
       }},
      {"an opened photo stored as locked, and a photo that is not in the album",
       withRecord(collector, R"("ListPhotoSave":[{"photoType":0,"stateLock":0,"stateUnlock":1},)"
                             R"({"photoType":99,"stateLock":2,"stateUnlock":0}])"),
       [this] {
         CloseOpenPopups();
         EXPECT_TRUE(IsShown("NewPhoto")) << "Canada can be opened";
         Tap("OpenAlbum");
         Wait(0.3);
         // The first photo is the one stored with contradictory states; it must still open its
         // popup.
         ASSERT_TRUE(game->Tap(Find<AlbumLoadData>().album[0]->object()));
         Wait(0.3);
         EXPECT_TRUE(IsShown("PhotoPopup"));
       }},
      {"more hearts than a win gives back",
       {{"Player", WithLevelsWon(30).ToJson()}, {"heart", 2'000'000'000}},
       [this] {
         CloseOpenPopups();
         Tap("OpenRescue");
         Wait(0.3);
         EXPECT_EQ(TextOf("Hearts/Count"), "6");
       }},
  };
  int number = 0;
  for (const auto& [what, store, expect] : cases) {
    SCOPED_TRACE(what);
    // A fresh folder for each case, numbered from 1, keeps what one run saves out of the next.
    // Folder and store must both be set before Start.
    options.dataFolder = folder.Path() / std::to_string(++number);
    options.store = store;
    Start();
    expect();
  }
}

}  // namespace
}  // namespace quindle
