// What comes from outside the running game (the stored record, a cloud snapshot, the remote values)
// costs no more of the player's progress than is damaged in it, and the player is told. Each case
// starts from a fresh data folder.
#include <nlohmann/json.hpp>

#include "online_test.h"
#include "support/case_table.h"

namespace quindle {
namespace {

using Json = nlohmann::ordered_json;

class KeptProgressTest : public OnlineTest,
                         public testing::WithParamInterface<StepCase<KeptProgressTest>> {
 public:
  void AMemberOfTheWrongType();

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

const StepCase<KeptProgressTest> kCases[] = {
    {"AMemberOfTheWrongTypeKeepsItsDefaultAndTheRestIsRead",
     &KeptProgressTest::AMemberOfTheWrongType},
};

TEST_P(KeptProgressTest, CostsOnlyWhatIsDamaged) { RunStep(*this); }

INSTANTIATE_TEST_SUITE_P(KeptProgress, KeptProgressTest, testing::ValuesIn(kCases), CaseName());

}  // namespace
}  // namespace quindle
