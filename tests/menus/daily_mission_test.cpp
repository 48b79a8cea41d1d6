/*
 * Drives the daily missions through a running game. The cases seed the device store with a quest
 * list written as JSON, start at the menu, and then post events or press buttons as play would.
 * Results are read back mainly by parsing the stored list again, so a change that reached the
 * screen but was not saved would fail. The stored day and the stored list belong together: the
 * list is kept while the day matches, and a new one is drawn once the game clock has moved on a
 * day.
 */
#include "menus/daily_mission.h"

#include <set>

#include "engine/ui/controls.h"
#include "support/game_test.h"

namespace quindle {
namespace {

using EventDispatcherExtension::PostEvent;

// The day of the year on which the fixture starts.
constexpr int kToday = 60;

class DailyMissionTest : public GameTest {
 protected:
  // Replaces the whole device store, so it has to run before the start that reads it. The day is
  // stored next to the list because a list of another day would be swapped for a fresh draw.
  void StartWith(std::string stored) {
    options.store = {{"questdaily", kToday}, {"listquestdaily", std::move(stored)}};
    StartAtMenu();
  }
  static std::string Stored() { return DeviceStore().GetString("listquestdaily"); }
  // A set, so a size of 5 also proves that the five texts differ; a repeated mission would shrink
  // it.
  static std::set<std::string> Texts() {
    std::set<std::string> texts;
    for (const auto& quest : Quest::FromJson(Stored())) texts.insert(quest.value().info);
    return texts;
  }
  static int Progress(int slot) {
    return Quest::FromJson(Stored()).at(slot).value().currentProcess;
  }
};

TEST_F(DailyMissionTest, AMissionIsCountedInPlayClaimedOnceAndGoneTomorrow) {
  StartWith(Quest::ToJson({{"Stars", 0, 5, 70, EventID::OnCollectNewStars},
                           {"Items", 0, 3, 10, EventID::OnUseItemInGame}}));
  Hub().PlayGame(0);
  PostEvent(EventID::OnCollectNewStars, 3);
  // The 7 is not an amount here: one post counts as one use, which is why slot 1 stands at 1 and
  // not at its total of 3.
  PostEvent(EventID::OnUseItemInGame, 7);
  EXPECT_EQ(Progress(0), 3);
  EXPECT_EQ(Progress(1), 1);
  // 3 + 3 passes the total of 5, and the progress stops there, as the "5/5" below shows.
  PostEvent(EventID::OnCollectNewStars, 3);
  EXPECT_TRUE(DailyMission::Instance->newCompleteQuest->ActiveSelf());

  StartAtMenu();
  EXPECT_TRUE(IsShown("MissionComplete"));
  Tap("OpenMissions");
  Wait(0.2);
  EXPECT_FALSE(IsShown("MissionComplete"));
  EXPECT_EQ(TextOf("Mission0/Progress"), "5/5");
  Tap("Mission0/GetReward");
  // Claims slot 0 a second time and slot 1 while it stands at 1 of 3. Neither may pay, so the
  // balance stays at 70 instead of 140 or 80.
  for (const auto& item : DailyMission::Instance->items) item->GetReward();
  PostEvent(EventID::OnCollectNewStars, 3);
  EXPECT_EQ(Hub().Gem(), 70);
  EXPECT_FALSE(DailyMission::Instance->items[0]->btnGetReward->interactable);
  // Pins the stored form itself: the key names, their order and the event as a number. Renumbering
  // the events would break lists that players already have.
  EXPECT_TRUE(Stored().starts_with(R"([{"info":"Stars","currentProcess":5,)"
                                   R"("totalProcess":5,"valueReward":70,"idEvent":11,)"
                                   R"("isGet":true},)"));

  game->MoveClock(24 * 3600);
  Start();
  EXPECT_EQ(Texts().size(), 5);
  EXPECT_FALSE(Texts().contains("Stars"));
}

TEST_F(DailyMissionTest, MinutesCountOnTheGameClock) {
  StartWith(Quest::ToJson({{"Time", 9, 10, 40, EventID::OnOnTime10Minutes}}));
  // At scale 0 the 61 seconds pass without game time, so the minute is not counted; the same wait
  // at scale 1 takes 9 to 10.
  Time::SetScale(0);
  Wait(61);
  EXPECT_EQ(Progress(0), 9);
  Time::SetScale(1);
  Wait(61);
  EXPECT_EQ(Progress(0), 10);
  EXPECT_TRUE(DailyMission::Instance->items[0]->btnGetReward->interactable);
}

TEST_F(DailyMissionTest, TheTestAidsPostWhatTheMissionsCount) {
  settings = R"({"test_mode": true})";
  StartWith(Quest::ToJson({{"Items", 0, 5, 40, EventID::OnUseItemInGame},
                           {"Gravity", 0, 5, 40, EventID::OnPlayGravity}}));
  Tap("OpenTestPanel");
  Wait(0.1);
  for (const char* aid : {"RaiseItemUsed", "RaiseModesPlayed", "RaiseModesPlayed"}) Tap(aid);
  EXPECT_EQ(Progress(0), 1);
  EXPECT_EQ(Progress(1), 2);
}

TEST_F(DailyMissionTest, AnUnreadableListIsDrawnAgain) {
  // The last two entries parse as JSON but carry a total of 0 and a total written as a string. One
  // such quest is enough to discard the list, so "x" must be gone.
  for (const char* text : {"", "[]", "{", R"({"a":1})", "[7]", R"([{"info":"x","totalProcess":0}])",
                           R"([{"info":"x","totalProcess":"9"}])"}) {
    StartWith(text);
    EXPECT_EQ(Texts().size(), 5) << text;
    EXPECT_FALSE(Texts().contains("x")) << text;
  }
}

TEST_F(DailyMissionTest, DrawsNeverRunOutOrRepeatAndReachEveryKind) {
  // The collected quest puts a check mark on slot 0, which the redraws have to clear again.
  StartWith(Quest::ToJson({{"Done", 1, 1, 10, EventID::OnPlayGravity, true}}));
  std::set<EventID> kinds;
  // Five missions a draw cannot cover nine kinds at once, so the kinds are gathered over 30 draws.
  for (int draw = 0; draw < 30; ++draw) {
    DailyMission::Instance->ForceRandomQuest();
    EXPECT_EQ(Texts().size(), 5);
    for (const auto& quest : Quest::FromJson(Stored())) kinds.insert(quest.value().idEvent);
  }
  EXPECT_EQ(kinds.size(), 9);
  EXPECT_FALSE(DailyMission::Instance->items[0]->checkObj->ActiveSelf());
}

}  // namespace
}  // namespace quindle
