/*
 * Pays a check-in gift and a video's rubies, each once a period, and shows what is due on the
 * buttons and cells. Two LastClaim records apply the same rules under separate store keys. Claims
 * read the records from the store, test whether one is due, pay, and then store the new time.
 * Between claims OnUpdate compares the records in memory with the buttons, and refreshes the page
 * when a period ends. The VIP gift is separate and relies on GameMaster for its day.
 */
#include "menus/daily_reward_page.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <optional>

#include "ads/event_controller.h"
#include "ads/video_reward.h"
#include "core/game_master.h"
#include "core/sound_controller.h"
#include "engine/localization.h"
#include "engine/ui/controls.h"
#include "menus/reward_popups.h"
#include "platform/store.h"

namespace quindle {
namespace {

// Without a controller in the scene the period is the calendar day.
bool IsTwelveHourPeriod() {
  return UpdateTaskController::Instance && UpdateTaskController::Instance->IsDailyRewardPerHour;
}

std::optional<std::int64_t> Ticks(std::string_view text) {
  std::int64_t ticks = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), ticks);
  // The whole text has to be a number: "12a" is refused although its start can be read, and so is
  // a number too large for 64 bits.
  if (error != std::errc() || end != text.end()) return std::nullopt;
  return ticks;
}

std::int64_t TicksOrZero(std::string_view text) { return Ticks(text).value_or(0); }

}  // namespace

bool DailyRewardPage::IsClaimTime(std::string_view text) { return Ticks(text).has_value(); }

void ItemDailyReward::SetData(const DailyReward& data) {
  Reward->SetText(fmt::format("x{}", data.Value));
}

void DailyRewardPage::LastClaim::Load() {
  day = DeviceStore().GetInt(dayKey);
  ticks = TicksOrZero(DeviceStore().GetString(ticksKey));
  // A clock that was set back counts it as a claim made now: else it would keep the next locked
  // for as long as the clock is behind, and reading it as no claim pays at every change.
  if (ticks > DateTime::Now().ticks) StoreNow();
}

void DailyRewardPage::LastClaim::StoreNow() {
  // The day and the ticks come from one reading of the clock, so they cannot fall on either side
  // of midnight.
  const DateTime now = DateTime::Now();
  day = now.DayOfYear();
  ticks = now.ticks;
  DeviceStore().SetInt(dayKey, day);
  DeviceStore().SetString(ticksKey, std::to_string(ticks));
}

bool DailyRewardPage::LastClaim::IsDue() const {
  const DateTime now = DateTime::Now();
  // After a claim at 08:00 the next is still locked at exactly 20:00 and due one tick later.
  if (IsTwelveHourPeriod()) return ticks < now.ticks - UpdateTaskController::rewardTimeTicks;
  // A claim at 23:59 is due again a minute later, because only the day counts here.
  return day != now.DayOfYear();
}

std::int64_t DailyRewardPage::LastClaim::SecondsLeft() const {
  if (IsDue()) return 0;
  const DateTime now = DateTime::Now();
  // Claimed at 08:00 and asked at 15:00, the twelve-hour period has 5 hours left, which is 18000
  // seconds. By calendar day, 22:30 leaves 5400 seconds until midnight.
  const std::int64_t left = IsTwelveHourPeriod()
                                ? ticks - (now.ticks - UpdateTaskController::rewardTimeTicks)
                                : now.Date().AddDays(1).ticks - now.ticks;
  return left / DateTime::kTicksPerSecond;
}

void DailyRewardPage::OnCreate() {
  _claimLabel = _btnget->object().GetInChildren<LocalizedText>();
  _interectButtonWhenHasVideoAds = _btnVideo->object().Require<InterectButtonWhenHasVideoAds>();
  // Its own polling would switch the button on again after a claim.
  _interectButtonWhenHasVideoAds->isInteractable = false;
}

void DailyRewardPage::OnShow() {
  // Being shown gives the label its wording back.
  _secondsShown = -1;
  CheckStateBtn();
}

void DailyRewardPage::OnFirstFrame() {
  Load();
  MarkCells();
  for (std::size_t i = 0; i < std::min(_items.size(), Login.Rewards.size()); ++i) {
    _items[i]->SetData(Login.Rewards[i]);
  }
  VideoReward::actionWhenHaveReward().Add(this, &DailyRewardPage::ActiveVideoButton);
}

void DailyRewardPage::OnUpdate() {
  // Asks only the records in memory, so the store is read again just when a state has changed.
  if (_gift.IsDue() != _btnget->interactable || _video.IsDue() != _wasVideoDue) CheckStateBtn();
  ShowCountDown();
}

void DailyRewardPage::OnDestroy() {
  // Undoes the Add in OnFirstFrame; a handler left behind would be called on a page that is gone.
  VideoReward::actionWhenHaveReward().Remove(this, &DailyRewardPage::ActiveVideoButton);
}

void DailyRewardPage::Load() {
  const int stored = DeviceStore().GetInt(_indexGet);
  // An index past the last reward starts the round again: with 7 rewards the last claim stores 7,
  // which is read back as 0.
  _currentIndex = stored >= 0 && stored < std::ssize(Login.Rewards) ? stored : 0;
  _gift.Load();
  _video.Load();
}

bool DailyRewardPage::CanGet() {
  Load();
  return _gift.IsDue();
}

bool DailyRewardPage::CanGetVideo() {
  Load();
  return _video.IsDue();
}

void DailyRewardPage::Claim(int multi) {
  if (!CanGet()) return;
  PlayBaseSound();
  if (multi != 2) {
    GetReward(multi);
  } else if (VideoReward::HasRewardVideo()) {
    VideoReward::ShowVideo("reward_multi", [this, multi] {
      // The free claim stays within reach until the video's reward arrives.
      if (!CanGet()) return;
      GetReward(multi);
      CheckStateBtn();
    });
  } else {
    // No video is ready, so one is requested and the gift stays due.
    VideoReward::RequestRewardBasedVideo();
  }
  CheckStateBtn();
}

// Pays without asking whether the gift is due; Claim does that first. Loading again brings the
// index back into range before it is used, and there must be at least one reward.
void DailyRewardPage::GetReward(int multi) {
  Load();
  const auto [type, value] = Login.Rewards[_currentIndex];
  const bool isPair = type == TypeReward::Item_Ray;
  GameMaster::Instance->ChangeDataItem(type, value);
  // A ray reward brings as many blocks on top.
  if (isPair) GameMaster::Instance->ChangeDataItem(TypeReward::Item_Block, value);
  // Only the free claim may be doubled.
  NormalReward::Instance->GetReward(type, value, isPair, multi != 2);

  DeviceStore().SetInt(_indexGet, ++_currentIndex);
  _gift.StoreNow();
  // Runs before the index is loaded again, so the last claim of a round marks every cell.
  MarkCells();
  EventController::Instance->PushEvent(TrackingEvents::Checkin(_currentIndex));
}

void DailyRewardPage::WatchVideoGetReward() {
  if (!VideoReward::CanShowAd()) return VideoReward::RequestRewardBasedVideo();
  VideoReward::ShowVideo("WatchVideoGetRewardGem", [this] {
    // Asked when the video's reward arrives, so a second video in the same period pays nothing.
    if (CanGetVideo()) GrantVideoRubies();
  });
}

void DailyRewardPage::GrantVideoRubies() {
  GameMaster::Instance->ChangeDataItem(TypeReward::Gem, kVideoRubies);
  NormalReward::Instance->GetReward(TypeReward::Gem, kVideoRubies, false);
  _video.StoreNow();
  EventController::Instance->PushEvent(TrackingEvents::VideoAdsWatch("reward_checkin"));
  CheckStateBtn();
}

void DailyRewardPage::PlayBaseSound() { SoundController::Instance->Play(KeySound::Button); }

void DailyRewardPage::CheckStateBtn() {
  // CanGetVideo loads the gift's record and the index too, and the rest of this method relies on
  // both.
  _wasVideoDue = CanGetVideo();
  if (_wasVideoDue) {
    _interectButtonWhenHasVideoAds->CheckRewardVideo(false);
  } else {
    _btnVideo->interactable = false;
    _interectButtonWhenHasVideoAds->objHasReward->SetActive(true);
    _interectButtonWhenHasVideoAds->objLoading->SetActive(false);
  }

  _btnget->interactable = claimByVideo->interactable = _gift.IsDue();
  for (int i = 0; i < std::ssize(_items); ++i) {
    _items[i]->highlight->SetActive(i == _currentIndex && _btnget->interactable);
  }
}

void DailyRewardPage::MarkCells() {
  // The index counts the claimed days: at 3, cells 0, 1 and 2 are marked.
  for (int i = 0; i < std::ssize(_items); ++i) _items[i]->Border->SetActive(i < _currentIndex);
}

void DailyRewardPage::ShowCountDown() {
  // Here -1 means that the gift is due. The label is touched only when the value changes, not
  // every frame.
  const std::int64_t seconds = _btnget->interactable ? -1 : _gift.SecondsLeft();
  if (seconds == _secondsShown) return;
  _secondsShown = seconds;
  if (seconds < 0) return _claimLabel->Refresh();
  // 3725 seconds read 1:2:5.
  _claimLabel->object().Require<Text>().SetText(
      fmt::format("{}:{}:{}", seconds / 3600, seconds / 60 % 60, seconds % 60));
}

void VipReward::GetVip() {
  GameMaster& hub = *GameMaster::Instance;
  if (!hub.IsVipRewardDue()) return;
  // The day is saved before the gifts are paid, so a second way out of the popup finds nothing
  // due.
  hub.SaveDayVip();
  for (const auto [type, value] : kGifts) hub.ChangeDataItem(type, value);
}

}  // namespace quindle
