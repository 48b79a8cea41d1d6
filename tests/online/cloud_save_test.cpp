/*
 * Uploads and downloads whole saves through the game's own popups, mostly against a test peer that
 * gives prepared answers or keeps what it is sent. An upload packs the store's keys into a
 * snapshot; a download writes a snapshot back to the store and reloads the game, so the tests
 * compare the store, the live record and the screens before and after. Some tests skip the network
 * and hand a snapshot straight to CloudSave::SaveDataToMobile. Replies that cannot be used must
 * change nothing, and requests that hang must not hold up the game.
 */
#include "online/cloud_save.h"

#include <functional>
#include <map>
#include <nlohmann/json.hpp>

#include "core/sound_controller.h"
#include "engine/world.h"
#include "online_test.h"
#include "play/maps/trip_map.h"

namespace quindle {
namespace {

using Json = nlohmann::ordered_json;

class Cloud : public OnlineTest {
 protected:
  // The player is usually given as a C string, which becomes a JSON string, so its text travels
  // nested and can itself be malformed. The avatar beside it would show up in the store if a
  // refused snapshot were written in part.
  static Reply WithPlayer(const Json& player) {
    return Envelope({{"listString", {{"Player", player}}}, {"listInt", {{"avatar", 5}}}});
  }
  // Files one save for each player, as the service does.
  void KeepSaves() {
    // The map lives inside the mutable handler, so saves last for as long as the peer uses it,
    // across starts of the game.
    peer.AnswerBy([kept = std::map<std::string, std::string>()](const auto& request) mutable {
      // The prefix also matches /saveclouddownload, so uploads and downloads both go on to the
      // code below.
      if (!request.head.starts_with("POST /savecloud")) return Reply{200, "ok"};
      const Json envelope = Json::parse(request.body);
      // A player without a save gets an empty string here, and so an empty answer with status 200.
      std::string& save = kept[envelope["id"]];
      // A download sends null as its data and must not replace the save it asks for.
      if (!envelope["data"].is_null()) save = request.body;
      return Reply{200, save};
    });
  }
  // The trip's first chest, wherever its map has scrolled to.
  BtnChest& OpenTrip() {
    Go({"OpenInterestTrip"});
    return Handle<Object>(Driver::Find("Chest0"))->Require<BtnChest>();
  }
  // Taps the way to a chest, opens it and takes its two rewards.
  void Collect(std::initializer_list<std::string_view> way) {
    // With an empty way this only waits for the popup and takes the rewards, for a chest that was
    // opened by a direct call.
    Go(way);
    Wait(0.4);
    Go({"GetNextReward", "CloseReward"});
  }
};

// Stands for any part of a scene that saves as it goes.
class SavesWhenHidden : public Component {
 public:
  void OnHide() override { GameMaster::Instance->SaveData(); }
};

TEST_F(Cloud, BothRequestsAreSignedAndTheSnapshotHasEveryCountedKey) {
  StartOnline(WithLevelsWon(50));
  OpenPopup();
  Go({"Btn_Right"});
  DeviceStore().DeleteAll();
  // Only numbered chests count: "Chest", "Chest3x" and "unlisted" must be missing from the
  // request. The chests are set out of order and expected as 3, 20, 100, which is by number and
  // not by text.
  for (const char* key : {"chestxmas15", "Chest100", "Chest3", "Chest20", "Chest", "Chest3x",
                          "Sound", "avatar", "FirstEffect_2", "StarReward1", "unlisted"}) {
    DeviceStore().SetInt(key, 1);
  }
  DeviceStore().SetString("name", "Ann");
  DeviceStore().SetString("Player", R"({"Gem":7})");
  // This second tap sends the upload, so the snapshot has to be taken from the store now and not
  // when the page was opened.
  Go({"Btn_Right"});
  const std::string ids = R"({"deviceId":"0123456789abcdef0123456789abcdef","id":"p1","data":)";
  const char* signature = "931bd3af3ba9f66df38a7c2c47a661a1";
  // The data is a string that holds JSON, and Player is a string within it, hence the two levels
  // of escapes. The wholeFamilies mark was never set in the store; the upload adds it to tell a
  // download that missing keys were really absent.
  ExpectRequest(
      "POST /savecloud", signature,
      ids + R"("{\"id\":\"p1\",\"listString\":{\"Player\":\"{\\\"Gem\\\":7}\",\"name\":\"Ann\"},)"
            R"(\"listInt\":{\"avatar\":1,\"Sound\":1,\"Chest3\":1,\"Chest20\":1,\"Chest100\":1,)"
            R"(\"StarReward1\":1,\"FirstEffect_2\":1,\"chestxmas15\":1,\"wholeFamilies\":1}}"})");
  EXPECT_EQ(TakeMessage(), "You uploaded!");
  Download();
  ExpectRequest("POST /saveclouddownload", signature, ids + "null}");
}

TEST_F(Cloud, ADownloadUndoesLaterPlayAndTheGamePlaysOn) {
  // With empty settings the game uses its local service, so no answers are prepared for a peer.
  settings = "{}";
  StartOnline(Player(50, 300));
  Download();
  EXPECT_EQ(TakeMessage(), "Nothing has been uploaded to the cloud yet.");
  Upload();
  EXPECT_EQ(TakeMessage(), "You uploaded!");
  const PlayerData uploaded = Saved();
  // Runs once before the download and once after it. Both runs end at level 51, because the
  // download takes the first win back.
  const auto winALevel = [&] {
    ClosePopups();
    Go({"Level51"});
    Begin();
    EXPECT_TRUE(IsShown("BannerAd"));
    Shoot();
    Win();
    Wait(5);
    ClosePopups();
    Hub().EndPlay();
    Wait(1);
    ClosePopups();
    EXPECT_EQ(Saved().GetLevel(), 51);
  };
  winALevel();

  // The old scene still holds the record with the level won. Its save on the way out must not
  // overwrite the record just downloaded.
  Hub().object().Add<SavesWhenHidden>();
  const Handle<GameMaster> oldHub = Hub();
  const Handle<SoundController> sound = SoundController::Instance;
  Download();
  // The reload replaces the hub, while the sound controller must live through it as the same
  // object.
  EXPECT_FALSE(oldHub);
  EXPECT_EQ(Saved(), uploaded);
  EXPECT_EQ(Hub().GetData(), uploaded);
  EXPECT_TRUE(sound && sound == SoundController::Instance);
  EXPECT_FALSE(IsShown("BannerAd"));

  winALevel();
  Go({"WatchVideoBonus"});
  WatchVideo(*game);

  // The local service keeps the save for a later run.
  StartAtMenu();
  Wait(0.3);
  Download();
  // The restart reads the record back from the store, so the download must have reached it and not
  // just the running game.
  Start();
  EXPECT_EQ(Saved(), uploaded);
}

TEST_F(Cloud, AnotherDataFolderWithTheSamePlayerGetsTheSave) {
  KeepSaves();
  // The store already holds a name, which a plain insert would leave as it was.
  options.store.insert_or_assign("name", "Terror");
  options.store.insert({{"Sound", 0}, {"chestxmas15", 1}});
  StartOnline(Player(60, 300));
  Upload();
  EXPECT_EQ(TakeMessage(), "You uploaded!");
  const PlayerData uploaded = Saved();

  options.dataFolder = folder.Path() / "other";
  // The key "kept" is not in the snapshot and belongs to no family a download clears, so it must
  // survive.
  options.store = {{"name", "New"}, {"kept", 1}};
  StartOnline({});
  OpenPopup();
  EXPECT_FALSE(IsEnabled("Btn_Right"));
  EXPECT_TRUE(IsShown("UploadWarning"));
  // Btn_Left switches between the two pages: two taps lead back to the upload, which a new player
  // cannot use, and one more leads to the download.
  Go({"Btn_Left", "Btn_Left"});
  EXPECT_FALSE(IsEnabled("Btn_Right"));
  Go({"Btn_Left", "Btn_Right"});
  EXPECT_EQ(Hub().GetData(), uploaded);
  EXPECT_EQ(TextOf("Plate/PlayerName"), "Terror");
  EXPECT_EQ(DeviceStore().GetInt("chestxmas15"), 1);
  EXPECT_EQ(DeviceStore().GetInt("kept"), 1);
  // The downloaded Sound of 0 must reach the mixer too, not only the store.
  EXPECT_EQ(Service<AudioMixer>().VolumeDecibels(), -80);
}

// Each case plays on after an upload, and the download takes that play back, whole: what was paid
// after the upload pays once more, what was paid before stays paid, and what is once per run stays
// used.
TEST_F(Cloud, ADownloadRestoresOneWholeGame) {
  KeepSaves();
  PlayerData record = Player(60, 5000);
  record.XmasBall.assign(10, 3);
  record.StarsRed = {3, 3};
  // With none of these items in stock, the rocket in the last case has to be paid for.
  record.NewItems = {0, 0, 0};
  // Holds the rubies at the moment of the upload. The steps capture it by reference, so each sees
  // the value of its own case.
  int uploaded = 0;
  const auto playLevel = [&] {
    Hub().PlayGame(60);
    Wait(0.1);
  };
  const struct {
    const char* name;
    const char* remote;
    // An empty before is skipped by the loop; after and check are called without a test and must
    // be given.
    std::function<void()> before, after, check;
  } cases[] = {
      {"once per run", R"({"popup_custom": "1 Hello"})",
       [&] {
         Wait(2.5);
         EXPECT_EQ(TakeMessage(), "Hello");
       },
       [&] {
         playLevel();
         Begin();
         Tap("UseGoldenAimInLevel");
         WatchVideo(*game);
         BuildTower(30);
         Lose();
         Tap("Revive");
         WatchVideo(*game);
         Hub().EndPlay();
         Wait(1);
       },
       [&] {
         // Waits longer than the 2.5 seconds in which the message came the first time, so its
         // absence means something.
         Wait(3);
         EXPECT_EQ(TakeMessage(), "");
         playLevel();
         Begin();
         EXPECT_TRUE(IsShown("UseGoldenAimInLevel/TryUseGoldenAim"));
         BuildTower(30);
         Lose();
         // The first revive was paid with a video. That offer stays used through the reload, so
         // this one has a price.
         EXPECT_EQ(TextOf("Revive/Face/Row/Price"), "100");
       }},
      {"chests", "{}",
       [&] {
         Collect({"OpenChristmas", "XmasChest9/OpenReward"});
       },
       [&] {
         Collect({"OpenChristmas", "XmasChest30/OpenReward"});
         ClosePopups();
         OpenTrip().CheckReward();
         Collect({});
         Go({"InterestMap/Header/ClosePopup"});
         // Both chests opened after the upload make up the 200, which the check expects to earn a
         // second time.
         EXPECT_EQ(Hub().Gem(), uploaded + 200);
       },
       [&] {
         EXPECT_EQ(Hub().Gem(), uploaded);
         Go({"OpenChristmas"});
         // This chest was opened before the upload, so it stays taken, while the other two can be
         // opened again.
         EXPECT_FALSE(IsEnabled("XmasChest9/OpenReward"));
         Collect({"XmasChest30/OpenReward"});
         EXPECT_FALSE(IsEnabled("XmasChest30/OpenReward"));
         ClosePopups();
         BtnChest& trip = OpenTrip();
         EXPECT_TRUE(trip.button->interactable);
         trip.CheckReward();
         Collect({});
         EXPECT_FALSE(trip.button->interactable);
         EXPECT_EQ(Hub().Gem(), uploaded + 200);
       }},
      {"gift codes", R"({"gift_code": "ruby:500:NEW;ruby:7:OLD"})", [&] { Redeem("OLD"); },
       [&] {
         // OLD was redeemed before the upload, so its 7 rubies are already part of the uploaded
         // sum. Only NEW is taken back and may pay again.
         Redeem("NEW");
         EXPECT_EQ(Hub().Gem(), uploaded + 500);
       },
       [&] {
         EXPECT_EQ(Hub().Gem(), uploaded);
         Redeem("NEW");
         ClosePopups();
         Redeem("OLD");
         EXPECT_EQ(TextOf("Warning"), "Error:Gift code used");
         EXPECT_EQ(Hub().Gem(), uploaded + 500);
       }},
      {"check-in on another device", "{}",
       [&] {
         Go({"OpenCheckIn", "Claim"});
         ClosePopups();
         Go({"OpenCheckIn", "WatchVideoGetReward"});
         WatchVideo(*game);
       },
       [&] {
         // The other device starts with the plain record and no check-in. Both buttons can be off
         // afterwards only if the download brought the check-in times along.
         options.dataFolder /= "other";
         options.store["name"] = "Bea";
         StartOnline(record);
       },
       [&] {
         EXPECT_EQ(Hub().Gem(), uploaded);
         Go({"OpenCheckIn"});
         EXPECT_FALSE(IsEnabled("Claim"));
         EXPECT_FALSE(IsEnabled("WatchVideoGetReward"));
       }},
      {"battle pass",
       "{}",
       {},
       [&] {
         Go({"OpenBattlePass", "ClaimFree", "CloseReward"});
         EXPECT_GT(Hub().Gem(), uploaded);
       },
       [&] {
         EXPECT_EQ(Hub().Gem(), uploaded);
         Go({"OpenBattlePass"});
         EXPECT_TRUE(IsEnabled("ClaimFree"));
         Go({"ClaimFree", "CloseReward"});
         EXPECT_FALSE(IsEnabled("ClaimFree"));
       }},
      {"ruby videos",
       "{}",
       {},
       [&] {
         Go({"OpenShop", "FreeRubies/Window/Sheet/WatchToGet"});
         WatchVideo(*game);
         ClosePopups();
         playLevel();
         Begin();
         Tap("Header/WatchToGet");
         WatchVideo(*game);
         Hub().EndPlay();
         Wait(1);
         EXPECT_EQ(Hub().Gem(), uploaded + 40);
       },
       [&] {
         Go({"OpenShop"});
         // Two videos were watched after the upload and none before it, so both places must count
         // 10 again.
         EXPECT_EQ(TextOf("FreeRubies/Window/Sheet/VideosLeft"), "10");
         ClosePopups();
         playLevel();
         EXPECT_EQ(TextOf("WatchToGet/Count/VideosLeft"), "10");
       }},
      {"new item price",
       "{}",
       {},
       [&] {
         playLevel();
         Tap("ToggleRocket");
         Begin();
         EXPECT_EQ(Hub().Gem(), uploaded - 100);
         Hub().EndPlay();
         Wait(1);
       },
       [&] {
         playLevel();
         Tap("ToggleRocket");
         Begin();
         // The rocket costs the same 100 as before, so the purchase that was taken back has left
         // no trace in its price.
         EXPECT_EQ(Hub().Gem(), uploaded - 100);
       }},
  };
  for (const auto& [name, remote, before, after, check] : cases) {
    SCOPED_TRACE(name);
    // A folder for each case keeps claims, codes and counters from leaking into the next. The
    // remote values must lie in it before the game starts.
    options.dataFolder = folder.Path() / name;
    folder.Write(std::string(name) + "/remote_config.json", remote);
    options.store["name"] = "Ann";
    StartOnline(record);
    if (before) before();
    ClosePopups();
    // Read after the first step and before the upload, so that it matches the uploaded record.
    uploaded = Hub().Gem();
    Upload();
    EXPECT_EQ(TakeMessage(), "You uploaded!");
    ClosePopups();
    after();
    ClosePopups();
    Download();
    ClosePopups();
    check();
  }
}

TEST_F(Cloud, AnItemFreeForTheRunStaysFreeThroughADownload) {
  PlayerData record = Player(9, 150);
  record.Items.assign(5, 0);
  OpenLevel(record);
  Wait(1);
  Begin();
  EXPECT_EQ(TextOf("UseRemoveLine/Item/Tag/Number"), "FREE");
  Hub().EndPlay();
  Wait(1);
  // An empty snapshot lacks the wholeFamilies mark and deletes nothing, but it still reloads the
  // game, which is what this test needs.
  CloudSave::SaveDataToMobile({});
  Wait(0.5);
  ClosePopups();
  ASSERT_TRUE(Hub().PlayGame(9));
  Wait(0.1);
  Begin();
  EXPECT_EQ(TextOf("UseRemoveLine/Item/Tag/Number"), "FREE");
  Tap("UseRemoveLine");
  EXPECT_EQ(Hub().Gem(), 150);
}

TEST_F(Cloud, AnOlderSnapshotKeepsWhatItLacks) {
  StartOnline({});
  for (const bool isOlder : {true, false}) {
    DeviceStore().SetInt("Chest3", 1);
    DeviceStore().SetString("TickDaily", "5");
    SaveCloudClass snapshot{.listInt = {{"Chest1", 1}}};
    if (!isOlder) snapshot.listInt.emplace_back("wholeFamilies", 1);
    CloudSave::SaveDataToMobile(snapshot);
    Wait(0.1);
    // Without the mark a missing key may just be unknown to the snapshot and is kept; with it, the
    // key was absent at the upload and is deleted.
    EXPECT_EQ(DeviceStore().HasKey("Chest3"), isOlder);
    EXPECT_EQ(DeviceStore().HasKey("TickDaily"), isOlder);
    EXPECT_TRUE(DeviceStore().HasKey("Chest1"));
    // The mark describes the snapshot and must not become a store key.
    EXPECT_FALSE(DeviceStore().HasKey("wholeFamilies"));
  }
}

TEST_F(Cloud, ARecordOfGiftCodesTouchesNoKeyButTheirs) {
  StartOnline(Player(50, 300));
  DeviceStore().SetInt("Sound", 1);
  const PlayerData record = Saved();
  const std::pair<std::string, int> marker{"wholeFamilies", 1};
  // Each code in the list becomes a key set to 1, except those that are keys of the game, here
  // Player and Sound.
  CloudSave::SaveDataToMobile(
      {.listString = {{"GiftCodes", "Player;Sound;NEW"}}, .listInt = {marker}});
  Wait(0.1);
  EXPECT_EQ(DeviceStore().GetInt("NEW"), 1);
  // A whole snapshot without codes takes the recorded ones back. Sound would vanish here if it had
  // been accepted as a code.
  CloudSave::SaveDataToMobile({.listInt = {marker}});
  Wait(0.1);
  EXPECT_FALSE(DeviceStore().HasKey("NEW"));
  EXPECT_EQ(DeviceStore().GetInt("Sound"), 1);
  EXPECT_EQ(Saved(), record);
}

TEST_F(Cloud, FailuresLeaveTheStoreUntouched) {
  StartOnline(WithLevelsWon(50));
  const StoreEntries before = DeviceStore().Entries();
  const Handle<GameMaster> hub = Hub();
  // Well-formed JSON, nested 100,000 levels deep. It must be refused both as the answer itself and
  // inside the player's record.
  const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  // A failure with a body shows that body, one without it shows kNoConnection, and an answer that
  // holds no save brings no message from the peer.
  const std::pair<Reply, std::string> cases[] = {
      {{500, ""}, kNoConnection},
      {{503, WithPlayer("{}").text}, WithPlayer("{}").text},
      {{200, R"({"error":1})"}, R"({"error":1})"},
      {{200, "\xff garbage"}, kUnreadable},
      {{200, deep}, kUnreadable},
      {{200, R"({"data":7})"}, kUnreadable},
      {{200, R"({"data":"{\"listInt\":{\"avatar\":5}"})"}, kUnreadable},
      {Envelope({{"other", 1}}), kUnreadable},
      {Envelope({{"listInt", {{"avatar", 5}, {"frame", "1"}}}}), kUnreadable},
      {Envelope({{"listInt", {{"Player", 5}}}}), kUnreadable},
      {WithPlayer("[]"), kUnreadable},
      {WithPlayer(""), kUnreadable},
      {WithPlayer(R"({"a":)" + deep + R"(,"b":1})"), kUnreadable},
      {{200, ""}, ""},
      {{200, R"({"data":null})"}, ""}};
  for (const auto& [reply, message] : cases) {
    SCOPED_TRACE(reply.text.substr(0, 100));
    peer.Answer(reply);
    Download();
    EXPECT_EQ(TakeMessage(), message);
    // Stops at the first difference, since later cases compare with the same entries.
    ASSERT_EQ(DeviceStore().Entries(), before);
  }
  peer.Answer(Reply{500, ""});
  Upload();
  EXPECT_EQ(TakeMessage(), kNoConnection);

  peer.Answer(std::nullopt);
  Download();
  // The request is still waiting after 30 seconds. Once it is cancelled, the closing of the peer
  // must not bring up an error.
  Wait(30);
  Go({"CloudLoading/Window/Sheet/Cancel"});
  peer.Close();
  Wait(1);
  EXPECT_EQ(TakeMessage(), "");
  Download();
  EXPECT_TRUE(TakeMessage().starts_with("Error: "));
  EXPECT_EQ(DeviceStore().Entries(), before);
  // The hub from the start is still alive, so none of the failures caused a reload.
  EXPECT_TRUE(hub);
}

TEST_F(Cloud, ARequestThatHangsHoldsUpNeitherAReloadNorQuitting) {
  options.store.erase("name");
  peer.Answer(std::nullopt);
  StartOnline({});
  // The reload must finish while requests hang. An empty name from the snapshot does not stay
  // empty, as a new one is filled in.
  CloudSave::SaveDataToMobile({.listString = {{"name", ""}}, .listInt = {{"unlisted", 4}}});
  Wait(1);
  EXPECT_EQ(DeviceStore().GetInt("unlisted"), 4);
  EXPECT_NE(DeviceStore().GetString("name"), "");
  Quit();
}

TEST_F(Cloud, SigningInIsTriedAgainOnce) {
  const char* lastWord =
      "Because you don't allow to sign in Play Games, you can't use this feature!";
  const struct {
    const char* settings;
    std::vector<std::string> messages;
    bool opens;
  } cases[] = {{R"(, "probe_host": "")", {"There was an error with the connection!"}, false},
               {R"(, "sign_in": "fail")", {"Error SignIn"}, false},
               {R"(, "sign_in": "ask")", {"Please allow"}, true},
               {R"(, "sign_in": "decline")", {"Please allow", lastWord}, false}};
  // Each text starts with a comma because it is added to the peer's own settings.
  for (const auto& [more, messages, opens] : cases) {
    SCOPED_TRACE(more);
    UsePeer(more);
    StartOnline({});
    OpenPopup();
    for (const std::string& message : messages) EXPECT_EQ(TakeMessage(), message);
    EXPECT_EQ(TakeMessage(), "");
    EXPECT_EQ(IsShown("CloudPopup"), opens);
  }
  // The retry is once per run, and a download's reload starts no new run.
  CloudSave::SaveDataToMobile({});
  Wait(0.5);
  ClosePopups();
  OpenPopup();
  // The run of the last case goes on, its retry already used, so the refusal comes at once without
  // "Please allow".
  EXPECT_EQ(TakeMessage(), lastWord);
}

}  // namespace
}  // namespace quindle
