#include "ads/intertitial_ads.h"
#include "ads/native_ads.h"
#include "board/board.h"
#include "core/game_controller.h"
#include "core/popup.h"
#include "menus/reward_popups.h"
#include "platform/local/local_ads.h"
#include "play/play_ui.h"
#include "support/ads.h"
#include "support/analytics.h"
#include "support/game_test.h"

namespace quindle {
namespace {

using nlohmann::json;

class LevelAds : public GameTest {
 protected:
  std::vector<json> Sent(const std::string& name, const std::string& service = "firebase") {
    return SentEvents(options.dataFolder, name, service);
  }
  static PlayerData Vip() {
    PlayerData record = WithLevelsWon(60);
    record.Vip = 5;
    return record;
  }
  void Begin(const PlayerData& record, int levelIndex) {
    StartAtMenu(record);
    Wait(0.2);
    ASSERT_TRUE(Hub().PlayGame(levelIndex));
    ClosePreview();
  }
  void ClosePreview() {
    Wait(0.5);
    Tap("PREVIEWCLOSE");
    Wait(1.5);
  }
  void Pause() {
    game->Back();
    Wait(0.2);
    ASSERT_EQ(PlayUI::Instance->currentState(), StatePlayPanel::Pause);
  }
};

TEST_F(LevelAds, InterstitialsFollowThePacingRulesAndVanishForAVip) {
  const char* const table =
      R"({"inter_ads_config": "{\"interConfig\":[{\"minLevel\":1,\"maxLevel\":4,\"space\":2}]}"})";
  const char* const defaultRule = R"({"Ads_08092021": "1"})";
  const struct {
    const char* remote;
    int firstLevel;
    bool isVip;
    // One letter for each win in a row.
    std::string ads;
  } cases[] = {
      {table, 1, false, "-A-A"},       {"{}", 16, false, "---A"},      {"{}", 50, false, "-AAA"},
      {defaultRule, 8, false, "--A-AA"}, {defaultRule, 50, true, "--"},
  };
  std::filesystem::create_directories(options.dataFolder);
  for (const auto& [remote, firstLevel, isVip, expected] : cases) {
    folder.Write("data/remote_config.json", remote);
    Begin(isVip ? Vip() : WithLevelsWon(60), firstLevel - 1);
    std::string seen;
    for (int level = firstLevel; seen.size() < expected.size(); ++level) {
      PlayUI::Instance->ChangeState(StatePlayPanel::Win);
      Wait(0.5);
      Tap("Btn_Main");
      seen += PassInterstitial(*game) ? 'A' : '-';
      ASSERT_EQ(Hub().CurrentLevel(), level) << remote;
      ClosePreview();
    }
    EXPECT_EQ(seen, expected) << remote << " from level " << firstLevel;
  }
}

TEST_F(LevelAds, AnInterstitialThatCannotBeShownNeverHoldsUpTheGame) {
  for (const char* given : {R"({"ads_no_fill": "all"})", R"({"ads_show_failure": "all"})"}) {
    settings = given;
    StartAtMenu();
    Wait(0.2);
    Time::SetScale(0);
    const std::size_t sentBefore = Sent("video_ads_started").size();
    std::string ran;
    IntertitialAds::ShowInterstitial("first", [&] { ran += "first"; });
    IntertitialAds::ShowInterstitial("second", [&] { ran += "second"; });
    Wait(0.4);
    EXPECT_EQ(ran, "") << given;
    EXPECT_FALSE(AdIsOnScreen() || IsShown("LoadingScreen")) << given;
    Wait(2);
    EXPECT_EQ(ran, "second") << given;
    EXPECT_EQ(Sent("video_ads_started").size(), sentBefore + 2) << given;
  }
}

TEST_F(LevelAds, TheBannerShowsInPlayAndTheNativeAdInThePauseUntilAPopupOpens) {
  settings = R"({"test_mode": true})";
  Begin(WithLevelsWon(3), 1);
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
  Begin(WithLevelsWon(3), 1);
  Pause();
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
  Begin(WithLevelsWon(3), 1);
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
