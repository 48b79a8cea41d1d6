/*
 * Checks the rewarded video from request to reward: which callback runs, when it runs, and what is
 * saved if the game stops on the way. Begin starts a new game and clears the counters, Show asks
 * for a video with counting callbacks, and the test then watches, skips or interrupts the ad. A
 * video is earned somewhere between 2 and 3.1 seconds, and its action follows about 1.5 seconds
 * after the card closes, behind a loading overlay. The later tests go through the reward popups,
 * which use the same video to double a reward.
 */
#include "ads/video_reward.h"
#include "core/event_bus.h"
#include "core/messages.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "menus/reward_popups.h"
#include "support/ads.h"
#include "support/analytics.h"
#include "support/game_test.h"

namespace quindle {
namespace {

class RewardedTest : public GameTest {
 protected:
  void Begin(std::string withSettings = "{}") {
    settings = std::move(withSettings);
    StartAtMenu();
    Wait(0.2);
    // Tests call Begin in a loop, so counts from the previous game must not carry over.
    finished = closed = posted = 0;
    EventDispatcherExtension::RegisterListener(EventID::OnGetRewardedVideo,
                                               {&Hub(), [this] { ++posted; }});
  }
  void Show() {
    const auto counting = [this](int& count) {
      // The capture by reference stays valid after counting returns, because count refers to a
      // member of the fixture and not to a local.
      return [this, &count] {
        ++count;
        scaleInAction = Time::Scale();
      };
    };
    VideoReward::ShowVideo("test", counting(finished), counting(closed));
  }
  std::size_t Sent(const std::string& name) { return SentEvents(options.dataFolder, name).size(); }

  int finished = 0, closed = 0, posted = 0;
  // No clock runs at a negative scale, so -1 means that no action has run yet.
  float scaleInAction = -1;
};

TEST_F(RewardedTest, EachShowingRunsExactlyOneAction) {
  enum Player { SeesNoAd, Watches, Skips };
  // When only the rewarded ad has no fill, another ad takes its place and can still earn the
  // reward, but it sends no started event. Nor does a skipped video. With no ad at all, the player
  // sees a toast and the closed action runs.
  const struct {
    const char* settings;
    Player player;
    std::size_t startedEvents;
  } cases[] = {
      {"{}", Watches, 1},
      {"{}", Skips, 0},
      {R"({"ads_no_fill": "rewarded"})", Watches, 0},
      {R"({"ads_no_fill": "rewarded"})", Skips, 0},
      {R"({"ads_no_fill": "all"})", SeesNoAd, 0},
      {R"({"ads_show_failure": "rewarded"})", SeesNoAd, 0},
      {R"({"ads_no_fill": "rewarded", "ads_show_failure": "all"})", SeesNoAd, 0},
  };
  for (const auto& [given, player, startedEvents] : cases) {
    Begin(given);
    // Twice, because the first showing must leave the service ready for another.
    for (const float scale : {1.f, 0.f}) {
      SCOPED_TRACE(testing::Message() << given << ", player " << player << ", scale " << scale);
      finished = closed = posted = 0;
      const std::size_t startedBefore = Sent("video_ads_started");
      Time::SetScale(scale);
      Show();
      ASSERT_EQ(AdIsOnScreen(), player != SeesNoAd);
      if (player == Watches) WatchVideo(*game);
      if (player == Skips) SkipVideo(*game);
      Wait(1);
      EXPECT_EQ(IsShown("Toast"), player == SeesNoAd);
      Wait(4);
      // The bool compares as 0 or 1, so an action that ran twice fails too.
      EXPECT_EQ(finished, player == Watches);
      EXPECT_EQ(posted, player == Watches);
      EXPECT_EQ(closed, player != Watches);
      EXPECT_EQ(Sent("video_ads_started") - startedBefore, startedEvents);
      // A showing may change the time scale on the way, but must put back the value it found, 0
      // included.
      EXPECT_EQ(Time::Scale(), scale);
      EXPECT_FALSE(VideoReward::IsShowVideo());
    }
  }
}

TEST_F(RewardedTest, ThePausedGameMovesOnlyForTheActionWhichWaitsBehindTheOverlay) {
  Begin();
  Time::SetScale(0);
  Show();
  Wait(3.1);
  EXPECT_TRUE(VideoReward::IsShowVideo());
  Tap("CloseAd");
  // The two waits bracket the delay: nothing has run at 1.4 seconds, and the action has run at
  // 1.6. It sees a scale of 1 although the game is paused before and after.
  Wait(1.4);
  EXPECT_EQ(finished, 0);
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_TRUE(IsShown("DotLoadingEffect/Loading"));
  Wait(0.2);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(scaleInAction, 1);
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_FALSE(IsShown("DotLoadingEffect/Loading"));
}

TEST_F(RewardedTest, TheCardAndTheOverlayTakeAllInputAndTheCardHoldsTheGameClock) {
  Begin();
  NormalReward::Instance->GetReward(TypeReward::Gem, 5, false);
  Wait(0.1);
  const auto expectUntouchable = [this] {
    game->Back();
    EXPECT_FALSE(game->Tap("CloseReward"));
    Wait(0.5);
    EXPECT_TRUE(NormalReward::Instance->IsShow());
  };
  Show();
  game->Frame();
  const double gameTime = Time::Now();
  expectUntouchable();
  EXPECT_TRUE(AdIsOnScreen()) << "the back key must not give up the reward";
  // Together with the half second inside expectUntouchable this makes 3.1 seconds, enough to earn
  // the reward. The same back key that was ignored before now closes the card.
  Wait(2.6);
  EXPECT_EQ(Time::Now(), gameTime);

  game->Back();
  EXPECT_FALSE(AdIsOnScreen());
  expectUntouchable();
  // 0.5 + 1.1 gives 1.6 seconds since the close, just past the overlay's delay.
  Wait(1.1);
  EXPECT_EQ(finished, 1);
}

TEST_F(RewardedTest, AFailedLoadIsRetriedOnceUntilSomethingAsksAgain) {
  Begin(R"({"ads_no_fill": "all"})");
  const std::size_t atStart = Sent("video_ads_available");
  EXPECT_FALSE(VideoReward::HasRewardVideo());
  VideoReward::RequestRewardBasedVideo();
  // Ten seconds leave room for further retries to show up, yet only two events may be added: one
  // load and its single retry.
  Wait(10);
  EXPECT_EQ(Sent("video_ads_available"), atStart + 2);
}

TEST_F(RewardedTest, AReloadUnderTheCardDropsTheOldScenesActions) {
  Begin();
  Time::SetScale(0);
  Show();
  Wait(3.1);
  // The video is already earned here, but its callbacks belong to the scene that is going away, so
  // neither may run. The paused time scale must not outlive that scene either.
  World::Current().ReloadScene();
  Wait(2);
  EXPECT_EQ(finished + closed, 0);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(VideoReward::IsShowVideo());
  EXPECT_TRUE(VideoReward::HasRewardVideo());
}

TEST_F(RewardedTest, AButtonFollowsTheLoadedVideo) {
  Begin();
  Object& object = Object::Create("Offer");
  const Button& button = object.Add<Button>();
  object.Add<InterectButtonWhenHasVideoAds>();
  Show();
  Wait(0.1);
  // Showing uses up the loaded video, so the button stays disabled until the next one has loaded,
  // after the card is gone.
  EXPECT_FALSE(button.interactable);
  SkipVideo(*game);
  Wait(1.5);
  EXPECT_TRUE(button.interactable);
}

TEST_F(RewardedTest, DoublingGrantsOnceMoreAndASkippedVideoNothing) {
  Begin();
  const int rubies = Hub().Gem();
  NormalReward::Instance->GetRewardFull(TypeReward::Gem, 100);
  Wait(0.1);
  EXPECT_EQ(TextOf("RewardAmount"), "x100");
  Tap("X2Reward");
  Wait(3.1);
  Tap("CloseAd");
  Wait(1);
  EXPECT_FALSE(IsShown("RewardAmount"));
  Wait(0.6);
  EXPECT_EQ(TextOf("RewardAmount"), "x200");
  EXPECT_FALSE(IsShown("X2Reward"));
  // The popup shows x200, but only 100 is added. GetRewardFull presents an amount without granting
  // it, and the video then grants that amount once.
  EXPECT_EQ(Saved().Gem, rubies + 100);

  // A reward that arrives while the popup closes opens it again.
  Tap("CloseReward");
  NormalReward::Instance->GetRewardFull(TypeReward::Gem, 7);
  Wait(0.5);
  Tap("X2Reward");
  SkipVideo(*game);
  EXPECT_FALSE(NormalReward::Instance->IsShow());
  // The skipped video closes the popup and adds nothing for the 7, so the balance is still the one
  // from the first doubling.
  EXPECT_EQ(Saved().Gem, rubies + 100);
}

TEST_F(RewardedTest, QuittingKeepsARewardThatWasEarned) {
  // Two seconds are too short to earn anything. At 3.1 seconds the 100 must be kept whether the
  // game quits with the card open, behind the overlay after 1 second, or after the action has run
  // at 2 seconds, and it must be granted once in each case, even if the game was minimised first.
  const struct {
    double watched;
    // Seconds from the close to quitting; negative when the card is left open.
    double afterClose;
    bool isMinimised;
    int rubies;
  } cases[] = {{2, -1, false, 0},    {2, 1, false, 0},    {3.1, -1, false, 100},
               {3.1, 1, false, 100}, {3.1, 1, true, 100}, {3.1, 2, false, 100}};
  for (const auto& [watched, afterClose, isMinimised, rubies] : cases) {
    Begin();
    NormalReward::Instance->GetRewardFull(TypeReward::Gem, 100);
    Wait(0.1);
    Tap("X2Reward");
    Wait(watched);
    if (afterClose >= 0) {
      Tap("CloseAd");
      Wait(afterClose);
    }
    if (isMinimised) game->Suspend();
    // Starting again stands for quitting: the old game is replaced, and the new one knows only
    // what was saved.
    Start();
    EXPECT_EQ(Hub().Gem(), rubies) << watched << " s watched, " << afterClose << " s after";
  }
}

TEST_F(RewardedTest, TheShopSaysWhenNoVideoIsReady) {
  for (const bool isFilled : {true, false}) {
    Begin(isFilled ? "{}" : R"({"ads_no_fill": "all"})");
    Tap("OpenShop");
    EXPECT_EQ(IsShown("NoVideo"), !isFilled);
  }
}

TEST_F(RewardedTest, ADoubledPairGrantsBothItems) {
  Begin();
  const int rays = Hub().Balance(TypeReward::Item_Ray);
  const int blocks = Hub().Balance(TypeReward::Item_Block);
  NormalReward::Instance->GetReward(TypeReward::Item_Ray, 2, true);
  // Showing this object marks the reward as a pair, so the video has to add the blocks as well as
  // the rays.
  NormalReward::Instance->addinationObjects->SetActive(true);
  Wait(0.1);
  Tap("X2Reward");
  WatchVideo(*game);
  EXPECT_EQ(TextOf("RewardAmount"), "x4");
  EXPECT_EQ(Hub().Balance(TypeReward::Item_Ray), rays + 2);
  EXPECT_EQ(Hub().Balance(TypeReward::Item_Block), blocks + 2);
}

TEST_F(RewardedTest, AChestStepsThroughItsContentsAndStops) {
  Begin();
  InterestReward& chest = *InterestReward::Instance;
  chest.GetRewards({});
  EXPECT_FALSE(chest.IsShow());
  chest.GetRewards({{TypeReward::Gem, 30}, {TypeReward::bCoin, 5}, {TypeReward::Item_Ray, 1}});
  Wait(0.1);
  // There are three rewards but four steps: the tap on the last one must not move past it, so x1
  // is seen twice. An empty list, tried above, does not even open the popup.
  for (const char* amount : {"x30", "x5", "x1", "x1"}) {
    EXPECT_EQ(TextOf("RewardAmount"), amount);
    game->Tap("GetNextReward");
  }
  EXPECT_EQ(chest._icon->sprite.Name(), "icons/item_ray");
  Tap("CloseReward");
  Wait(0.4);
  EXPECT_FALSE(chest.IsShow());
}

}  // namespace
}  // namespace quindle
