/*
 * Checks the ads that surround a numbered level, namely the interstitial after a win, the banner
 * during play and the native ad in the pause panel, along with the events they send. Each test
 * opens a level from a prepared player record, moves between play, pause and win, and then looks
 * at the screen or at the analytics file. Settings and the remote file are put in place before the
 * game starts, because they are read from there on.
 */
#include "ads/intertitial_ads.h"
#include "ads/native_ads.h"
#include "menus/reward_popups.h"
#include "platform/local/local_ads.h"
#include "play/play_test.h"
#include "support/analytics.h"

namespace quindle {
namespace {

using nlohmann::json;

class LevelAds : public PlayTest {
 protected:
  std::vector<json> Sent(const std::string& name, const std::string& service = "firebase") {
    return SentEvents(options.dataFolder, name, service);
  }
  void StartPlaying() {
    OpenLevel(Player(3, 0));
    Begin();
    Wait(1);
  }
  // A failed ASSERT inside a helper returns from the helper only, so the calling test goes on to
  // its own checks.
  void Pause() {
    game->Back();
    Wait(0.2);
    ASSERT_EQ(State(), StatePlayPanel::Pause);
  }
};

TEST_F(LevelAds, APlayedLevelReachesTheAnalyticsFile) {
  OpenLevel(Player(60, 500), 54);
  // Taken before Begin, so the span measured here is a little longer than the level's own time.
  // The tolerance of 1.2 seconds below allows for that.
  const DateTime started = DateTime::Now();
  Begin();
  BuildTower(3);
  PassTurn();
  Win();
  const double seconds = DateTime::Now().SecondsSince(started);

  EXPECT_EQ(Sent("level_start"), std::vector<json>({{{"value", 1},
                                                     {"currency", "NZD"},
                                                     {"level_number", 55},
                                                     {"game_mode", "Normal"},
                                                     {"total_gem", 500}}}));
  // AppsFlyer gets the numbers as strings, and neither value nor currency.
  EXPECT_EQ(
      Sent("level_start", "appsflyer"),
      std::vector<json>({{{"level_number", "55"}, {"game_mode", "Normal"}, {"total_gem", "500"}}}));
  ASSERT_EQ(Sent("level_finish").size(), 1u);
  const json finish = Sent("level_finish").front();
  EXPECT_EQ(finish["result"], "win");
  EXPECT_NEAR(finish["time"], seconds, 1.2);
  EXPECT_EQ(finish["score"], GameController::Instance->Score());
  EXPECT_TRUE(finish["star"] >= 1 && finish["star"] <= 3) << finish;

  Wait(0.5);
  Tap("Btn_Main");
  CloseInterstitial(*game);
  EXPECT_EQ(Sent("video_ads_started").at(0)["placement"], "interstitial_show");
  EXPECT_EQ(Sent("interstitial_ad_impression").at(0)["placement"], "nextlevel");
  // No paid amount is set in this test, so the impression reports 0.
  EXPECT_EQ(Sent("interstitial_ad_impression").at(0)["valuemicros"], 0);
  // The level was opened by its index, 54, which is reported as 55, so the next one is 56.
  EXPECT_EQ(Sent("level_start").back()["level_number"], 56);
}

TEST_F(LevelAds, TheRemoteFileChoosesThePacingAndAVipSeesNone) {
  // The value of inter_ads_config is itself JSON held in a string, which is why its quotes are
  // escaped twice over.
  const char* const table =
      R"({"inter_ads_config": "{\"interConfig\":[{\"minLevel\":1,\"maxLevel\":4,\"space\":2}]}"})";
  const char* const everyThird = R"({"Ads_08092021": "1"})";
  const struct {
    const char* remote;
    int vipDays;
    // After each win from level 2 on: whether an interstitial comes.
    std::string expected;
  } cases[] = {{table, 0, "-x-"}, {"{}", 0, "---"}, {everyThird, 0, "--x"}, {everyThird, 5, "---"}};
  // The remote file is written before the first start, so its folder may not exist yet.
  std::filesystem::create_directories(options.dataFolder);
  for (const auto& [remote, vipDays, expected] : cases) {
    folder.Write("data/remote_config.json", remote);
    PlayerData record = Player(60, 0);
    record.Vip = vipDays;
    OpenLevel(record, 1);
    std::string seen;
    // Index 1 is level 2. With a space of 2, the wins of levels 2, 3 and 4 give "-x-": the ad
    // comes after the second win. The level must advance whether or not an ad was shown.
    for (int nextLevel = 2; seen.size() < expected.size(); ++nextLevel) {
      Begin();
      Ui().ChangeState(StatePlayPanel::Win);
      Wait(0.1);
      Tap("Btn_Main");
      seen += PassInterstitial(*game) ? 'x' : '-';
      ASSERT_EQ(Hub().CurrentLevel(), nextLevel) << remote;
    }
    EXPECT_EQ(seen, expected) << remote << ", VIP days " << vipDays;
  }
}

TEST_F(LevelAds, AnInterstitialThatCannotBeShownNeverHoldsUpTheGame) {
  for (const char* given : {R"({"ads_no_fill": "all"})", R"({"ads_show_failure": "all"})"}) {
    settings = given;
    StartAtMenu();
    Wait(0.2);
    // With the game clock stopped, the callback can arrive only if the wait for the ad runs on
    // real time.
    Time::SetScale(0);
    const std::size_t sentBefore = Sent("video_ads_started").size();
    std::string ran;
    IntertitialAds::ShowInterstitial("first", [&] { ran += "first"; });
    IntertitialAds::ShowInterstitial("second", [&] { ran += "second"; });
    Wait(0.4);
    EXPECT_EQ(ran, "") << given;
    EXPECT_FALSE(AdIsOnScreen() || IsShown("LoadingScreen")) << given;
    Wait(2);
    // The second request replaces the first while that is still pending, so only the later
    // callback runs. Both requests still count as started.
    EXPECT_EQ(ran, "second") << given;
    EXPECT_EQ(Sent("video_ads_started").size(), sentBefore + 2) << given;
  }
}

TEST_F(LevelAds, TheBannerShowsInPlayAndTheNativeAdInThePauseUntilAPopupOpens) {
  settings = R"({"test_mode": true})";
  StartPlaying();
  EXPECT_TRUE(IsShown("BannerAd"));
  EXPECT_FALSE(IsShown("NativeAd"));
  const json impression = Sent("banner_ad_impression").at(0);
  EXPECT_EQ(impression["placement"], "Play");
  EXPECT_EQ(impression["adunitid"], "test/banner");

  Pause();
  EXPECT_FALSE(IsShown("BannerAd"));
  EXPECT_EQ(TextOf("NativeAd/Headline"), "Placeholder ad");
  Tap("FollowAd");
  EXPECT_TRUE(IsShown("Toast"));

  // Opening a popup over the pause panel removes the native ad, and closing the popup does not
  // bring it back. It takes a new pause to show it again.
  NormalReward::Instance->GetReward(TypeReward::Gem, 1, false);
  Wait(0.1);
  Tap("CloseReward");
  Wait(1);
  EXPECT_FALSE(IsShown("NativeAd"));
  Tap("Btn_Main");
  Wait(1);
  Pause();
  EXPECT_TRUE(IsShown("NativeAd"));
}

TEST_F(LevelAds, ANativeAdThatLoadsOnARetryWaitsForTheNextShowing) {
  settings = R"({"ads_no_fill": "native"})";
  StartPlaying();
  Pause();
  // Ads become available only now, after the first load has failed, so the retry succeeds while
  // the panel is already open. The cast throws if the client is not the local one.
  dynamic_cast<LocalAds&>(Service<AdClient>()).noFill.clear();
  Wait(3.2);
  EXPECT_TRUE(NativeAdmob::IsLoaded());
  EXPECT_FALSE(IsShown("NativeAd"));
  Tap("Btn_Main");
  Wait(1);
  Pause();
  EXPECT_TRUE(IsShown("NativeAd"));
}

TEST_F(LevelAds, BecomingAVipEndsTheLoadedAdsButNotTheVideos) {
  StartPlaying();
  // The banner is already loaded at this point, so this also covers taking down ads from before
  // the purchase. Videos that the player asks for must still work.
  Hub().ChangeDataItem(TypeReward::Vip, 1);
  Pause();
  EXPECT_FALSE(IsShown("NativeAd"));
  Tap("WatchAds20Rubies");
  WatchVideo(*game);
  Tap("CloseReward");
  Wait(0.5);
  Tap("Btn_Main");
  Wait(1);
  EXPECT_FALSE(IsShown("BannerAd"));

  Pause();
  Tap("ButtonHome");
  EXPECT_TRUE(IsShown("OpenSettings"));
  EXPECT_TRUE(Sent("interstitial_ad_impression").empty());
}

}  // namespace
}  // namespace quindle
