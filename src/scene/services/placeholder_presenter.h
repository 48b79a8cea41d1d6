// The behaviour of the placeholder ads' views.
#pragma once

#include "core/game.h"
#include "core/popup.h"
#include "platform/ad_presenter.h"

namespace quindle {

// Always active, and the first to be updated: while a cover is up, nothing under it gets the back
// key.
class PlaceholderPresenter final : public AdPresenter {
 public:
  Handle<Object> card;
  // The part of the card that tells how far off the reward is.
  Handle<Object> rewardPanel;
  Handle<Image> progress;
  Handle<Text> rewardNote;
  Handle<Object> earnedMark;
  Handle<Object> banner;
  Handle<PopupAnimation> consentForm;
  // The wait covers before an interstitial and after a video.
  std::vector<Handle<Object>> covers;

  void CloseAd();
  void AnswerConsent(bool isAccepted);
  void OnConsentFormClosed();

  void ShowCard(float rewardSeconds, Action onClosed) override;
  bool IsCardShown() const override { return card->ActiveSelf(); }
  void ShowRewardEarned() override;
  void SetBannerShown(bool isShown) override;
  void FollowAd() override;
  void ShowConsentForm(ConsentAnswer onClosed) override;

  void OnUpdate() override;
  // A card that goes with its scene counts as closed.
  void OnDestroy() override { ReportCardClosed(); }

 private:
  void UpdateCard();
  void ReportCardClosed();

  Action _onCardClosed;
  // On the real clock. 0 seconds once there is no reward to wait for.
  double _shownAt = 0;
  float _rewardSeconds = 0;
  int _secondsInNote = 0;
  // The time scale to go back to when the card closes.
  std::optional<float> _heldScale;

  ConsentAnswer _onConsentClosed;
  std::optional<bool> _consent;
};

}  // namespace quindle
