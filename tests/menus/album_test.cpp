/*
 * Follows the photo album from its star locks to the buying of a photo's four parts and their
 * gifts. Collector and OpenFirstPhoto build the records; the cases then tap through the album, the
 * photo and the reward popup and compare the saved record. Several interrupt the fade after a
 * purchase, since coins and gift must come out right however it ends. The last case feeds damaged
 * tables to the reader.
 */
#include "menus/album.h"

#include <nlohmann/json.hpp>

#include "engine/assets.h"
#include "engine/ui/controls.h"
#include "engine/ui/layout.h"
#include "menus/photo_popup.h"
#include "support/ads.h"
#include "support/game_test.h"

namespace quindle {
namespace {

class AlbumTest : public GameTest {
 protected:
  // The album opens at 20 levels.
  static PlayerData Collector(int stars, int coins) {
    PlayerData record = WithStarsWon(stars);
    // Pads short records to 20 levels and never shortens a longer one. The padding adds stars of
    // its own, so TotalStars is then set to the figure that the case asked for.
    record.Stars.resize(std::max<std::size_t>(record.Stars.size(), 20), 1);
    record.TotalStars = stars;
    record.BCoin = record.YCoin = coins;
    return record;
  }
  void OpenAlbum() {
    Tap("OpenAlbum");
    Wait(0.2);
  }
  void Choose(int cell) {
    ASSERT_TRUE(game->Tap(Cell(cell).object()));
    Wait(0.2);
  }
  // New York, with that many parts revealed already.
  void OpenFirstPhoto(int parts, int coins = 100) {
    PlayerData record = Collector(30, coins);
    record.ListPhotoSave = {{PhotoType::NewYork, PhotoLockState::Unlock, parts}};
    StartAtMenu(record);
    OpenAlbum();
    Choose(0);
  }
  void Back() {
    game->Back();
    Wait(0.5);
  }
  // The index counts within the page on screen, not within the whole album: the four cells are
  // filled again for each page.
  static AlbumImageLoad& Cell(int index) { return *Find<AlbumLoadData>().album[index]; }
  static RewardPhotoData Part(int index) { return Find<AlbumLoadData>().photos[0].rewards[index]; }
};

TEST_F(AlbumTest, APhotoOpensAtItsStarTotal) {
  // One star short of the 50 that the second photo needs. A tap on it must neither open it nor
  // write a save entry.
  StartAtMenu(Collector(49, 0));
  EXPECT_TRUE(IsShown("NewPhoto"));
  OpenAlbum();
  EXPECT_EQ(Cell(1).CurrentState(), PhotoLockState::Locked);
  EXPECT_EQ(Cell(1).numberStarTxt->GetText(), "50");
  Choose(1);
  EXPECT_FALSE(IsShown("PhotoPopup"));
  EXPECT_TRUE(Saved().ListPhotoSave.empty());

  Back();
  // Raised in the running game, so the reopened album must read the total afresh.
  Hub().GetData().TotalStars = 50;
  OpenAlbum();
  EXPECT_EQ(Cell(1).CurrentState(), PhotoLockState::CanUnlock);
  Choose(1);
  EXPECT_TRUE(IsShown("PhotoPopup"));
  EXPECT_FALSE(IsShown("AlbumPopup"));
  EXPECT_FALSE(IsShown("Part/Done"));
  // Opening the photo is what saves it as unlocked, before a part has been bought.
  EXPECT_EQ(Saved().ListPhotoSave.at(0), (PhotoSave{PhotoType::Canada, PhotoLockState::Unlock, 0}));
}

TEST_F(AlbumTest, SixPagesShowEveryPhoto) {
  StartAtMenu(Collector(0, 0));
  OpenAlbum();
  EXPECT_NEAR(Find<AlbumGridResize>().gridGroup->cellSize.x, 420 * 1286 / 1326.f, 0.01);
  for (int page = 1; page <= 6; ++page) {
    EXPECT_EQ(TextOf("Sheet/Page"), std::to_string(page) + "/6");
    EXPECT_EQ(IsShown("BackPage"), page > 1);
    EXPECT_EQ(IsShown("NextPage"), page < 6);
    // The last cell of page p holds photo 4p - 1 counted from 0: photo 3 on page 1 and photo 23 on
    // page 6.
    EXPECT_EQ(Cell(3).photo->currentData().name, static_cast<PhotoType>(page * 4 - 1));
    Tap(page < 6 ? "NextPage" : "BackPage");
  }
  EXPECT_EQ(TextOf("Sheet/Page"), "5/6");
}

TEST_F(AlbumTest, FourPartsCompleteAPhotoAndDoubleTapsBuyOne) {
  OpenFirstPhoto(0);
  const PlayerData before = Saved();
  for (int part = 0; part < kPhotoParts; ++part) {
    Tap("Unlock");
    // The second tap comes while the first part is still fading in and must not buy the next one.
    Tap("Unlock");
    EXPECT_EQ(Saved().ListPhotoSave.at(0).stateUnlock, part + 1);
    EXPECT_FALSE(IsShown("RewardPopup"));
    Wait(1.2);
    // The first part brings no reward popup; the other three do, once the fade is over.
    ASSERT_EQ(IsShown("RewardPopup"), part > 0);
    if (part == 1) {
      Tap("X2Reward");
      WatchVideo(*game);
    }
    if (part > 0) Back();
  }
  EXPECT_TRUE(IsShown("FullImage"));
  EXPECT_FALSE(IsShown("Unlock"));
  EXPECT_EQ(DeviceStore().GetInt("userPlayAlbum"), 1);

  Start();
  const PlayerData after = Saved();
  EXPECT_EQ(after.ListPhotoSave.at(0),
            (PhotoSave{PhotoType::NewYork, PhotoLockState::Complete, 4}));
  // Parts 0 and 2 are paid in BCoin and parts 1 and 3 in YCoin. The gift of part 1 counts twice
  // because its video was watched.
  EXPECT_EQ(after.BCoin, 100 - Part(0).price - Part(2).price);
  EXPECT_EQ(after.YCoin, 100 - Part(1).price - Part(3).price);
  EXPECT_EQ(after.Gem, before.Gem + 2 * Part(1).numberReward + Part(3).numberReward);
  EXPECT_EQ(after.Items[1], before.Items[1] + Part(2).numberReward);
}

TEST_F(AlbumTest, APartNeedsItsCoins) {
  OpenFirstPhoto(0, 9);
  EXPECT_EQ(TextOf("Price/Coins"), "<color=green>9</color>/10");
  Button& unlock = Driver::Find("Unlock")->Require<Button>();
  EXPECT_FALSE(unlock.interactable);
  // Runs the handler although the button is off: with 9 coins against a price of 10 it has to
  // refuse by itself.
  unlock.onClick();
  EXPECT_EQ(Saved().BCoin, 9);
  EXPECT_EQ(Saved().ListPhotoSave.at(0).stateUnlock, 0);
}

TEST_F(AlbumTest, ClosingDuringTheFadeStillShowsAndPaysTheRewardOnce) {
  OpenFirstPhoto(1);
  const int rubies = Hub().Gem();
  Tap("Unlock");
  // Back during the fade brings the reward up at once, and the next Back closes it. The wait then
  // passes the moment when the fade would have shown it, to catch a second popup. Two parts of
  // four make the 50%.
  Back();
  EXPECT_TRUE(IsShown("RewardPopup"));
  Back();
  Wait(1);
  EXPECT_FALSE(IsShown("RewardPopup"));
  EXPECT_TRUE(IsShown("AlbumPopup"));
  EXPECT_EQ(Cell(0).percentTxt->GetText(), "50%");
  EXPECT_EQ(Saved().Gem, rubies + Part(1).numberReward);
}

TEST_F(AlbumTest, QuittingDuringTheLastFadeLosesNothingAndNoFifthPartIsSold) {
  OpenFirstPhoto(3);
  const int rubies = Hub().Gem();
  Tap("Unlock");
  // Restarts right after the tap, so the gift and the Complete state must have been saved before
  // the fade ended.
  Start();
  const PlayerData after = Saved();
  EXPECT_EQ(after.Gem, rubies + Part(3).numberReward);
  EXPECT_EQ(after.ListPhotoSave.at(0).stateLock, PhotoLockState::Complete);

  StartAtMenu(after);
  OpenAlbum();
  Choose(0);
  EXPECT_TRUE(IsShown("FullImage"));
  // Called directly on a complete photo; comparing the whole record shows that nothing was charged
  // or added.
  Find<PhotoPopup>().Unlock();
  EXPECT_EQ(Saved(), after);
}

TEST_F(AlbumTest, ABrokenTableIsRefusedByEntry) {
  Start();
  // Each JSON patch spoils one entry, and the error must name its path. An "add" on a member that
  // exists replaces it.
  const struct {
    const char *patch, *named;
  } cases[] = {
      {R"({"op":"remove","path":"/Prague"})", "Prague"},
      {R"({"op":"remove","path":"/Paris/parts/3"})", "Paris.parts"},
      {R"({"op":"add","path":"/India/picture","value":"atlantis"})", "India.picture"},
      {R"({"op":"add","path":"/Japan/parts/1/coin","value":"Gem"})", "Japan.parts[1].coin"},
      {R"({"op":"add","path":"/Spain/parts/2/price","value":-5})", "Spain.parts[2].price"},
      {R"({"op":"add","path":"/Italy/parts/2/gift/type","value":"Star"})", "Italy.parts[2].gift"},
      {R"({"op":"add","path":"/China/parts/0/gift","value":{}})", "China.parts[0].gift"},
  };
  const auto photos = nlohmann::json::parse(ReadAsset("tables/album.json"))["photos"];
  for (const auto& [patch, named] : cases) {
    // patch returns a changed copy, so each case starts from the intact table.
    const auto broken = photos.patch(nlohmann::json::array({nlohmann::json::parse(patch)}));
    try {
      PhotoData::ReadAll(Table::Parse(broken.dump(), "album.json"));
      ADD_FAILURE() << "accepted " << patch;
    } catch (const AssetError& error) {
      EXPECT_NE(std::string_view(error.what()).find(named), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace quindle
