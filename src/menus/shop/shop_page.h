// The shop: a page over the whole screen with tabs for rubies, ball skins and break effects.
#pragma once

#include "core/daily_count.h"
#include "core/game.h"

namespace engine {
class ContentFitter;
}

namespace quindle {

class BallItem;
class EffectItem;

// Active at load, unseen, to lay out its lists; then it hides itself. From there on it counts as a
// popup, so the back key closes it and nothing beneath it.
class ShopPage : public Component {
 public:
  static constexpr int kVideoRubies = 20;
  static constexpr int kVideosPerDay = 10;
  // The options of the drop-down, in its order.
  enum class BallOrder { All, Owned, NotOwned, SmallestFirst, LargestFirst };

  Handle<Text> _textVideo;
  // Told the videos left, at the start and after each.
  Signal<int> onVideosLeft;
  std::vector<Handle<ContentFitter>> _listSize;
  // The one fitter that stays on: the ball list's, whose length follows the filter.
  Handle<ContentFitter> _size;
  Handle<Image> _tabRuby, _tabBall, _tabEffect;
  Handle<Object> _RubyMask, _BallMask, _EffectMask;
  Handle<Dropdown> _sortBalls;
  // The parents of the ball cards and of the effect cards.
  Handle<Object> _sortList, dataItemList;

  void OpenTabRuby();
  void OpenTabBall();
  void OpenTabEffect();
  // Also shows the page.
  void OpenTabBallInGame();
  void WatchToGet();
  void PlaySoundClose();
  // Start and stop the effect cards' previews, which play one after another without end.
  void ShowEff();
  void EndEff() { StopAllRoutines(); }

  void OnCreate() override;
  void OnShow() override;
  void OnFirstFrame() override;
  void OnLateUpdate() override;
  void OnHide() override;

 private:
  static bool SortBySize(const Handle<BallItem>& a, const Handle<BallItem>& b);

  Routine LayOutAndHide();
  Routine OpenTabBallWhenReady();
  Routine PlayPreviews();
  void OpenTab(const Image& tab, const Object& content, bool isOrthographic);
  void ArrangeBalls(int option);
  void GrantVideoRubies();
  void LoadVideosLeft();
  void ShowVideosLeft();

  // Free-ruby videos left today.
  int _currenWatch = kVideosPerDay;
  DailyCount _videosToday{"timeWatch", "shop", kVideosPerDay};
  std::vector<Handle<BallItem>> _balls;
  std::vector<Handle<EffectItem>> listeffects;
  // Whether the camera was orthographic when the page was last shown.
  bool saveCamType = true;
  bool _isFirstOpen = false;
  // Keeps the page from the eye and the pointer until it is first hidden.
  Handle<Group> _veil;
};

}  // namespace quindle
