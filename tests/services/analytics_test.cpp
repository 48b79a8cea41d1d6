/*
 * Checks what reaches the local analytics file and how reporting copes with trouble. The game runs
 * on local services that append each event as a JSON line, and SentEvents reads the lines back by
 * event name and service. One ad is followed through three services, then clients and the file
 * itself are made to fail, and last the file's size limit is tested on its own.
 */
#include "support/analytics.h"

#include "ads/event_controller.h"
#include "ads/video_reward.h"
#include "platform/local/local_analytics.h"
#include "support/ads.h"
#include "support/game_test.h"

namespace quindle {
namespace {

using nlohmann::json;

class AnalyticsTest : public GameTest {
 protected:
  std::vector<json> Sent(const std::string& name, const std::string& service = "firebase") {
    return SentEvents(options.dataFolder, name, service);
  }
};

TEST_F(AnalyticsTest, AnImpressionIsReportedAsRevenueAndNeverAsAnInAppEvent) {
  settings = R"({"ads_paid_micros": 2500, "ad_unit_rewarded": "unit-7"})";
  StartAtMenu();
  Wait(0.2);
  VideoReward::ShowVideo("reward_shop", [] {});
  WatchVideo(*game);

  // The whole list is compared, so a second impression, or a field added or lost, fails as well.
  EXPECT_EQ(Sent("reward_ad_impression"), std::vector<json>({{{"value", 1},
                                                              {"currency", "USD"},
                                                              {"level_number", 0},
                                                              {"game_mode", "Normal"},
                                                              {"total_gem", Hub().Gem()},
                                                              {"ad_type", "rewarded"},
                                                              {"placement", "reward_shop"},
                                                              {"result", "paid"},
                                                              {"connection", 1},
                                                              {"valuemicros", 2500},
                                                              {"precision", "Estimated"},
                                                              {"adunitid", "unit-7"},
                                                              {"network", "PlaceholderAdapter"}}}));
  EXPECT_TRUE(Sent("reward_ad_impression", "appsflyer").empty());
  // Micros are millionths, so 2500 / 1,000,000 gives 0.0025. The country can differ between
  // machines, so only its two-letter length is checked.
  const json revenue = Sent("ad_revenue", "appsflyer").at(0);
  EXPECT_EQ(revenue["revenue"], 0.0025);
  EXPECT_EQ(revenue["ad_unit"], "unit-7");
  EXPECT_EQ(revenue["country"].get<std::string>().size(), 2u);
  const json social = Sent("AdImpression", "facebook").at(0);
  EXPECT_FLOAT_EQ(social["value_to_sum"], 0.0025f);
  EXPECT_EQ(social["fb_currency"], "USD");

  for (const char* service : {"firebase", "appsflyer"}) {
    EXPECT_FALSE(Sent("video_ads_available", service).at(0).contains("placement"));
    // The started event names its own placement, "reward_show", and not the "reward_shop" that was
    // passed to ShowVideo.
    EXPECT_EQ(Sent("video_ads_started", service).at(0)["placement"], "reward_show");
  }
}

TEST_F(AnalyticsTest, AnEventSkipsAClientThatIsNotReadyAndIsDroppedByOneThatFails) {
  struct OddlyNamed : TrackingEvents::Level {
    std::string Name() const override { return "odd name-1"; }
  };
  struct Broken : Analytics {
    void CheckDependencies(Callback<const std::string&>) override {}
    void RequestInstallationToken(Callback<const std::optional<std::string>&>) override {}
    void LogEvent(const std::string&, const TypedParams&) override {
      throw std::runtime_error("broken");
    }
  } broken;

  Start();
  Analytics* const working = Hub().app;
  // Three pushes must leave one Firebase event, from the working client, with the space and the
  // hyphen turned into underscores. AppsFlyer keeps the raw name and gets two, so one of the
  // faulty clients costs it the event too. The working client comes last so that Hub() does not
  // keep a pointer to the local broken one.
  for (Analytics* client : std::vector<Analytics*>{nullptr, &broken, working}) {
    Hub().app = client;
    EventController::Instance->PushEvent(OddlyNamed());
  }
  EXPECT_EQ(Sent("odd_name_1").size(), 1u);
  EXPECT_EQ(Sent("odd name-1", "appsflyer").size(), 2u);
}

TEST_F(AnalyticsTest, AnUnwritableFileNeverDisturbsPlay) {
  // A directory under the log's name makes opening it for writing fail.
  std::filesystem::create_directories(options.dataFolder / "analytics.jsonl");
  StartAtMenu();
  bool isGranted = false;
  VideoReward::ShowVideo("test", [&] { isGranted = true; });
  WatchVideo(*game);
  EXPECT_TRUE(isGranted);
}

TEST(EventFile, StaysWithinItsBoundAndHoldsOnlyWholeLines) {
  TempFolder folder;
  const auto path = folder.Path() / "analytics.jsonl";
  EventFile file(path);
  const std::string filler(EventFile::kMaxBytes / 10, 'x');
  for (int i = 0; i < 30; ++i) {
    // Thirty events of over a tenth of the limit come to about three times what fits, so old ones
    // must go while the newest stays. The quote, the line break and the invalid UTF-8 byte would
    // spoil a line if written raw.
    file.Write("firebase", "big", {{"index", i}, {"text", "\"\n\xFF" + filler}});
    ASSERT_LE(std::filesystem::file_size(path), EventFile::kMaxBytes);
  }
  EXPECT_EQ(SentEvents(folder.Path(), "big").back()["index"], 29);
}

}  // namespace
}  // namespace quindle
