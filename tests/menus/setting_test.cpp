/*
 * Covers the settings popup: the sound switch, the outside links, gift codes and the rating popup
 * that leads to the store. Links come from the settings text and gift codes from a remote config
 * file, and both have to be in place before the game starts. Opened links are recorded by the
 * desktop device instead of being followed. Used codes and the rating are kept in the device
 * store, so they outlast the player record that a case starts with.
 */
#include "menus/setting.h"

#include "board/read_write.h"
#include "core/sound_controller.h"
#include "engine/ui/controls.h"
#include "menus/reward_popups.h"
#include "platform/desktop/desktop_device.h"
#include "play/play_ui.h"
#include "support/game_test.h"

namespace quindle {
namespace {

class SettingTest : public GameTest {
 protected:
  using Links = std::vector<std::string>;

  // The cast to a reference throws if the tests run on another kind of device.
  static const Links& OpenedLinks() {
    return dynamic_cast<DesktopDevice&>(Service<Device>()).OpenedLinks();
  }

  void OpenSettings(const PlayerData& record = {}) {
    StartAtMenu(record);
    Tap("OpenSettings");
    Wait(0.1);
  }

  // Gifts are written as kind:amount:code with semicolons between them. The folder is created
  // first because it may not exist before the first start.
  void Publish(const std::string& gifts) {
    std::filesystem::create_directories(options.dataFolder);
    folder.Write("data/remote_config.json", R"({"gift_code": ")" + gifts + R"("})");
  }

  // Answers the error line.
  std::string Redeem(const std::string& code, int presses = 1) {
    // A refused code leaves the popup open, so a second try must not tap the button that lies
    // beneath it.
    if (!IsShown("GiftCodePopup")) Tap("OpenGiftCode");
    Wait(0.2);
    const PopupGiftCode& popup = Find<PopupGiftCode>();
    popup.inputGiftCode->SetText(code);
    Tap("EnterCode");
    // In the same frame, so that the first fetch has not been answered yet.
    for (int press = 1; press < presses; ++press) Find<Setting>().EnterCode();
    Wait(2);
    // An accepted code closes the popup, which is answered as an empty line.
    return popup.ActiveSelf() ? popup.warningTxt->GetText() : "";
  }
};

TEST_F(SettingTest, TheSoundSwitchIsKept) {
  OpenSettings();
  EXPECT_EQ(TextOf("ChangeSound"), "On");
  Tap("ChangeSound");
  EXPECT_EQ(TextOf("ChangeSound"), "Off");
  OpenSettings();
  EXPECT_EQ(TextOf("ChangeSound"), "Off");
  EXPECT_FALSE(SoundController::IsSound());
}

TEST_F(SettingTest, LinksComeFromTheSettings) {
  const auto tapAll = [this] {
    OpenSettings();
    for (const char* link : {"GoFaceBook", "GoPlayStore", "SendEmail"}) Tap(link);
  };
  tapAll();
  // Without configured addresses the buttons do nothing.
  EXPECT_EQ(OpenedLinks(), Links{});

  settings = R"({"social_url": "https://a.test/", "store_url": "https://b.test/",
                 "support_email": "help@c.test"})";
  tapAll();
  EXPECT_EQ(OpenedLinks(),
            (Links{"https://a.test/", "https://b.test/", "mailto:help@c.test?subject=Quindle"}));

  // A setting of the wrong type stops the start with an error instead of being ignored.
  settings = R"({"support_email": 5})";
  EXPECT_THROW(Start(), AssetError);
}

TEST_F(SettingTest, ARubyCodePaysOnceHoweverOftenItIsConfirmed) {
  // The first entry has no code and is passed over, the extra field of the second does no harm,
  // and of two entries with one code the first counts: 250 is paid, not 1.
  Publish("ruby:9;ruby:250:Shiny:extra;ruby:1:Shiny");
  OpenSettings();
  EXPECT_EQ(Redeem("shiny"), "Error:Wrong Gift code!!!");
  // Three confirmations before the config has arrived must still lead to a single payment.
  EXPECT_EQ(Redeem("Shiny", 3), "");
  EXPECT_EQ(Saved().Gem, 250);
  EXPECT_TRUE(NormalReward::Instance->IsShow());

  OpenSettings(Saved());
  EXPECT_EQ(Redeem("Shiny"), "Error:Gift code used");
  EXPECT_EQ(Saved().Gem, 250);
}

TEST_F(SettingTest, ALevelCodeOpensLevelsUpToTheLast) {
  Publish("level:50:Fifty;level:2000000000:All");
  OpenSettings(WithLevelsWon(12, 1));
  Redeem("Fifty");
  EXPECT_EQ(Saved().GetLevel(), 50);
  // The 12 levels won keep their one star; the 38 opened by the code get 3 each, 126 in all.
  // TotalStars leaves these gifts out and stays at 12.
  EXPECT_EQ(Hub().GetStar(), 12 + 38 * 3);
  EXPECT_EQ(Saved().TotalStars, 12);
  EXPECT_TRUE(IsShown("Dock/OpenLeaderboard"));
  Redeem("All");
  EXPECT_EQ(Saved().GetLevel(), Find<ReadWrite>()._levels.size());
}

TEST_F(SettingTest, OddGiftsPayNothing) {
  Publish("hat:5:Unknown;ruby:many:Wordy;ruby:-40:Negative");
  // An unknown kind does not use the code up, so it can still be redeemed later. A ruby gift with
  // an unusable amount is used up although it pays nothing.
  for (const auto& [code, isUsedUp] :
       {std::pair{"Unknown", false}, {"Wordy", true}, {"Negative", true}}) {
    OpenSettings();
    Redeem(code);
    EXPECT_EQ(Hub().Gem(), 0) << code;
    EXPECT_EQ(DeviceStore().HasKey(code), isUsedUp) << code;
  }
}

TEST_F(SettingTest, OnlyFiveStarsAreRememberedAndOpenTheStore) {
  settings = R"({"store_url": "https://b.test/"})";
  StartAtMenu(WithLevelsWon(29));
  const auto rate = [this](int stars) {
    PlayUI::Instance->_PopupRate->SetActive(true);
    Wait(0.1);
    if (stars > 0) Tap("SetStar" + std::to_string(stars));
    Tap("Rate");
    Wait(0.5);
    EXPECT_FALSE(IsShown("RatePopup"));
    // The -1 tells a missing entry from a stored 0.
    return DeviceStore().GetInt("OpenRate", -1);
  };
  EXPECT_EQ(rate(4), 0);
  EXPECT_EQ(OpenedLinks(), Links{});
  // Five stars store the number of levels won, here 29. The next call has 30 won and still finds
  // 29, so the first number is kept while the store opens again.
  EXPECT_EQ(rate(5), 29);
  Hub().GetData().Stars.push_back(1);
  EXPECT_EQ(rate(5), 29);
  EXPECT_EQ(OpenedLinks().size(), 2u);
  // Confirming without a chosen star counts as less than five and sets the entry back to 0.
  EXPECT_EQ(rate(0), 0);
}

}  // namespace
}  // namespace quindle
