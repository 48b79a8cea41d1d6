#include "menus/ui_manager.h"
#include "scene/screens.h"
#include "scene/stage.h"
#include "scene/theme/balance.h"
#include "scene/theme/theme.h"

namespace quindle {

using namespace theme;

void BuildMainMenu(Stage& stage) {
  stage.Manager<UIManager>("UIManager")._mainScene = stage.menuRoot;
  Object& page = stage.menuRoot.AddChild("MainPanel", Fill());
  MenuEntries& menu = stage.menu;
  menu.profileSlot = page.AddChild("ProfileSlot", At(Anchor::TopLeft, 240, -95, 430, 150));
  menu.starBarSlot = page.AddChild("StarBarSlot", At(Anchor::Top, 0, -680, 1160, 150));
  int place = 0;
  const auto entry = [&](const char* name) -> Button& {
    const int index = place++;
    const float x = (static_cast<float>(index % 6) - 2.5f) * 198;
    return TextButton(
        page, name, name,
        index < 6 ? At(Anchor::Top, x, -490, 180, 200) : At(Anchor::Bottom, x, 130, 180, 200));
  };
  menu.checkIn = entry("OpenCheckIn");
  menu.missions = entry("OpenMissions");
  menu.battlePass = entry("OpenBattlePass");
  menu.rubyBank = entry("OpenRubyBank");
  menu.settings = entry("OpenSettings");
  menu.shop = entry("OpenShop");
  menu.cloud = entry("OpenCloud");
  menu.christmas = entry("OpenChristmas");
  menu.rescue = entry("OpenRescue");
  menu.consent = BareButton(page, "ShowForm", At(0, 0, 0, 0));
  menu.testAids = page.AddChild("TestAids");
  menu.testAids->SetActive(false);
  menu.album = entry("OpenAlbum");
  menu.interestTrip = entry("OpenInterestTrip");
  menu.leaderboard = entry("OpenLeaderboard");
}

}  // namespace quindle
