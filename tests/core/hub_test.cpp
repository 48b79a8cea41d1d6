/*
 * Checks the player's record, the ledger that changes it and the event bus. The record tests work
 * on plain text and need no game. The hub tests start the application with a given record, call
 * the hub and read back what was saved, in some cases after a second start on the same store. The
 * bus test uses a small component that counts its calls.
 */
#include <limits>

#include "core/event_bus.h"
#include "support/game_test.h"

namespace quindle {
namespace {

TEST(PlayerRecord, ANewRecordHasItsStoredForm) {
  // The text is compared as a whole, so the order of the fields and the form of numbers such as
  // 18.0 are part of what is kept stable.
  EXPECT_EQ(
      PlayerData().ToJson(),
      R"({"Gem":0,"Items":[5,5,5,5,5],"NewItems":[1,1,1],"GoldenAim":false,)"
      R"("BattlePassPremium":false,"IsPack":false,"Stars":[],"StarsRed":[],"XmasBall":[],)"
      R"("IsRemoveAds":false,"IsHaveBeginnerPack":false,"Vip":-1,"PigBankRubies":0,"Balls":[],)"
      R"("Effects":[],"ListPhotoSave":[],"BallType":0,"EffectType":0,"SizeBall":18.0,)"
      R"("HighScore100Ball":0,"HighScoreClassic":0,"HighScoreGravity":0,"TotalStars":0,)"
      R"("IsShowedPopup":true,"BCoin":0,"YCoin":0,"StarBarCycle":-1,"TotalStarsRed":0,)"
      R"("TotalXmasBall":0,)"
      R"("HasVip":false})");
}

TEST(PlayerRecord, ReadsBackWhatItWrote) {
  PlayerData record{.Gem = 7, .Stars = {3, 0, 2}, .StarsRed = {1, 2}, .Vip = 3};
  record.Balls = {{BallType::Flower, 24.5f}};
  record.Effects = {EffectType::Heart};
  record.ListPhotoSave = {{PhotoType::Japan, PhotoLockState::Unlock, 2}};
  EXPECT_EQ(PlayerData::FromJson(record.ToJson()), record);
  EXPECT_EQ(record.GetLevel(), 3);
  // The closing fields are worked out when the record is written and are not set above: the red
  // stars are 1 + 2 = 3, and a Vip of 3 makes HasVip true.
  EXPECT_TRUE(record.ToJson().ends_with(R"("TotalStarsRed":3,"TotalXmasBall":0,"HasVip":true})"));
}

TEST(PlayerRecord, OddTextsAreMendedPartlyReadOrRefused) {
  // These are mended without a report. An empty text gives a new record, null lists and
  // out-of-range skins fall back to their defaults, unknown names are skipped, and a stored HasVip
  // does not override Vip.
  for (const char* text : {"", "{}", R"({"NewItems":null,"Stars":null,"HasVip":true,"Later":[1]})",
                           R"({"BallType":99,"SizeBall":30,"EffectType":-1})"}) {
    std::vector<std::string> unread;
    EXPECT_EQ(PlayerData::FromJson(text, &unread), PlayerData()) << text;
    EXPECT_TRUE(unread.empty()) << text;
  }
  // What cannot be read as its type keeps its default, and the rest is read.
  PlayerData withBalls;
  withBalls.Balls = {{BallType::Flower, 18}, {BallType::Pentagon, 24}};
  // A bad number inside a list keeps its position, so later levels do not shift: [1,{},2.5,3] is
  // read as 1, 0, 0, 3. In Items such an entry gets the default 5. A ball that is no object is
  // dropped, while one with a null size gets 18. The unread names come in the record's order, not
  // in that of the text.
  const struct {
    const char* text;
    PlayerData read;
    std::vector<std::string> unread;
  } partly[] = {
      {R"({"Gem":"many","Vip":4})", {.Vip = 4}, {"Gem"}},
      {R"({"StarBarCycle":null,"Gem":1.5,"Stars":[1,{},2.5,3],"YCoin":2})",
       {.Stars = {1, 0, 0, 3}, .YCoin = 2},
       {"Gem", "Stars", "StarBarCycle"}},
      {R"({"Items":[7,true],"NewItems":"x","IsPack":1})",
       {.Items = {7, 5}},
       {"Items", "NewItems", "IsPack"}},
      {R"({"Balls":[{"Type":1,"Size":null},7,{"Type":2,"Size":24.0}],"ListPhotoSave":[null]})",
       withBalls,
       {"Balls", "ListPhotoSave"}},
  };
  for (const auto& [text, read, unread] : partly) {
    std::vector<std::string> names;
    EXPECT_EQ(PlayerData::FromJson(text, &names), read) << text;
    EXPECT_EQ(names, unread) << text;
  }
  // Broken text, or a value that is no object at the top, gives no record at all. That includes a
  // string that merely contains one.
  for (const char* text : {"{", "[]", "null", "7", R"("{\"Gem\":9}")"}) {
    EXPECT_EQ(PlayerData::FromJson(text), std::nullopt) << text;
  }
}

using HubTest = GameTest;

TEST_F(HubTest, ADamagedRecordIsKeptAndANewOneStarts) {
  // The second damaged text must not overwrite the first, so it is kept under a numbered name.
  for (const char* damaged : {"{\"Gem\":9", "second"}) {
    options.store["Player"] = damaged;
    Start();
    Wait(1);
    EXPECT_EQ(Hub().Gem(), 0);
    EXPECT_EQ(TextOf("MessagePopup/Window/Sheet/Message"),
              "Your saved progress could not be read. It is kept on this device, and a new game "
              "starts.");
  }
  EXPECT_EQ(DeviceStore().GetString("PlayerDamaged"), "{\"Gem\":9");
  EXPECT_EQ(DeviceStore().GetString("PlayerDamaged2"), "second");

  options.store["Player"] = R"({"Gem":9})";
  Start();
  Wait(1);
  EXPECT_FALSE(IsShown("MessagePopup"));
}

TEST_F(HubTest, TheLedgerGrantsSpendsAndTellsItsListeners) {
  constexpr int kMost = std::numeric_limits<int>::max();
  // The steps share one record, so their order matters. Rubies may go below zero, 20 - 50 = -30,
  // and a sum that would overflow stays at the largest int. Items are refused instead of going
  // negative: 3 - 2 leaves 1 block, and taking 2 more tells the listener 0 but keeps the 1.
  const struct {
    TypeReward type;
    int change;
    bool isAccepted;
    int told;
  } steps[] = {
      {TypeReward::Gem, -50, true, -30},      {TypeReward::bCoin, kMost, true, kMost},
      {TypeReward::bCoin, 1, true, kMost},    {TypeReward::Item_Block, -2, true, 1},
      {TypeReward::Item_Block, -2, false, 0}, {TypeReward::Item_Quake, -1, false, 0},
      {TypeReward::Item_Quake, 4, true, 4},   {TypeReward::NewRocket, -2, false, 0},
      {TypeReward::NewCrossBomb, 1, true, 2}, {TypeReward::Vip, 31, true, 0},
      {TypeReward::Star, 5, true, 0},
  };
  Start({.Gem = 20, .Items = {3}});
  for (const auto& step : steps) {
    Object& listener = Object::Create("Listener");
    std::vector<int> told;
    Hub().AddFunction(step.type, {&listener, [&](int value) { told.push_back(value); }});
    EXPECT_EQ(Hub().ChangeDataItem(step.type, step.change), step.isAccepted) << NameOf(step.type);
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[1], step.told) << NameOf(step.type);
    // The callback refers to the list of this round, so the listener has to go before that list
    // does.
    listener.Destroy();
  }
  EXPECT_FALSE(Hub().UseYCoin(1));

  // A second start reads the stored record, which shows that the changes were saved. The list of
  // one item has grown to four to hold the quakes.
  Start();
  EXPECT_EQ(Hub().GetData().Items, (std::vector{1, 0, 0, 4}));
  EXPECT_EQ(Hub().GetData().Vip, 31);
}

TEST_F(HubTest, SkinsPhotosAndTheBankAreRecorded) {
  Start({.Gem = 150});
  Hub().BuyBall({BallType::Flower, 18});
  // This ball counts as owned without having been bought. The next check fails because the size is
  // part of what was bought.
  EXPECT_TRUE(Hub().CheckContains({BallType::Sphere, 30}));
  EXPECT_FALSE(Hub().CheckContains({BallType::Flower, 24}));

  Hub().SavePhotoData(PhotoType::Paris, PhotoLockState::Unlock, 0);
  // The second save replaces the entry for the same photo, and the count of 4 turns Unlock into
  // Complete.
  Hub().SavePhotoData(PhotoType::Paris, PhotoLockState::Unlock, 4);
  EXPECT_EQ(Saved().ListPhotoSave,
            (std::vector<PhotoSave>{{PhotoType::Paris, PhotoLockState::Complete, 4}}));

  EXPECT_TRUE(Hub().CheckGemForNewItem(100));
  // The first check sets 100 of the 150 rubies aside, and the remaining 50 do not cover another
  // 100. The rubies themselves are not spent yet, which is why the bank's 1450 later bring them to
  // 1600.
  EXPECT_FALSE(Hub().CheckGemForNewItem(100));
  EXPECT_EQ(Hub().totalGemNewItems, 100);

  EXPECT_EQ(Hub().AddRubiesBank(2000, 1450), 1450);
  Hub().UseRubiesBank();
  EXPECT_EQ(Saved().Gem, 1600);
  EXPECT_EQ(Saved().PigBankRubies, 0);
}

struct Counter : Component {
  int calls = 0;
  void Count() { ++calls; }
  // Removes itself while its event is being raised, so the bus has to cope with a list that
  // changes during the call.
  void CountOnce() {
    ++calls;
    EventDispatcherExtension::RemoveListener(EventID::OnFinishXmas, {this, &Counter::CountOnce});
  }
};

TEST_F(HubTest, TheBusCountsRegistrationsAndEndsWithTheScene) {
  using namespace EventDispatcherExtension;
  Start();
  Object& survivor = Object::Create("Survivor");
  // The counter and the raiser must outlive the reload, so that silence afterwards is due to the
  // bus and not to missing objects.
  survivor.KeepAcrossReloads();
  auto& counter = survivor.Add<Counter>();
  auto& raiser = survivor.Add<RaiseEventInListHelper>();
  raiser.eventList = {EventID::OnFinishXmas};
  RegisterListener(EventID::OnFinishXmas, {&counter, &Counter::CountOnce});
  RegisterListener(EventID::OnFinishXmas, {&counter, &Counter::Count});
  RegisterListener(EventID::OnFinishXmas, {&counter, &Counter::Count});

  // Only index 0 is in the list of one event, and -1 and 1 are ignored. That single raise makes
  // three calls: CountOnce once, and Count twice because it was registered twice.
  for (const int index : {-1, 0, 1}) raiser.In_Raise(index);
  EXPECT_EQ(counter.calls, 3);
  // Takes away one of the two registrations, so the next raise adds one call: 3 + 1 = 4.
  RemoveListener(EventID::OnFinishXmas, {&counter, &Counter::Count});
  raiser.In_Raise(0);
  EXPECT_EQ(counter.calls, 4);

  World::Current().ReloadScene();
  game->Frame();
  // The registrations ended with the old scene, so the count stays at 4 although the listener
  // still exists.
  raiser.In_Raise(0);
  EXPECT_EQ(counter.calls, 4);
}

}  // namespace
}  // namespace quindle
