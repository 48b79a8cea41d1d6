// What comes from outside the running game (the stored record, a cloud snapshot, the remote values)
// costs no more of the player's progress than is damaged in it, and the player is told. Each case
// starts from a fresh data folder.
#include <nlohmann/json.hpp>

#include "online_test.h"
#include "play/rescue/rescue_map_controller.h"
#include "support/case_table.h"

namespace quindle {
namespace {

using Json = nlohmann::ordered_json;

class KeptProgressTest : public OnlineTest,
                         public testing::WithParamInterface<StepCase<KeptProgressTest>> {
 public:
  void AMemberOfTheWrongType();
  void GiftCodesThatNameTheGamesKeys();
  void ABattlePassCutShort();
  void MissionsOrACheckInTimeThatCannotBeRead();
  void APublishedCodeThatNamesAKeyOfTheGame();

 protected:
  static constexpr const char* kPartlyRead =
      "Part of your saved progress could not be read. It is kept on this device, and the rest of "
      "your game goes on.";
  static constexpr const char* kMarker = "wholeFamilies";

  // The download that the peer answers with this snapshot.
  void DownloadSnapshot(const Json& snapshot) {
    peer.Answer(Envelope(snapshot));
    Download();
  }
};

void KeptProgressTest::AMemberOfTheWrongType() {
  const PlayerData record = Player(60, 5000);
  int number = 0;
  for (const char* member : {R"("StarBarCycle":null)", R"("Vip":"31")", R"("HighScoreClassic":2.5)",
                             R"("BCoin":true)"}) {
    SCOPED_TRACE(member);
    Json text = Json::parse(record.ToJson());
    text.update(Json::parse(fmt::format("{{{}}}", member)));
    options.dataFolder = folder.Path() / std::to_string(++number);
    options.store = {{"Player", text.dump()}};
    Start();
    Wait(1);
    EXPECT_EQ(Hub().Gem(), 5000);
    EXPECT_EQ(Hub().LevelCanPlay(), 60);
    EXPECT_EQ(Hub().GetData().Vip, -1);
    EXPECT_EQ(TextOf("MessagePopup/Window/Sheet/Message"), kPartlyRead);
    EXPECT_EQ(DeviceStore().GetString("PlayerDamaged"), text.dump());
  }
}

// A first snapshot names two keys of the rescue mode as gift codes, and a later, honest one takes
// the codes back.
void KeptProgressTest::GiftCodesThatNameTheGamesKeys() {
  StartOnline(Player(30, 300));
  DownloadSnapshot(
      {{"listString", {{"GiftCodes", "rescue_level;heart;NEW"}}}, {"listInt", {{kMarker, 1}}}});
  ClosePopups();
  EXPECT_EQ(DeviceStore().GetInt("NEW"), 1);
  EXPECT_FALSE(DeviceStore().HasKey("rescue_level"));
  EXPECT_FALSE(DeviceStore().HasKey("heart"));
  EXPECT_EQ(RescueMapController::Instance->heart, RescueMapController::Instance->max_heart);

  // Now at the second rescue level.
  DeviceStore().SetInt("rescue_level", 1);
  DeviceStore().SetInt("heart", 1);
  DownloadSnapshot({{"listString", Json::object()}, {"listInt", {{kMarker, 1}}}});
  ClosePopups();
  EXPECT_FALSE(DeviceStore().HasKey("NEW"));
  EXPECT_EQ(DeviceStore().GetInt("rescue_level"), 1);
  EXPECT_EQ(RescueMapController::Instance->levelSelected, 1);
  EXPECT_EQ(DeviceStore().GetInt("heart"), 1);
}

void KeptProgressTest::ABattlePassCutShort() {
  StartOnline(Player(60, 0));
  Go({"OpenBattlePass", "ClaimFree", "CloseReward"});
  EXPECT_EQ(Hub().Gem(), 1220);
  ClosePopups();
  peer.TakeRequests();
  Upload();
  EXPECT_EQ(TakeMessage(), "You uploaded!");
  Json snapshot =
      Json::parse(Json::parse(peer.TakeRequests().at(0).body)["data"].get<std::string>());
  std::string& claims = snapshot["listString"]["BattlePass"].get_ref<std::string&>();
  claims.resize(claims.size() / 2);
  const StoreEntries before = DeviceStore().Entries();

  DownloadSnapshot(snapshot);
  EXPECT_EQ(TakeMessage(), kUnreadable);
  EXPECT_EQ(DeviceStore().Entries(), before);
  ClosePopups();
  Go({"OpenBattlePass"});
  EXPECT_FALSE(IsEnabled("ClaimFree"));
  EXPECT_EQ(Hub().Gem(), 1220);
}

// Missions that cannot be read would be drawn anew, claimed ones too, and a check-in time that
// cannot be read would let the check-in pay again.
void KeptProgressTest::MissionsOrACheckInTimeThatCannotBeRead() {
  StartOnline(Player(30, 0));
  Go({"OpenCheckIn", "Claim", "CloseReward"});
  ClosePopups();
  const StoreEntries before = DeviceStore().Entries();
  std::string missions = DeviceStore().GetString("listquestdaily");
  missions.resize(missions.size() / 2);
  for (const auto& [key, text] : {std::pair<std::string, std::string>{"listquestdaily", missions},
                                  {"TickDaily", "soon"},
                                  {"TickVideoDaily", ""}}) {
    SCOPED_TRACE(key);
    DownloadSnapshot(
        {{"listString", {{"Player", Saved().ToJson()}, {key, text}}}, {"listInt", {{kMarker, 1}}}});
    EXPECT_EQ(TakeMessage(), kUnreadable);
    EXPECT_EQ(DeviceStore().Entries(), before);
  }
}

// A redeemed code becomes a store key, so a code published as "heart" would leave one heart.
void KeptProgressTest::APublishedCodeThatNamesAKeyOfTheGame() {
  std::filesystem::create_directories(options.dataFolder);
  folder.Write("data/remote_config.json", R"({"gift_code": "ruby:100:heart;ruby:100:HEART"})");
  StartOnline(Player(30, 0));
  Redeem("heart");
  EXPECT_EQ(TextOf("Warning"), "Error:Wrong Gift code!!!");
  EXPECT_FALSE(DeviceStore().HasKey("heart"));
  EXPECT_EQ(Hub().Gem(), 0);
  ClosePopups();
  Redeem("HEART");
  EXPECT_EQ(Hub().Gem(), 100);
  EXPECT_EQ(DeviceStore().GetString("GiftCodes"), "HEART");
}

const StepCase<KeptProgressTest> kCases[] = {
    {"AMemberOfTheWrongTypeKeepsItsDefaultAndTheRestIsRead",
     &KeptProgressTest::AMemberOfTheWrongType},
    {"ARecordOfGiftCodesSetsAndDeletesNoKeyOfTheGame",
     &KeptProgressTest::GiftCodesThatNameTheGamesKeys},
    {"ASnapshotWhoseBattlePassCannotBeReadIsRefused", &KeptProgressTest::ABattlePassCutShort},
    {"ASnapshotWhoseMissionsOrCheckInTimeCannotBeReadIsRefused",
     &KeptProgressTest::MissionsOrACheckInTimeThatCannotBeRead},
    {"APublishedCodeThatNamesAKeyOfTheGameIsNoCode",
     &KeptProgressTest::APublishedCodeThatNamesAKeyOfTheGame},
};

TEST_P(KeptProgressTest, CostsOnlyWhatIsDamaged) { RunStep(*this); }

INSTANTIATE_TEST_SUITE_P(KeptProgress, KeptProgressTest, testing::ValuesIn(kCases), CaseName());

}  // namespace
}  // namespace quindle
