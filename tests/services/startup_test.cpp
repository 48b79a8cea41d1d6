/*
 * Checks what a start of the game reads and sets going: connection state, remote values,
 * reminders, consent and secrets kept out of the log. A fixture test first prepares the settings,
 * the clock or a remote file, then calls Start, which reads them, and lets game time run with Wait
 * before it looks at popups or services. A change to the settings therefore counts only from the
 * next Start. Later starts within a test use the same data folder, so stored answers carry over.
 * The ping and version tests need no running game.
 */
#include <unistd.h>

#include <set>

#include "ads/video_reward.h"
#include "core/event_bus.h"
#include "core/internet_checker.h"
#include "core/remote_values.h"
#include "engine/log.h"
#include "platform/desktop/desktop_network.h"
#include "platform/local/local_ads.h"
#include "platform/local/local_reminders.h"
#include "support/game_test.h"

namespace quindle {
namespace {

class StartUp : public GameTest {
 protected:
  // The file has to be in place before Start. The folder is made here because on a first start
  // nothing has created it yet.
  void StartWithRemote(const std::string& json) {
    std::filesystem::create_directories(options.dataFolder);
    folder.Write("data/remote_config.json", json);
    Start();
    Wait(0.2);
  }
};

// A network whose cable and whose probe host a test can pull.
struct ScriptedNetwork : Network {
  // Holds the answer fixed when the ping began. An empty time makes Poll report "still waiting"
  // for as long as it is asked.
  struct Reply : Ping {
    std::optional<int> time;
    std::optional<int> Poll() override { return time; }
  };

  Reachability reach = Reachability::LocalNetwork;
  std::optional<int> replyTime = 10;

  Reachability Reach() const override { return reach; }
  std::string Resolve(const std::string& host) const override { return host; }
  std::unique_ptr<Ping> StartPing(const std::string&) const override {
    auto reply = std::make_unique<Reply>();
    // Copied at the start of the ping, so a later change of replyTime affects the next ping and
    // not one under way.
    reply->time = replyTime;
    return reply;
  }
};

// The second start waits 6 s because the loss of connection is not known at once: the game counts
// as online until a probe has failed.
TEST_F(StartUp, AFreshGameIsOnlineWithAVideoReadyAndOneWithoutAProbeIsOffline) {
  Start();
  Wait(0.2);
  EXPECT_TRUE(InternetChecker::Instance->IsHasWifi());
  EXPECT_TRUE(VideoReward::HasRewardVideo());

  settings = R"({"probe_host": ""})";
  Start();
  Wait(6);
  EXPECT_FALSE(InternetChecker::Instance->IsHasWifi());
}

// Starts with no ad to fill any request, so that a video that turns up later can only come from a
// reload.
TEST_F(StartUp, EachLaterChangeOfConnectionIsPostedOnceAndItsReturnReloadsAds) {
  settings = R"({"ads_no_fill": "all"})";
  Start();
  const auto network = std::make_shared<ScriptedNetwork>();
  World::Current().Provide<Network>(network);
  std::vector<bool> posts;
  EventDispatcherExtension::RegisterListener(
      EventID::OnInternetChange,
      {&Hub(), [&](const std::any& isBack) { posts.push_back(std::any_cast<bool>(isBack)); }});
  Wait(1);
  EXPECT_TRUE(posts.empty());

  // The ping that starts at 5.1 s gets no answer.
  network->replyTime.reset();
  // This ends at 6.9 s, when the ping from 5.1 s has been silent for 1.8 s and still counts as
  // pending. The next wait ends at 7.3 s, past 2.2 s of silence, and by then it counts as lost.
  Wait(5.9);
  EXPECT_TRUE(InternetChecker::Instance->IsHasWifi());
  Wait(0.4);
  EXPECT_FALSE(InternetChecker::Instance->IsHasWifi());

  network->replyTime = 10;
  // Pings are answered again and ads could be filled, but over carrier data. That is not the
  // connection the checker looks for, so nothing more is posted and no video is loaded until the
  // local network is back.
  network->reach = Reachability::CarrierData;
  dynamic_cast<LocalAds&>(Service<AdClient>()).noFill.clear();
  Wait(10);
  EXPECT_EQ(posts, std::vector{false});
  EXPECT_FALSE(VideoReward::HasRewardVideo());

  network->reach = Reachability::LocalNetwork;
  Wait(10);
  EXPECT_EQ(posts, (std::vector{false, true}));
  EXPECT_TRUE(VideoReward::HasRewardVideo());
}

TEST(SocketPing, GetsAnAnswerFromLoopbackAndFailsWithoutAnAddress) {
  const auto ping = StartSocketPing("127.0.0.1");
  // Gives the answer at least 2 s in steps of 1 ms. The ping is polled again after it has
  // answered, so it must go on returning its result.
  for (int tries = 0; tries < 2000 && !ping->Poll(); ++tries) usleep(1000);
  EXPECT_GE(ping->Poll().value_or(-1), 0);
  // A failure is a negative time, and it must be there at the first Poll: a ping still waiting
  // would give 0 here and fail the test.
  EXPECT_LT(StartSocketPing("")->Poll().value_or(0), 0);
}

TEST(Versions, CompareNumberByNumber) {
  const struct {
    const char *candidate, *installed;
    bool isNewer;
  } cases[] = {
      {"1.0.3", "1.0.2", true},   {"1.0.2", "1.0.2", false},
      {"1.0.10", "1.0.9", true},  {"1.3.0", "1.2.10", true},
      {"1.2.10", "1.3.0", false}, {"2", "1.9.9", true},
      {"1.02.0.0", "1.2", false}, {"1.99999999999999999999999", "1.99999999999999999999998", true},
      {"", "1.0", false},         {"2.0-beta", "1.0", false},
  };
  for (const auto& [candidate, installed, isNewer] : cases) {
    EXPECT_EQ(IsNewerVersion(candidate, installed), isNewer) << candidate << " / " << installed;
  }
}

// inter_ads_config is JSON inside a JSON string, hence its escaped quotes. In popup_custom the
// part after the arrow becomes the message.
TEST_F(StartUp, RemoteValuesTakeEffect) {
  StartWithRemote(R"({"popup_rate": "1", "current_version": "99.0", "Ads_08092021": "1",
    "popup_custom": "1\u2192Double stars today",
    "inter_ads_config": "{\"interConfig\":[{\"minLevel\":2,\"maxLevel\":9,\"space\":4}]}"})");
  EXPECT_EQ(DeviceStore().GetString("data"), "1");
  EXPECT_EQ(DeviceStore().GetString("current_version"), "99.0");
  EXPECT_FALSE(Hub().Ads_08092021);
  ASSERT_TRUE(Hub().interAdsConfig);
  const InterConfig row = Hub().interAdsConfig->interConfig.at(0);
  EXPECT_EQ(std::tuple(row.minLevel, row.maxLevel, row.space), std::tuple(2, 9, 4));

  // The message waits for the update popup to go, then opens between 1.5 and 2 s after the tap.
  Tap("Later");
  Wait(1.5);
  EXPECT_FALSE(IsShown("UpdatePopup"));
  EXPECT_FALSE(IsShown("MessagePopup"));
  Wait(0.5);
  EXPECT_EQ(TextOf("MessagePopup/Window/Ribbon"), "Notification");
  EXPECT_EQ(TextOf("MessagePopup/Window/Sheet/Message"), "Double stars today");
}

// In the first file popup_rate is a number instead of a string, popup_custom has no arrow and
// interConfig is no list, yet the version beside them still opens the update popup. The second
// file lacks its closing brace, so even its good version is ignored.
TEST_F(StartUp, AMalformedRemoteValueSkipsOnlyItselfAndAMalformedFileAppliesNothing) {
  StartWithRemote(
      R"({"popup_rate": 1, "popup_custom": "1", "inter_ads_config": "{\"interConfig\":7}",
                      "current_version": "99"})");
  Wait(2.5);
  EXPECT_FALSE(Hub().interAdsConfig);
  EXPECT_FALSE(IsShown("MessagePopup"));
  // A file that parses without this key turns the flag on. The value "1" in the test above turns
  // it off, and a file that does not parse leaves it off.
  EXPECT_TRUE(Hub().Ads_08092021);
  EXPECT_TRUE(IsShown("UpdatePopup"));

  StartWithRemote(R"({"current_version": "99")");
  EXPECT_FALSE(Hub().Ads_08092021);
  EXPECT_FALSE(IsShown("UpdatePopup"));
}

TEST_F(StartUp, TheLogKeepsTheInstallationTokenAndTheDeveloperKeySecret) {
  std::string log;
  Log::Redirect([&log](Log::Level, std::string_view line) { (log += line) += '\n'; });
  settings = R"({"logging": true, "attribution_dev_key": "hush-hush"})";
  StartWithRemote("{}");
  // Quitting before the log is let go also catches lines written during teardown. The redirect
  // must then be undone, since it refers to a local string, and logging is switched off for the
  // tests that follow.
  Quit();
  Log::Redirect({});
  Log::SetEnabled(false);
  EXPECT_NE(log.find("Installations token ********\n"), log.npos) << log;
  EXPECT_EQ(log.find("hush-hush"), log.npos);
}

TEST_F(StartUp, FourteenRemindersCoverTheWeekThatStartsTomorrow) {
  options.now = DateTime::Parse("2026-12-31T23:59:00");
  Start();
  const auto& pending = dynamic_cast<LocalReminders&>(Service<Reminders>()).Pending();
  ASSERT_EQ(pending.size(), 14u);
  std::set<std::string> texts;
  for (std::size_t day = 0; day < 7; ++day) {
    // The clock stands 60 s before midnight. Day 0 gives 60 + 20 * 3600 = 72060 s, which is 20:00
    // on 1 January, and its partner seven places on gives 32460 s, which is 09:00 that same day.
    EXPECT_EQ(pending[day].delaySeconds, 60 + (24 * day + 20) * 3600);
    EXPECT_EQ(pending[day + 7].delaySeconds, 60 + (24 * day + 9) * 3600);
    EXPECT_EQ(pending[day].text, pending[day + 7].text);
    // Days 2 and 4 have texts of their own and the other five share one, which makes the three
    // distinct texts counted below.
    EXPECT_EQ(pending[day].text == pending[0].text, day != 2 && day != 4);
    texts.insert(pending[day].text);
  }
  EXPECT_EQ(texts.size(), 3u);
}

TEST_F(StartUp, ARequiredConsentFormComesBackUntilItIsAnsweredAndTheAnswerIsKept) {
  Start();
  Wait(0.5);
  EXPECT_FALSE(IsShown("ConsentForm"));

  settings = R"({"consent_required": true})";
  Start();
  Wait(0.5);
  // Back is no answer, so the form must be up again for the tap on DeclineConsent to succeed.
  game->Back();
  Wait(1);
  Tap("DeclineConsent");
  Wait(1);
  EXPECT_FALSE(IsShown("ConsentForm"));

  // Consent is still required by the settings here. The form stays away because the earlier answer
  // was stored.
  StartAtMenu();
  Wait(0.5);
  EXPECT_FALSE(IsShown("ConsentForm"));
  Tap("OpenSettings");
  Wait(0.2);
  Tap("ShowForm");
  EXPECT_TRUE(IsShown("ConsentForm"));
}

TEST_F(StartUp, AnUnknownAdFormatInTheSettingsIsNamed) {
  settings = R"({"ads_no_fill": "rewarded, poster"})";
  try {
    Start();
    FAIL() << "the game started";
  } catch (const std::runtime_error& error) {
    // The accepted format before it must not be blamed. Only the end of the message is compared,
    // so what leads up to it may change.
    EXPECT_TRUE(std::string_view(error.what()).ends_with("unknown ad format \"poster\""));
  }
}

}  // namespace
}  // namespace quindle
