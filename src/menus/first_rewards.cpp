/*
 * Defines these members with empty bodies: the two questions answer no, and the rest change
 * neither state nor store. A program may link only one definition of each member, so these and the
 * working ones exclude each other.
 */
#include "menus/bar_get_score.h"
#include "menus/daily_mission.h"
#include "menus/daily_reward_page.h"
#include "menus/pig_bank.h"

namespace quindle {
bool DailyRewardPage::CanGet() { return false; }
void DailyRewardPage::CheckStateBtn() {}
void DailyRewardPage::OnCreate() {}
void DailyRewardPage::OnShow() {}
void DailyRewardPage::OnFirstFrame() {}
void DailyRewardPage::OnUpdate() {}
void DailyRewardPage::OnDestroy() {}
bool PigBank::IsPigBankShow() const { return false; }
void PigBank::OpenPigBankRubies(int, int) {}
void PigBank::OnFirstFrame() {}
void PigBank::OnApplicationPause(bool) {}
void BarGetScore::LoadData() {}
void DailyMission::ForceRandomQuest() {}
void DailyMission::RandomQuest() {}
void DailyMission::OnShow() {}
void DailyMission::OnUpdate() {}
void DailyMission::OnHide() {}
}  // namespace quindle
