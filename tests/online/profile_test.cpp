/*
 * Drives the profile and the score reports, through the menus or through ProfileDataConfig itself,
 * and compares the requests the peer received, the values in the device store, and the badge and
 * name plate on screen. Settings and the starting store are in place before the game starts; a
 * test then acts and lets frames run so that answers are taken in. Taking the requests also
 * empties the peer's list, so a check covers just what came since the last one.
 */
#include <atomic>
#include <mutex>
#include <nlohmann/json.hpp>
#include <regex>

#include "engine/log.h"
#include "engine/ui/canvas.h"
#include "online/profile_data_config.h"
#include "online/profile_info.h"
#include "online/web_request.h"
#include "online_test.h"

namespace quindle {
namespace {

class Profile : public OnlineTest {
 protected:
  static const Image& OnBadge(const std::string& part) {
    return Handle<Object>(Driver::Find("OpenProfile/Portrait/" + part))->Require<Image>();
  }
  // The bodies that have come, from their type on.
  std::vector<std::string> TakeScores() {
    std::vector<std::string> scores;
    for (const auto& [head, body] : peer.TakeRequests()) {
      // Cuts off the device id in front. A body with no type makes find return npos, and substr
      // then throws, so a request of another kind fails the test.
      scores.push_back(body.substr(body.find("\"type\"")));
    }
    // Scores sent together may arrive in either order, so they are compared sorted.
    std::ranges::sort(scores);
    return scores;
  }
};

TEST_F(Profile, AFirstRunNamesThePlayerAndPostsThemOnceWhenOnline) {
  // Replacing the whole store drops the name the fixture put there, which makes this a first run.
  options.store = {{"avatar", 2}, {"frame", 1}};
  PlayerData record = WithLevelsWon(4);
  record.HighScoreClassic = 30;
  record.HighScore100Ball = 40;
  record.HighScoreGravity = 50;
  Start(record);
  const std::string name = ProfileDataConfig::GetCurrentName();
  EXPECT_TRUE(std::regex_match(name, std::regex("User(0|[1-9][0-9]{0,4})"))) << name;
  EXPECT_EQ(TextOf("Plate/PlayerName"), name);
  ASSERT_FALSE(IsOnline());
  EXPECT_TRUE(peer.TakeRequests().empty());

  Wait(0.3);
  ExpectRequest("POST /user", "",
                R"({"deviceId":"0123456789abcdef0123456789abcdef","name":")" + name +
                    R"(","avatar":2,"frame":1,"normalLevel":4,"normalStar":12,)"
                    R"("classicScore":30,"ball100Score":40,"gravityScore":50})");
  Start();
  Wait(1);
  EXPECT_TRUE(peer.TakeRequests().empty());
}

TEST_F(Profile, AScoreIsSignedAndNoSecretIsLogged) {
  UsePeer(R"(, "logging": true)");
  std::string log;
  Log::Redirect([&](Log::Level, std::string_view line) { log += line; });
  StartOnline({});
  bool isAccepted = false;
  ProfileDataConfig::Instance->PutScoreNow({.type = "classicScore", .score = 120},
                                           [&] { isAccepted = true; });
  // The callback comes on a later frame, not from inside PutScoreNow.
  EXPECT_FALSE(isAccepted);
  game->Frame();
  EXPECT_TRUE(isAccepted);
  ExpectRequest(
      "PUT /score", "a757b7ad7d6ae381213a9fada7ec690b",
      R"({"deviceId":"0123456789abcdef0123456789abcdef","type":"classicScore","score":120})");
  Quit();
  Log::Redirect({});
  // Shows that the request was logged at all; otherwise the searches below would pass on an empty
  // log.
  EXPECT_NE(log.find("score: 200"), std::string::npos);
  for (const char* secret : {"secret", "dXNlcjpzZWNyZXQ", "pepper"}) {
    EXPECT_EQ(log.find(secret), std::string::npos) << secret;
  }
}

TEST_F(Profile, AHostOtherThanThisMachineIsReachedOverHttpsAlone) {
  // A proxy that is handed a plain request would read the credential.
  const char* before = std::getenv("http_proxy");
  const std::optional<std::string> saved =
      before ? std::optional<std::string>(before) : std::nullopt;
  // With the peer as the proxy, a request sent over plain http would turn up in its list.
  setenv("http_proxy", ("http://" + peer.Authority()).c_str(), 1);
  settings = R"({"profile_url": "http://scores.example", "credential": "user:secret"})";
  StartOnline({});
  ProfileDataConfig::Instance->PutScoreNow({.type = "classicScore", .score = 120});
  Wait(0.1);
  // The environment belongs to the whole process, so it is put back for later tests; a variable
  // that was absent is removed, not left empty.
  saved ? setenv("http_proxy", saved->c_str(), 1) : unsetenv("http_proxy");
  EXPECT_TRUE(peer.TakeRequests().empty());
  EXPECT_EQ(TakeMessage(), "Error: Unsupported protocol");
}

TEST_F(Profile, OnlyNewRecordsAreSubmitted) {
  using Scores = std::vector<std::string>;
  OpenLevel(WithLevelsWon(4));
  // Level 4 counts from zero, so four levels won become five; the stars go from 12 to 14.
  Hub().FinishLevel(4, 1);
  Wait(0.1);
  EXPECT_EQ(TakeScores(),
            (Scores{R"("type":"normalLevel","score":5})", R"("type":"normalStar","score":14})"}));
  Hub().FinishLevel(4, 0);
  Wait(0.1);
  EXPECT_EQ(TakeScores(), Scores{});

  for (const auto& [mode, type] : {std::pair{Mode::Classic, "classicScore"},
                                   {Mode::Gravity, "gravityScore"},
                                   {Mode::_100Ball, "ball100Score"}}) {
    Hub().EndPlay();
    Hub().PlayGame(mode);
    Wait(1.5);
    Shoot();
    ASSERT_TRUE(game->WaitUntil([] {
      for (BaseBrick* brick : Board().AllBricks()) brick->TakeHit(kLethalHit, false, true);
      return GameController::Instance->Score() > 0;
    }));
    const int score = GameController::Instance->Score();
    Hub().FinishLevel(0, 0);
    // The second finish has the same score, which is no longer a new record, so one request is
    // expected for the pair.
    Hub().FinishLevel(0, 0);
    game->Frame();
    EXPECT_EQ(TakeScores(), Scores{fmt::format(R"("type":"{}","score":{}}})", type, score)});
  }
}

TEST_F(Profile, SavingSendsTheWholeProfileAndTheBadgeFollows) {
  StartOnline({});
  Go({"OpenProfile", "SetData"});
  EXPECT_TRUE(peer.TakeRequests().empty());

  Go({"OpenProfile", "Avatar2", "Frame1", "NameField"});
  game->Type("é \"the Bold\"");
  Go({"SetData"});
  ExpectRequest("PUT /user", "",
                R"({"deviceId":"0123456789abcdef0123456789abcdef","name":"Anné \"the Bold\"",)"
                R"("avatar":2,"frame":1,"normalLevel":0,"normalStar":0,"classicScore":0,)"
                R"("ball100Score":0,"gravityScore":0})");
  // The full name has 15 units, over the limit of 12, so the plate shows the first 9 and three
  // dots. The request and the store keep it whole.
  EXPECT_EQ(TextOf("Plate/PlayerName"), "Anné \"the...");
  EXPECT_EQ(OnBadge("Avatar").sprite.Name(), "avatars/fox");
  EXPECT_EQ(OnBadge("Frame").color.a, 1);

  // A choice that was not saved is forgotten, and an empty name leaves the old one.
  Go({"OpenProfile", "Avatar5", "ClosePopup", "OpenProfile", "Frame0"});
  Find<ProfileInfo>().nameInputField->SetText("");
  Go({"SetData"});
  EXPECT_EQ(OnBadge("Frame").color.a, 0);
  EXPECT_EQ(DeviceStore().GetInt("avatar"), 2);
  EXPECT_EQ(DeviceStore().GetString("name"), "Anné \"the Bold\"");
}

TEST_F(Profile, AnAcceptedChangeIsStoredWhileNoBadgeIsShown) {
  OpenLevel({});
  ASSERT_FALSE(IsShown("OpenProfile"));
  ProfileDataConfig::Instance->SetData({.name = "Bo", .avatar = 3, .frame = 1});
  // The answer is taken in on this frame, during play; the menu that EndPlay brings back has to
  // show the stored profile.
  game->Frame();
  Hub().EndPlay();
  EXPECT_EQ(TextOf("Plate/PlayerName"), "Bo");
  EXPECT_EQ(DeviceStore().GetInt("avatar"), 3);
  EXPECT_EQ(DeviceStore().GetInt("frame"), 1);
}

TEST_F(Profile, AChangeThatIsNotAcceptedSaysWhyAndIsNotStored) {
  StartOnline({});
  const auto save = [&] {
    Go({"OpenProfile", "Avatar4", "SetData"});
    return TakeMessage();
  };
  // Status and text both count: a 200 is refused when its text is empty or says "error", though
  // "Error" passes below, and a 500 is refused even with "ok". An empty text leaves nothing to
  // quote, so the connection message is shown.
  for (const auto& [reply, message] : {std::pair{Reply{200, ""}, kNoConnection},
                                       {{200, "an error"}, "an error"},
                                       {{500, "ok"}, "ok"},
                                       {{302, ""}, kNoConnection}}) {
    peer.Answer(reply);
    EXPECT_EQ(save(), message);
    // The fixture stores a name and no avatar, so the missing key proves that the refused choice
    // was not written.
    EXPECT_FALSE(DeviceStore().HasKey("avatar")) << message;
  }
  peer.Answer(Reply{200, "Error"});
  EXPECT_EQ(save(), "");
  EXPECT_EQ(DeviceStore().GetInt("avatar"), 4);
}

TEST_F(Profile, LockedFramesShowTheirProgressAndCannotBeChosen) {
  // Neither number is a valid choice; the badge falls back to the cat and no frame.
  options.store["avatar"] = 99;
  options.store["frame"] = -1;
  StartOnline(WithLevelsWon(3));
  EXPECT_EQ(OnBadge("Avatar").sprite.Name(), "avatars/cat");
  EXPECT_EQ(OnBadge("Frame").color.a, 0);

  Go({"OpenProfile", "Frame8", "Frame2"});
  // 3 of 7 levels is 42.86 percent, rounded down.
  EXPECT_EQ(TextOf("Frame2/Lock"), "42%");
  EXPECT_EQ(TextOf("Frame8/Lock"), "Only VIP");
  EXPECT_EQ(TextOf("Tooltip"), "Pass (<color='red'>3</color>/7) main mode levels");
  EXPECT_TRUE(IsShown("Frame0/Chosen"));
  ClosePopups();
  EXPECT_FALSE(IsShown("Tooltip"));

  Hub().ChangeDataItem(TypeReward::Vip, 5);
  Go({"OpenProfile", "Frame8"});
  EXPECT_TRUE(IsShown("Frame8/Chosen"));
  EXPECT_FALSE(IsShown("Frame8/Lock"));
  EXPECT_FALSE(IsShown("Tooltip"));
}

// Each case plays out a disturbance after a first run, then compares what the device shows with
// what the host kept. The two could agree on a stale choice, so the expected avatar is checked as
// well.
TEST_F(Profile, TheServiceAndTheDeviceEndOnTheLastChoiceWhateverTheAnswers) {
  using Profile = std::tuple<std::string, int, int>;
  enum class Host { Answers, Holds, Refuses };
  std::atomic<Host> host;
  // The host takes each change as it comes in, as a service would.
  std::mutex lock;
  std::optional<Profile> kept;
  const std::string snapshot = nlohmann::json{
      {"listString", {{"name", "Tester"}, {"Player", WithLevelsWon(60).ToJson()}}},
      {"listInt", {{"avatar", 4}}}}.dump();
  peer.AnswerBy([&](const WebPeer::Request& request) -> std::optional<Reply> {
    if (request.head.starts_with("POST /saveclouddownload")) {
      return Reply{200, nlohmann::json{{"data", snapshot}}.dump()};
    }
    // The spaces match the path /user alone, for POST and PUT; other requests are accepted without
    // touching kept.
    if (request.head.find(" /user ") == std::string::npos) return Reply{200, "ok"};
    if (host == Host::Refuses) return Reply{503, "Service Unavailable"};
    const ProfileUser user = ProfileUser::FromJson(request.body).value();
    const std::lock_guard guard(lock);
    const std::string name = user.name.empty() && kept ? std::get<0>(*kept) : user.name;
    kept = Profile(name, user.avatar, user.frame);
    // When holding, the host has already taken the change, but the device gets no answer and
    // cannot know it.
    return host == Host::Holds ? std::nullopt : std::optional(Reply{200, "ok"});
  });
  const auto save = [&](std::string_view avatar) { Go({"OpenProfile", avatar, "SetData"}); };

  const struct {
    const char* what;
    Host atFirst;
    std::function<void()> play;
    int avatar;
    // Empty stands for a generated name, which is checked by its User prefix.
    std::string name;
  } cases[] = {
      {"a download", Host::Answers,
       [&] {
         Go({"OpenSettings", "OpenCloud", "Btn_Left", "Btn_Right"});
       },
       4, "Tester"},
      {"two saves answered newest first", Host::Answers,
       [&] {
         // Answering one save may let the next go out, so the loop waits after each answer and
         // asks again until no request is left silent.
         host = Host::Holds;
         save("Avatar3");
         save("Avatar5");
         while (peer.AnswerLatestSilent({200, "ok"})) Wait(0.5);
       },
       5, ""},
      {"a save cut off by quitting", Host::Answers,
       [&] {
         host = Host::Holds;
         save("Avatar3");
         Quit();
         host = Host::Answers;
         StartOnline({});
       },
       3, ""},
      {"a first post refused", Host::Refuses,
       [&] {
         Quit();
         host = Host::Answers;
         StartOnline({});
       },
       0, ""},
  };
  for (const auto& [what, atFirst, play, avatar, name] : cases) {
    SCOPED_TRACE(what);
    // A folder of its own and an empty store make each case a first run. The host's mode is set
    // before the start because the first post goes out then.
    options.dataFolder = folder.Path() / what;
    options.store.clear();
    kept.reset();
    host = atFirst;
    StartOnline({});
    play();
    Wait(0.5);
    const Profile shown(ProfileDataConfig::GetCurrentName(), ProfileDataConfig::GetCurrentAvatar(),
                        ProfileDataConfig::GetCurrentFrame());
    EXPECT_EQ(std::get<1>(shown), avatar);
    EXPECT_TRUE(name.empty() ? std::get<0>(shown).starts_with("User") : std::get<0>(shown) == name);
    const std::lock_guard guard(lock);
    // An empty kept never equals a profile, so a host that was told nothing fails here.
    EXPECT_EQ(kept, shown);
  }
}

TEST(Names, AreShortenedBySixteenBitUnitsAndNeverInsideACharacter) {
  // Lengths are in UTF-16 units: up to 12 stay, longer names are cut to at most 9 and dotted. An
  // emoji takes two, so a cut at 9 falls inside the fifth and four remain. In Jean-Rene the accent
  // is the tenth unit, so its e goes too and 8 remain; in Anna-Zoe the cut falls between two
  // accents and 7 remain.
  for (const auto& [name, shown] : {std::pair{"123456789012", "123456789012"},
                                    {"1234567890123", "123456789..."},
                                    {"éééééééééééé", "éééééééééééé"},
                                    {"😀😀😀😀😀😀", "😀😀😀😀😀😀"},
                                    {"😀😀😀😀😀😀😀", "😀😀😀😀..."},
                                    {"Renée Dubois", "Renée Dubois"},
                                    {"Jean-Rene\u0301 Roy", "Jean-Ren..."},
                                    {"Anna-Zoe\u0308\u0301 Smith", "Anna-Zo..."}}) {
    EXPECT_EQ(Shortened(name, 12, 9), shown);
  }
}

}  // namespace
}  // namespace quindle
