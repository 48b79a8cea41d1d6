/*
 * Runs the shop page: its hidden first layout, its tabs, the daily videos for rubies, the order of
 * the ball cards and the effect previews. At load the page is active under a veil; OnFirstFrame
 * starts LayOutAndHide, whose hiding reaches OnHide, and that lifts the veil for later visits.
 * OnShow notes the camera's mode before a tab changes it, and OnHide puts it back. The video count
 * is read again from _videosToday before it is used, as the day may have changed.
 */
#include "menus/shop/shop_page.h"

#include <algorithm>

#include "ads/banner_ads.h"
#include "ads/event_controller.h"
#include "ads/video_reward.h"
#include "core/game_master.h"
#include "core/popup.h"
#include "core/sound_controller.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "menus/reward_popups.h"
#include "menus/shop/skin_items.h"
#include "menus/ui_manager.h"
#include "platform/store.h"
#include "play/play_ui.h"

namespace quindle {
namespace {

constexpr const char* kVideoPlacement = "reward_shop";
// Seconds before the first preview of a round, and from one to the next.
constexpr float kPreviewLead = 1;
constexpr float kPreviewPitch = 1.5f;

void SetOrthographic(bool isOrthographic) {
  if (const Handle<Camera> camera = Camera::Main()) camera->orthographic = isOrthographic;
}

bool IsLevelInPlay() {
  // The order of the tests matters: PlayUI is touched only once the play scene is known to be
  // there.
  return UIManager::Instance && UIManager::Instance->IsPlayScene() &&
         PlayUI::Instance->currentState() == StatePlayPanel::Play;
}

}  // namespace

void ShopPage::OnCreate() {
  listeffects = ItemsUnder<EffectItem>(*dataItemList);
  _veil = object().Add<Group>();
  _veil->alpha = 0;
  _veil->takesPointer = false;
}

void ShopPage::OnShow() {
  LoadVideosLeft();
  if (const Handle<Camera> camera = Camera::Main()) saveCamType = camera->orthographic;
  BannerAds::DisableBanner();
}

void ShopPage::OnFirstFrame() {
  StartRoutine(LayOutAndHide());
  LoadVideosLeft();
  _balls = ItemsUnder<BallItem>(*_sortList);
  // ArrangeBalls switches cards on and off, so a card that was off from the start must leave the
  // list or a filter would show it.
  std::erase_if(_balls, [](const auto& ball) { return !ball->ActiveSelf(); });
  _sortBalls->onValueChanged.Add(this, &ShopPage::ArrangeBalls);
  // Despite its name, true means that the first frame has run; OpenTabBallWhenReady waits while it
  // is false.
  _isFirstOpen = true;
}

Routine ShopPage::LayOutAndHide() {
  // The fitters get one frame to size the lists and are then switched off, so the sizes stay.
  // OnHide switches on the one that must keep following its list.
  for (const auto& fitter : _listSize) fitter->SetEnabled(true);
  co_await NextFrame();
  for (const auto& fitter : _listSize) fitter->SetEnabled(false);
  co_await EndOfFrame();
  SetActive(false);
}

void ShopPage::OnLateUpdate() {
  // A page left open across midnight shows the new day's count.
  if (_videosToday.IsOfAnotherDay()) LoadVideosLeft();
  // Late, so that an open drop-down has had the key first.
  if (TakeBackKey(object())) SetActive(false);
}

void ShopPage::OnHide() {
  _veil->alpha = 1;
  _veil->takesPointer = true;
  object().SetTag(kPopupTag);
  _size->SetEnabled(true);
  if (IsLevelInPlay()) BannerAds::ShowBanner();
  SetOrthographic(saveCamType);
}

void ShopPage::PlaySoundClose() { SoundController::Instance->Play(KeySound::Button); }

// Tab and content are matched by address, so both must be this page's own objects. The chosen tab
// gets full opacity and the other two half.
void ShopPage::OpenTab(const Image& tab, const Object& content, bool isOrthographic) {
  for (Image* each : {_tabRuby.Get(), _tabBall.Get(), _tabEffect.Get()}) {
    each->color = Color::White().WithAlpha(each == &tab ? 1 : 0.5f);
  }
  for (Object* each : {_RubyMask.Get(), _BallMask.Get(), _EffectMask.Get()}) {
    each->SetActive(each == &content);
  }
  BannerAds::DisableBanner();
  SetOrthographic(isOrthographic);
}

// Rubies use the camera mode found when the page was shown, while the two skin tabs force an
// orthographic one.
void ShopPage::OpenTabRuby() { OpenTab(*_tabRuby, *_RubyMask, saveCamType); }

void ShopPage::OpenTabBall() { OpenTab(*_tabBall, *_BallMask, true); }

void ShopPage::OpenTabEffect() {
  ShowEff();
  OpenTab(*_tabEffect, *_EffectMask, true);
}

void ShopPage::OpenTabBallInGame() {
  SetActive(true);
  StartRoutine(OpenTabBallWhenReady());
}

Routine ShopPage::OpenTabBallWhenReady() {
  if (!_isFirstOpen) co_await EndOfFrame();
  OpenTabBall();
}

// A game that runs across midnight starts the new day with its full count.
void ShopPage::LoadVideosLeft() {
  _currenWatch = _videosToday.Read();
  ShowVideosLeft();
}

// The rubies are granted only in the callback. With none left, no video on offer or one already
// showing, nothing happens.
void ShopPage::WatchToGet() {
  LoadVideosLeft();
  if (_currenWatch <= 0 || !VideoReward::CanOffer() || VideoReward::IsShowVideo()) return;
  VideoReward::ShowVideo(kVideoPlacement, [this] { GrantVideoRubies(); });
}

void ShopPage::GrantVideoRubies() {
  // Midnight may pass during the video. With 3 left before it, the new day's 10 is read and 9 is
  // written, not 2.
  LoadVideosLeft();
  --_currenWatch;
  GameMaster::Instance->ChangeDataItem(TypeReward::Gem, kVideoRubies);
  ShowVideosLeft();
  NormalReward::Instance->GetReward(TypeReward::Gem, kVideoRubies, false);
  _videosToday.Write(_currenWatch);
  EventController::Instance->PushEvent(TrackingEvents::VideoAdsWatch(kVideoPlacement));
}

void ShopPage::ShowVideosLeft() {
  if (_textVideo) _textVideo->SetNumber(_currenWatch);
  onVideosLeft(_currenWatch);
}

bool ShopPage::SortBySize(const Handle<BallItem>& a, const Handle<BallItem>& b) {
  return a->size < b->size;
}

void ShopPage::ArrangeBalls(int option) {
  using enum BallOrder;
  // The drop-down's index is used as the enum value, so the two orders must match.
  const auto order = static_cast<BallOrder>(option);
  // Stable, so balls of one size keep their order. The other options move no card, so All after a
  // sort leaves the cards sorted.
  if (order == SmallestFirst || order == LargestFirst) std::ranges::stable_sort(_balls, SortBySize);
  for (const auto& ball : _balls) {
    // An owned ball is hidden only by NotOwned, and one not owned only by Owned.
    ball->SetActive(order != (ball->isBuyed ? NotOwned : Owned));
    if (order == SmallestFirst) ball->object().SetAsLastSibling();
    // Sending each card to the front reverses the ascending walk: 10, 18, 24 ends as 24, 18, 10.
    if (order == LargestFirst) ball->object().SetAsFirstSibling();
  }
  _sortList->GetInParent<ScrollView>()->SetOffset(0);
}

void ShopPage::ShowEff() {
  // Keeps two preview loops from running side by side. It stops every routine of the page, so
  // LayOutAndHide must have finished.
  StopAllRoutines();
  StartRoutine(PlayPreviews());
}

Routine ShopPage::PlayPreviews() {
  while (true) {
    // This wait also lets the loop yield when there are no effect cards; without it an empty list
    // would spin forever.
    co_await Seconds(kPreviewLead);
    for (const Handle<EffectItem> item : listeffects) {
      if (item->ActiveInHierarchy()) item->ShowEff();
      // Hidden cards take their pause too: four cards make a round of 1 + 4 * 1.5 = 7 seconds.
      co_await Seconds(kPreviewPitch);
    }
  }
}

}  // namespace quindle
