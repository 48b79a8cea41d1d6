#include "menus/bar_get_score.h"
#include "menus/daily_mission.h"
#include "menus/daily_reward_page.h"
#include "menus/pig_bank.h"
#include "scene/screens.h"
#include "scene/stage.h"
#include "scene/theme/theme.h"

namespace quindle {

void BuildCheckIn(Stage& stage) {
  theme::Popup(stage.menuRoot, "DailyRewardPage", "Daily Check-in", {1000, 1400})
      .root.Add<DailyRewardPage>();
  theme::Popup(stage.menuRoot, "VipReward", "VIP Gift", {1000, 1000}).root.Add<VipReward>();
  stage.Manager<PigBank>("PigBank");
  stage.Manager<BarGetScore>("BarGetScore");
  stage.Manager<DailyMission>("DailyMission");
}

}  // namespace quindle
