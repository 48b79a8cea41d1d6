/*
 * Fills the panel's slots with the day's missions, counts play towards them and pays for finished
 * ones. RandomQuest restores or draws the set on the first frame; from then on events arrive
 * through Count and time through OnUpdate. Both change the slots first, and SaveListItems then
 * copies the slots into the list and the store. The store holds the day, the set and a part minute
 * under separate keys, and the last two are used only if the day matches.
 */
#include "menus/daily_mission.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/game_master.h"
#include "core/popup.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/ui/controls.h"
#include "menus/reward_popups.h"
#include "platform/store.h"

namespace quindle {
namespace {

// Only the catalogue's missions are drawn, so a stored target or reward beyond all of them is
// damaged.
void HoldToCatalogue(Quest& stored, const std::vector<Quest>& catalogue) {
  // The catalogue must not be empty, because minmax needs at least one element. With targets of 3,
  // 10 and 50, a stored 0 becomes 3 and a stored 900 becomes 50.
  const auto [easiest, hardest] = std::ranges::minmax(catalogue, {}, &Quest::totalProcess);
  stored.totalProcess = std::clamp(stored.totalProcess, easiest.totalProcess, hardest.totalProcess);
  const auto [poorest, richest] = std::ranges::minmax(catalogue, {}, &Quest::valueReward);
  stored.valueReward = std::clamp(stored.valueReward, poorest.valueReward, richest.valueReward);
}

}  // namespace

void MissionItem::SetData(const Quest& quest) {
  currentQuest = quest;
  Log::Info("{}", quest.info);
  infoTxt->SetText(quest.info);
  numberRubyTxt->SetText(fmt::format("x{}", quest.valueReward));
  onKindChanged(quest.idEvent);
  SetProgress(quest.currentProcess);
  // Taken after SetProgress has clamped the value, so PartMinute starts at 0 even when the given
  // progress was out of range.
  currentProcessTmp = currentQuest.currentProcess;
}

void MissionItem::AddProgress(int amount) {
  SetProgress(SaturatingAdd(currentQuest.currentProcess, amount));
}

// Keeps the fraction apart from the whole minutes. At 3.98 of 10 minutes, another 0.05 gives 4.03:
// the progress becomes 4 and the answer is true. Further calls answer false until 5 is reached,
// and at the target the value stops growing.
bool MissionItem::AddMinutes(double minutes) {
  const double target = currentQuest.totalProcess;
  currentProcessTmp = std::min(currentProcessTmp + minutes, target);
  const int whole = static_cast<int>(currentProcessTmp);
  const bool hasGrown = whole > currentQuest.currentProcess;
  if (hasGrown) SetProgress(whole);
  if (IsShown()) barProcess->SetLocalScale({currentProcessTmp / target, 1, 1});
  return hasGrown;
}

void MissionItem::SetProgress(int progress) {
  // Progress beyond the target is cut off, so a finished mission stays at 5/5 however many events
  // follow.
  currentQuest.currentProcess = std::clamp(progress, 0, currentQuest.totalProcess);
  ShowProgress();
}

void MissionItem::ShowProgress() {
  const Quest& quest = currentQuest;
  processTxt->SetText(fmt::format("{}/{}", quest.currentProcess, quest.totalProcess));
  btnGetReward->interactable = quest.IsClaimable();
  checkObj->SetActive(quest.isGet);
  // Comes before the return for time missions, because the slot may have held another kind whose
  // tween is still moving the bar.
  tween::Kill(*barProcess);
  // A time mission's bar is moved every frame instead.
  if (quest.idEvent == EventID::OnOnTime10Minutes) return;
  const float share =
      static_cast<float>(quest.currentProcess) / static_cast<float>(quest.totalProcess);
  tween::ScaleX(*barProcess, share, 0.3f).SetRealTime();
}

void MissionItem::GetReward() {
  if (!currentQuest.IsClaimable()) return;
  GameMaster::Instance->ChangeDataItem(TypeReward::Gem, currentQuest.valueReward);
  NormalReward::Instance->GetRewardFull(TypeReward::Gem, currentQuest.valueReward);
  // Set before ShowProgress and SaveListItems, so that the button, the check mark and the store
  // all take in the claim.
  currentQuest.isGet = true;
  ShowProgress();
  DailyMission::Instance->SaveListItems();
}

// There is one instance for each event, so the callback knows its event without being told. Every
// slot of that kind gets the full amount.
template <EventID id>
void DailyMission::Count(const std::any& param) {
  // Before the first frame, a save would replace the stored missions with none.
  if (listItemsRnd.empty()) return;
  int amount = 1;
  if constexpr (id == EventID::OnCollectNewStars || id == EventID::OnTotalBreakBrickInLevel) {
    // The pointer form of any_cast gives null for a value of another type instead of throwing, and
    // such an event then counts 0.
    const int* posted = std::any_cast<int>(&param);
    amount = posted ? *posted : 0;
  }
  for (const auto& item : items) {
    if (item->CurrentQuest().idEvent != id) continue;
    item->AddProgress(amount);
    if (item->CurrentQuest().IsClaimable()) newCompleteQuest->SetActive(true);
  }
  SaveListItems();
}

// OnShow and OnHide both walk this list, so an event added here is registered and removed alike.
// OnOnTime10Minutes is absent because OnUpdate counts it from the clock.
std::vector<DailyMission::Counter> DailyMission::Counters() {
  using enum EventID;
  return {CounterOf<OnPlayClassicMode>(),
          CounterOf<OnGetFullStarsInNewLevel>(),
          CounterOf<OnUseItemInGame>(),
          CounterOf<OnCollectNewStars>(),
          CounterOf<OnTotalBreakBrickInLevel>(),
          CounterOf<OnPlay100Ball>(),
          CounterOf<OnPlayGravity>(),
          CounterOf<OnGetRewardedVideo>()};
}

void DailyMission::OnShow() {
  for (const auto& [id, count] : Counters()) EventDispatcherExtension::RegisterListener(id, count);
}

void DailyMission::OnHide() {
  for (const auto& [id, count] : Counters()) EventDispatcherExtension::RemoveListener(id, count);
  SavePartMinute();
}

void DailyMission::OnApplicationPause(bool isPaused) {
  if (isPaused) SavePartMinute();
}

void DailyMission::SavePartMinute() const {
  for (const auto& item : items) {
    if (item->CurrentQuest().idEvent != EventID::OnOnTime10Minutes) continue;
    // The first time mission settles the value and ends the loop. A quarter of a minute is stored
    // as 15000. Rounding can reach 60000, which RandomQuest reads as 59999.
    const auto milliseconds = std::lround(std::clamp(item->PartMinute(), 0.0, 1.0) * 60'000);
    return DeviceStore().SetInt(keyTimeQuest, static_cast<int>(milliseconds));
  }
}

void DailyMission::OnUpdate() {
  for (const auto& item : items) {
    if (item->CurrentQuest().idEvent != EventID::OnOnTime10Minutes) continue;
    // The set is saved only when a whole minute is completed, not every frame. The fraction is
    // left to SavePartMinute.
    if (!item->AddMinutes(Time::Delta() / 60.0)) continue;
    if (item->CurrentQuest().IsClaimable()) newCompleteQuest->SetActive(true);
    SaveListItems();
  }
}

void DailyMission::ShowQuestPanel() {
  panel->Open();
  newCompleteQuest->SetActive(false);
}

// Without the stored day RandomQuest cannot take the old set for today's, so it draws every slot
// anew.
void DailyMission::ForceRandomQuest() {
  DeviceStore().DeleteKey(keyQuest);
  DeviceStore().DeleteKey(keyListQuest);
  DeviceStore().DeleteKey(keyTimeQuest);
  RandomQuest();
}

void DailyMission::RandomQuest() {
  const int today = DateTime::Now().DayOfYear();
  listItemsRnd.clear();
  const bool isToday = DeviceStore().GetInt(keyQuest) == today;
  // Only the stored set has counted minutes.
  const double partMinute =
      isToday ? std::clamp(DeviceStore().GetInt(keyTimeQuest), 0, 59'999) / 60'000.0 : 0;
  // The day key becomes today's below, so a part minute left here would be added to the new set at
  // the next start.
  if (!isToday) DeviceStore().DeleteKey(keyTimeQuest);
  if (isToday) {
    auto stored = Quest::FromJson(DeviceStore().GetString(keyListQuest));
    // A set has one mission a slot.
    if (stored.size() > items.size()) stored.resize(items.size());
    // One that cannot be read is drawn anew in its own slot, and the others keep theirs.
    for (std::optional<Quest>& quest : stored) {
      if (quest) HoldToCatalogue(*quest, listQuest);
      listItemsRnd.push_back(quest ? *quest : DrawOne());
    }
  }
  while (listItemsRnd.size() < items.size()) listItemsRnd.push_back(DrawOne());

  for (std::size_t i = 0; i < items.size(); ++i) {
    items[i]->SetData(listItemsRnd[i]);
    if (items[i]->CurrentQuest().idEvent == EventID::OnOnTime10Minutes) {
      // Has to follow SetData, which resets the unrounded minutes. A stored progress of 3 with
      // 30000 milliseconds goes on from 3.5.
      items[i]->AddMinutes(partMinute);
    }
    if (items[i]->CurrentQuest().IsClaimable()) newCompleteQuest->SetActive(true);
  }
  DeviceStore().SetInt(keyQuest, today);
  SaveListItems();
}

const Quest& DailyMission::DrawOne() {
  // Taking the whole catalogue back before a set, never inside one, keeps repeats out of the set.
  if (_undrawn.size() < items.size() - listItemsRnd.size()) {
    // With 10 missions and 3 slots, three sets leave 1 undrawn; that is too few for a fourth, so
    // all 10 come back. Later draws of the set need one fewer each and find enough.
    _undrawn.resize(listQuest.size());
    std::iota(_undrawn.begin(), _undrawn.end(), 0);
  }
  const auto drawn = _undrawn.begin() + std::ptrdiff_t(Random().Index(_undrawn.size()));
  const Quest& quest = listQuest[*drawn];
  // The reference points into the catalogue, not into this list, so it stays valid after the
  // erase.
  _undrawn.erase(drawn);
  return quest;
}

void DailyMission::SaveListItems() {
  for (std::size_t i = 0; i < std::min(items.size(), listItemsRnd.size()); ++i) {
    listItemsRnd[i] = items[i]->CurrentQuest();
  }
  DeviceStore().SetString(keyListQuest, Quest::ToJson(listItemsRnd));
}

}  // namespace quindle
