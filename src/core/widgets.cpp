/*
 * Gives UI and scene objects small behaviours, many of them hung on engine hooks such as OnShow,
 * OnHide, OnFirstFrame and OnUpdate. They are largely independent of one another, though several
 * reach GameMaster or PlayUI through their Instance. NumberCount is set going by its static Start,
 * which reads the old number with WholeNumberOrZero, and then runs on its own updates until it
 * disables itself.
 */
#include "core/widgets.h"

#include <charconv>
#include <cmath>

#include "core/game_master.h"
#include "engine/localization.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/world.h"
#include "platform/device.h"
#include "platform/store.h"
#include "play/play_ui.h"

namespace quindle {

void NumberCount::Start(Text& label, int number) {
  // An existing counter is reused, so a second start on the same label takes over from the number
  // shown at that moment instead of running beside the first.
  auto* count = label.object().Get<NumberCount>();
  if (!count) count = &label.object().Add<NumberCount>();
  count->_label = label;
  count->_from = WholeNumberOrZero(label.GetText());
  count->_to = number;
  count->_startedAt = Time::Now(Clock::Real);
  count->SetEnabled(true);
}

void NumberCount::OnUpdate() {
  constexpr double kSeconds = 0.5;
  const double left = 1 - (Time::Now(Clock::Real) - _startedAt) / kSeconds;
  if (left <= 0 || _from == _to) {
    _label->SetNumber(_to);
    return SetEnabled(false);
  }
  // `left` falls from 1 to 0 and is squared, so the count slows towards its end: from 100 to 200,
  // half-way in time shows 175. The difference is taken in double because two ints far apart could
  // overflow.
  const long long shown = std::llround(_to + (static_cast<double>(_from) - _to) * left * left);
  // A passing zero is shown as blank, while a final zero is written as a number above.
  shown == 0 ? _label->SetText("") : _label->SetNumber(shown);
}

void CoinText::OnShow() {
  const bool isVisible = isShowInMain || (PlayUI::Instance && PlayUI::Instance->ActiveSelf());
  if (_textGem->ActiveSelf() != isVisible) {
    for (Object* child : object().Children()) child->SetActive(isVisible);
  }
  if (auto* image = object().Get<Image>()) image->color.a = isVisible ? 1 : 0;

  // Stars are written once per showing; other rewards register UpdateGem with the GameMaster, and
  // OnHide takes it off again.
  if (selectReward == TypeReward::Star) return UpdateGem(GameMaster::Instance->GetStar());
  GameMaster::Instance->AddFunction(selectReward, {this, &CoinText::UpdateGem});
}

void CoinText::OnHide() {
  if (!GameMaster::Instance) return;
  GameMaster::Instance->RemoveFunction(selectReward, {this, &CoinText::UpdateGem});
}

void FixCameraWidthSize::OnFirstFrame() {
  if (Service<Device>().Model().starts_with("iPad")) witdhSize = 15.7f;
  auto& camera = object().Require<Camera>();
  // The orthographic size is half the visible height, so this keeps the visible width fixed: a
  // width of 15.7 at an aspect of 0.75 gives about 10.47.
  camera.orthographicSize = witdhSize / Screen::Aspect() * 0.5f;
  camera.fieldOfView = camera.orthographicSize / 12 * 57.1f;
  PlayUI::Instance->orthographicSize = camera.orthographicSize;
}

void CanvasHelper::OnCreate() {
  for (const char* name : {"BGLeft", "BGRight", "BGTop", "BGBottom"}) {
    if (Object* bar = object().Find(name)) bar->SetActive(false);
  }
}

void UnlockInLevel::Refresh() {
  if (!GameMaster::Instance) return;
  // The level equal to levelUnlock already counts as unlocked.
  const bool isLocked = GameMaster::Instance->LevelCanPlay() < levelUnlock;
  if (LockObj) LockObj->SetActive(isLocked);
  if (UnlockObj) UnlockObj->SetActive(!isLocked);
  if (auto* button = object().Get<Button>()) button->interactable = !isLocked;
}

void NewItemClick::OnClick() {
  DeviceStore().SetInt(nameItem, 1);
  SetActive(false);
}

void NewItemClick::OnFirstFrame() {
  if (DeviceStore().GetInt(nameItem) > 0) SetActive(false);
}

void TipsLock::Show(int idArrow) {
  HideArrows();
  // at() throws for an index past the arrows, and the cast makes a negative one huge, so that
  // throws as well.
  arrows.at(static_cast<std::size_t>(idArrow))->SetActive(true);
  Show();
}

void TipsLock::Show() {
  auto& bubble = object().Require<Group>();
  // Without this, the fade of an earlier showing would go on and hide the bubble too soon.
  _fade.Kill();
  bubble.alpha = 1;
  SetActive(true);
  _fade = tween::Number(bubble, 1, 0, 0.4f, [&bubble](float alpha) { bubble.alpha = alpha; })
              .SetDelay(3)
              .OnComplete([this] { SetActive(false); });
}

void TipsLock::OnHide() {
  _fade.Kill();
  HideArrows();
  SetActive(false);
}

void TipsLock::HideArrows() {
  for (const Handle<Object>& arrow : arrows) {
    if (arrow) arrow->SetActive(false);
  }
}

void ShowTextAfterTime::OnShow() {
  auto& text = object().Require<Text>();
  // Stops a fade left from an earlier showing, which would otherwise write the alpha along with
  // the new one.
  tween::Kill(text);
  text.color.a = 0;
  tween::Fade(text, 1, 0.5f).SetDelay(delayShow);
}

Routine UpdateLocalesAfterXSecond::RefreshLater() {
  co_await EndOfFrame();
  co_await Seconds(delayLocalize);
  localizeStringEvent->Refresh();
}

void GetVersionNumber::OnFirstFrame() {
  object().Require<Text>().SetText("Version " + Service<Device>().ApplicationVersion());
}

void EventOnDisable::OnHide() {
  Invoke(0.1f, [this] { OnClose(); });
}

void HideFrameMask::OnHide() { Tooltip::ResetPressed(); }

void OnlyForTest::OnFirstFrame() {
  if (!GameMaster::Instance || !GameMaster::Instance->isTestMode) SetActive(false);
}

void RotateCS::OnUpdate() {
  // Uses the real clock, so it also turns while play is paused, unlike Rotate below. The fmod
  // keeps the angle small, since a float loses precision as it grows.
  const float turned = object().LocalRotation().z + speed * Time::Delta(Clock::Real);
  object().SetLocalRotation(std::fmod(turned, 360.f));
}

void Rotate::OnUpdate() {
  angle.y = std::fmod(angle.y + 100 * Time::Delta(), 360.f);
  object().SetLocalRotation(angle);
}

void DebugCheckActive::OnShow() { Log::Info("NAtive Enable"); }

void DebugCheckActive::OnHide() { Log::Info("NAtive Disable"); }

int WholeNumberOrZero(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return 0;
  text = text.substr(first, text.find_last_not_of(" \t\r\n") + 1 - first);
  // std::from_chars accepts a minus but no plus, so one plus is removed by hand.
  if (text.starts_with('+')) text.remove_prefix(1);
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The number must use up the whole trimmed text: " +42 " gives 42, while "12a", "1,000" and a
  // number too large for int give 0.
  return error == std::errc() && end == text.data() + text.size() ? number : 0;
}

}  // namespace quindle
