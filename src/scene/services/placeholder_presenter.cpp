#include "scene/services/placeholder_presenter.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "core/messages.h"
#include "engine/input.h"
#include "engine/render/text.h"
#include "engine/ui/canvas.h"

namespace quindle {

void PlaceholderPresenter::ShowCard(float rewardSeconds, Action onClosed) {
  _onCardClosed = std::move(onClosed);
  _shownAt = Time::Now(Clock::Real);
  _rewardSeconds = rewardSeconds;
  // UpdateCard counts no lower than 1, so 0 differs from any count and the first update writes the
  // note anew.
  _secondsInNote = 0;
  rewardPanel->SetActive(rewardSeconds > 0);
  earnedMark->SetActive(false);
  card->SetActive(true);
}

void PlaceholderPresenter::ShowRewardEarned() {
  // Zero ends the countdown in UpdateCard and lets the back key close the card from now on.
  _rewardSeconds = 0;
  progress->object().SetLocalScale(1);
  rewardNote->SetText("Reward earned!");
  earnedMark->SetActive(true);
}

void PlaceholderPresenter::CloseAd() {
  // Hidden before the report, so the callback already finds IsCardShown() false.
  card->SetActive(false);
  // Unless a reward that was granted under the card has started the clock itself.
  if (const auto held = std::exchange(_heldScale, {}); held && Time::Scale() == 0) {
    Time::SetScale(*held);
  }
  ReportCardClosed();
}

void PlaceholderPresenter::ReportCardClosed() {
  if (const Action onClosed = std::exchange(_onCardClosed, {})) onClosed();
}

void PlaceholderPresenter::OnUpdate() {
  if (IsCardShown()) return UpdateCard();
  if (std::ranges::any_of(covers, [](const auto& cover) { return cover->ActiveSelf(); })) {
    Input::ConsumeBack();
  }
}

void PlaceholderPresenter::UpdateCard() {
  // A phone suspends the game under a full-screen ad, so no ball flies and no time limit runs out.
  if (!_heldScale) {
    _heldScale = Time::Scale();
    Time::SetScale(0);
  }

  const bool isBackPressed = Input::BackPressed();
  Input::ConsumeBack();
  // Only the button gives up a reward.
  if (_rewardSeconds == 0) {
    if (isBackPressed) CloseAd();
    return;
  }

  const auto watched = static_cast<float>(Time::Now(Clock::Real) - _shownAt);
  progress->object().SetLocalScale({std::min(watched / _rewardSeconds, 1.f), 1, 1});
  // With 5 seconds to wait and 1.2 watched, ceil(3.8) shows 4. The lower bound holds the note at 1
  // until ShowRewardEarned is called, however late that is.
  const int secondsLeft = std::max(static_cast<int>(std::ceil(_rewardSeconds - watched)), 1);
  if (std::exchange(_secondsInNote, secondsLeft) != secondsLeft) {
    rewardNote->SetText(fmt::format("Reward in {}", secondsLeft));
  }
}

void PlaceholderPresenter::SetBannerShown(bool isShown) {
  if (banner) banner->SetActive(isShown);
}

void PlaceholderPresenter::FollowAd() {
  MiniNoti::Instance->ShowNoti("This ad is a placeholder, so it leads nowhere");
}

void PlaceholderPresenter::ShowConsentForm(ConsentAnswer onClosed) {
  consentForm->Open();
  _onConsentClosed = std::move(onClosed);
  _consent.reset();
}

void PlaceholderPresenter::AnswerConsent(bool isAccepted) {
  _consent = isAccepted;
  consentForm->ClosePopup();
}

void PlaceholderPresenter::OnConsentFormClosed() {
  // An empty _consent tells the receiver that the form was closed without an answer.
  if (const ConsentAnswer onClosed = std::exchange(_onConsentClosed, {})) onClosed(_consent);
}

}  // namespace quindle
