/*
 * Shows short messages and wait indicators. A new toast replaces the old one, whereas dialog
 * messages queue in _waiting and ShowNext moves them to _shown one by one, called from Open,
 * ClosePopup and every frame.
 */
#include "core/messages.h"

#include <algorithm>
#include <cmath>

#include "core/popup.h"
#include "engine/render/text.h"
#include "play/play_ui.h"

namespace quindle {

void MiniNoti::ShowNoti(const std::string& noti) {
  Object& panel = *panelNoti;
  txt->SetText(noti);
  // Left running, the old sequence would hide the panel in the middle of the new toast.
  _sequence.Kill();
  panel.SetLocalPosition(Vec2(panel.LocalPosition().x, -300));
  // The last toast ended shrunk to 0.
  panel.SetLocalScale(1);
  panel.SetActive(true);
  _sequence = tween::Sequence(panel)
                  .SetRealTime()
                  .Append(tween::LocalMoveY(panel, 75, timeEff))
                  .AppendInterval(timeShow)
                  .Append(tween::Scale(panel, 1.5f, timeEff))
                  .Append(tween::Scale(panel, 0, timeEff).SetEase(Ease::InQuad))
                  .OnComplete([&panel] { panel.SetActive(false); });
}

void PopupErrorConnection::OnCreate() {
  Instance = this;
  popup->SetActive(false);
}

void PopupErrorConnection::Open(const std::string& _mess, const std::string& _title) {
  Message next{_mess.empty()
                   ? "Unable to connect to server. Check your internet connection and try again"
                   : _mess,
               _title.empty() ? "Error" : _title};
  const bool isOnScreen = popup->ActiveSelf() && next == _shown;
  if (!isOnScreen && std::ranges::find(_waiting, next) == _waiting.end()) {
    _waiting.push_back(std::move(next));
  }
  ShowNext();
}

void PopupErrorConnection::ShowNext() {
  // A message held back by play stays queued, and the call from OnUpdate shows it once play is
  // over.
  if (_waiting.empty() || popup->ActiveSelf() || IsPlayUp()) return;
  _shown = std::move(_waiting.front());
  _waiting.pop_front();
  message->SetText(_shown->text);
  title->SetText(_shown->title);
  popup->Require<PopupAnimation>().Open();
}

void PopupErrorConnection::ClosePopup() {
  // Hidden first, because the action may have another message to show.
  popup->SetActive(false);
  _shown.reset();
  if (_waiting.empty()) {
    // Emptied before the call, so the action can set a new onClose for a message that it opens
    // itself.
    if (const Action action = std::exchange(onClose, {})) action();
  }
  ShowNext();
}

void PulsingDots::OnUpdate() {
  if (dots.empty() || !dots.front()->ActiveInHierarchy()) return;
  const double beat = (Time::Now(Clock::Real) - _startedAt) / loadingTotal;
  for (double lag = 0; const Handle<Object>& dot : dots) {
    // The scale swings between 0 and 1 with a period of two beats. With four dots the lag is 0.25
    // each, so at beat 1 the scales are 1, 0.75, 0.5 and 0.25.
    dot->SetLocalScale(static_cast<float>(std::abs(std::remainder(beat - lag, 2.0))));
    lag += 1.0 / static_cast<double>(dots.size());
  }
}

void DotLoadingEffect::OnCreate() {
  Instance = this;
  loading->SetActive(false);
}

void DotLoadingEffOnly::OnShow() {
  if (PlayUI::Instance) PlayUI::Instance->DisableMouseInput();
}

void DotLoadingEffOnly::OnHide() {
  if (PlayUI::Instance) PlayUI::Instance->EnableMouseInput();
}

void LoadingTxt::OnShow() {
  const auto addDot = [this] {
    // Hiding does not reset the dots, so the next showing goes on from the last count.
    _dots = _dots.size() < 4 ? _dots + "." : "";
    object().Require<Text>().SetText("Loading" + _dots);
  };
  InvokeRepeating("Loading", 0.2f, 0.3f, addDot, Clock::Real);
}

}  // namespace quindle
