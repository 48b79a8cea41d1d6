// What comes from outside the running game (the stored record, a cloud snapshot, the remote values)
// costs no more of the player's progress than is damaged in it, and the player is told. Each case
// starts from a fresh data folder.
#include <nlohmann/json.hpp>

#include "core/game_keys.h"
#include "menus/battle_pass.h"
#include "menus/daily_mission.h"
#include "menus/quest.h"
#include "menus/setting.h"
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
  void AMissionThatCannotBeRead();
  void ABattlePassFlagThatCannotBeRead();
  void PlayKeepsOnlyKeysThatTheGameNames();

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

// The day's set, with one mission that cannot be read between one claimed and one half done.
void KeptProgressTest::AMissionThatCannotBeRead() {
  const Quest claimed{"Finish a Classic game", 1, 1, 50, EventID::OnPlayClassicMode, true};
  const Quest halfDone{"Clear 250 bricks in new levels", 120, 250, 50,
                       EventID::OnTotalBreakBrickInLevel};
  const Json kept = Json::parse(Quest::ToJson({claimed, halfDone, halfDone, halfDone}));
  int number = 0;
  for (const char* damaged :
       {"null", R"({"info":"Use 3 boosters or items","totalProcess":3,"isGet":"yes"})",
        R"({"info":"Use 3 boosters or items","currentProcess":1.5,"totalProcess":3})",
        R"({"info":"Use 3 boosters or items"})"}) {
    SCOPED_TRACE(damaged);
    Json missions = kept;
    missions.insert(missions.begin() + 1, Json::parse(damaged));
    options.dataFolder = folder.Path() / std::to_string(++number);
    options.store = {{"name", "Ann"},
                     {"questdaily", options.now->DayOfYear()},
                     {"listquestdaily", missions.dump()}};
    Start();
    Wait(1);
    const Json stored = Json::parse(DeviceStore().GetString("listquestdaily"));
    ASSERT_EQ(stored.size(), 5u);
    EXPECT_EQ(stored[0], kept[0]);
    for (std::size_t slot = 2; slot < 5; ++slot) EXPECT_EQ(stored[slot], kept[slot - 1]);
    // A mission of the catalogue, begun anew.
    EXPECT_NE(stored[1]["valueReward"], 0);
    EXPECT_EQ(stored[1]["currentProcess"], 0);
    EXPECT_FALSE(DailyMission::Instance->items[0]->btnGetReward->interactable);
    EXPECT_EQ(Hub().Gem(), 0);
  }
}

// Every claim of the ladder is taken but one whose flag cannot be read: Claim all pays that row
// alone.
void KeptProgressTest::ABattlePassFlagThatCannotBeRead() {
  StartOnline(Player(60, 0));
  std::vector<BattlePassRowData> rows = Find<BattlePassConfig>().BattlePass;
  for (BattlePassRowData& row : rows) row.freeClaim = row.premiumClaim = true;
  Json claims = Json::parse(BattlePassData{rows}.ToJson());
  int number = 0;
  for (const char* flag : {"null", "1", R"("true")"}) {
    SCOPED_TRACE(flag);
    claims["BattlePass"][1]["freeClaim"] = Json::parse(flag);
    options.dataFolder = folder.Path() / std::to_string(++number);
    options.store = {{"name", "Ann"}, {"BattlePass", claims.dump()}};
    StartOnline(Player(60, 0));
    Go({"OpenBattlePass", "ClaimFree", "CloseReward"});
    EXPECT_EQ(Hub().Gem(), rows[1].freeRuby);
    EXPECT_FALSE(IsEnabled("ClaimFree"));
    EXPECT_EQ(DeviceStore().GetString("BattlePass"), BattlePassData{rows}.ToJson());
  }
}

// Every key that play leaves in the store is one that the game names as its own, or a redeemed
// code's, so that the list of the game's keys cannot fall behind what it writes.
void KeptProgressTest::PlayKeepsOnlyKeysThatTheGameNames() {
  std::filesystem::create_directories(options.dataFolder);
  folder.Write("data/remote_config.json", R"({"gift_code": "ruby:100:SPRING"})");
  // A first run, with a new name.
  options.store.clear();
  Start(Player(60, 500));
  Wait(1);
  Go({"Claim", "CloseReward"});
  ClosePopups();
  Go({"OpenBattlePass", "ClaimFree", "CloseReward"});
  ClosePopups();
  Redeem("SPRING");
  ClosePopups();
  ASSERT_EQ(Setting::RedeemedCodes(), std::vector<std::string>{"SPRING"});

  ASSERT_TRUE(Hub().PlayGame(60));
  Wait(0.1);
  Begin();
  Win();
  Wait(3);
  Hub().EndPlay();
  Wait(1);
  RescueMapController::Instance->LoadMap(0);
  Wait(1.5);
  Shoot();
  Wait(3);
  Hub().EndPlay();
  Wait(1);
  for (const Mode mode : {Mode::Classic, Mode::_100Ball, Mode::Gravity}) {
    Hub().PlayGame(mode);
    Wait(1.5);
    Shoot();
    Wait(3);
    Hub().EndPlay();
    Wait(1);
  }
  game->Suspend();
  game->Resume();
  ClosePopups();
  Upload();
  EXPECT_EQ(TakeMessage(), "You uploaded!");
  DownloadSnapshot(
      Json::parse(Json::parse(peer.TakeRequests().back().body)["data"].get<std::string>()));
  EXPECT_EQ(TakeMessage(), "");
  ClosePopups();

  const std::vector<std::string> codes = Setting::RedeemedCodes();
  EXPECT_EQ(codes, std::vector<std::string>{"SPRING"});
  for (const auto& [key, value] : DeviceStore().Entries()) {
    EXPECT_TRUE(IsGameKey(key) || std::ranges::count(codes, key)) << key;
  }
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
    {"AMissionThatCannotBeReadIsDrawnAnewAndTheRestOfTheDayIsKept",
     &KeptProgressTest::AMissionThatCannotBeRead},
    {"ABattlePassFlagThatCannotBeReadIsUnclaimedAndTheLaterRowsAreKept",
     &KeptProgressTest::ABattlePassFlagThatCannotBeRead},
    {"PlayKeepsOnlyKeysThatTheGameNamesOrRedeemedCodes",
     &KeptProgressTest::PlayKeepsOnlyKeysThatTheGameNames},
};

TEST_P(KeptProgressTest, CostsOnlyWhatIsDamaged) { RunStep(*this); }

INSTANTIATE_TEST_SUITE_P(KeptProgress, KeptProgressTest, testing::ValuesIn(kCases), CaseName());

}  // namespace
}  // namespace quindle
