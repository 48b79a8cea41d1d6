/*
 * Fills the ruby bank after a win, animates the fill and pays out a full bank. OpenPigBankRubies
 * stores the new total at once, and EffShowPig then only plays the stars and flying rubies up to
 * CompleteEff, which shows the result. FinishFill jumps to that same end when the panel is closed
 * or hidden, the application pauses or another fill starts. completedEffPig is false only while a
 * fill is being shown, so each fill completes once.
 */
#include "menus/pig_bank.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/game_master.h"
#include "core/popup.h"
#include "engine/localization.h"
#include "engine/ui/controls.h"
#include "menus/reward_popups.h"

namespace quindle {
namespace {

constexpr float kStepSeconds = 0.5f;
constexpr float kBarSeconds = 0.3f;
// 0.35 of a brick, in canvas units.
constexpr float kJumpHeight = 32;

int Total() { return GameMaster::Instance->PigBankRubies(); }

void ChooseWording(TypeOfTextLocalize& selector, int wording) {
  selector.typeText = wording;
  selector.object().Require<LocalizedText>().Refresh();
}

}  // namespace

// Index 40 is still in the first band and 41 in the second, so index 41 with 2 stars gives 150. A
// star count other than 2 or 3 takes the one-star column.
int PigBank::CalRubies(int level, int stars) {
  constexpr int kByBandAndStars[3][3] = {{20, 30, 50}, {100, 150, 250}, {300, 450, 750}};
  const int band = level <= 40 ? 0 : level <= 200 ? 1 : 2;
  return kByBandAndStars[band][stars == 2 || stars == 3 ? stars - 1 : 0];
}

bool PigBank::IsFull() const { return Total() >= maxRubies; }

bool PigBank::IsPigBankShow() const { return _pigBankComplete->IsOpen(); }

float PigBank::ShareOfCap(int rubies) const {
  return std::clamp(static_cast<float>(rubies) / static_cast<float>(maxRubies), 0.f, 1.f);
}

void PigBank::OnFirstFrame() {
  const float rightEnd = _processPanel->LocalPosition().x + _processPanel->Size().x;
  _rect_maxRubies->SetLocalPosition(Vec2(rightEnd, _rect_maxRubies->LocalPosition().y));
  _txt_maxRubies->SetNumber(maxRubies);
}

void PigBank::OnApplicationPause(bool isPaused) {
  // A paused application may never be resumed.
  if (isPaused) FinishFill();
}

void PigBank::OpenPigBankRubies(int level, int stars) {
  // The fields below hold one fill only, so an earlier one must be completed before they are
  // overwritten.
  FinishFill();
  if (IsFull()) return;
  _pigBankComplete->Open();
  addRubies = CalRubies(level, stars);
  completedEffPig = false;
  _starsWon = stars;
  _txtRubyAdd->object().Parent()->SetActive(false);
  // The number and the bar take the old total, so this must come before AddRubiesBank. CompleteEff
  // then moves both to the new one.
  _txtRubyTotalAdd->SetNumber(Total());
  winBar->SetLocalScale({ShareOfCap(Total()), 1, 1});
  // With the win, which is recorded in the same step: a game killed during the animation would
  // lose the fill for good, since the level is then no longer the newest.
  _filledTotal = GameMaster::Instance->AddRubiesBank(addRubies, maxRubies);
  for (const auto& star : _stars) star->SetLocalScale(0);
  _animation = StartRoutine(EffShowPig());
}

Routine PigBank::EffShowPig() {
  co_await EndOfFrame();
  co_await While([] { return NormalReward::Instance->IsShow(); });

  for (int i = 0; i < std::ssize(_stars); ++i) {
    // Each star shrinks from triple size into place. Stars not won stay hidden but still take
    // their step, so this part lasts equally long for any result.
    _stars[i]->SetLocalScale(3);
    _stars[i]->SetActive(i < _starsWon);
    tween::Scale(*_stars[i], 1, kStepSeconds).SetEase(Ease::InQuart);
    co_await Seconds(kStepSeconds);
  }
  for (int i = 0; i < std::min<int>(_starsWon, std::ssize(_stars)); ++i) {
    ThrowRubies(*_stars[i]);
    co_await Seconds(kStepSeconds);
  }
  tween::ShakePosition(*_pigIconAdd, {5, 5, 0}, kStepSeconds);
  co_await Seconds(kStepSeconds);
  CompleteEff();
}

void PigBank::ThrowRubies(const Object& star) {
  for (int i = 0; i < 3; ++i) {
    Object& ruby = _rubyIconPrefab.Spawn(&_pigBankComplete->object(), star.Position());
    _flyingRubies.emplace_back(ruby);
    // The third ruby starts after 0.2 seconds and flies for 0.3, landing as the 0.5 second step of
    // its star ends. Only the first makes the pig bounce.
    tween::Jump(ruby, _pigIconAdd->Position(), kJumpHeight, 0.3f)
        .SetDelay(0.1f * static_cast<float>(i))
        .OnComplete([this, &ruby, i] {
          if (i == 0) tween::PunchScale(*_pigIconAdd, Vec3(0.7f), 0.2f);
          // Taken off the list before it is recycled, so that FinishFill cannot recycle it a
          // second time.
          std::erase(_flyingRubies, Handle<Object>(ruby));
          Template::Recycle(ruby);
        });
  }
}

void PigBank::CompleteEff() {
  completedEffPig = true;
  _txtRubyAdd->object().Parent()->SetActive(true);
  _txtRubyAdd->SetText(fmt::format("+{}", addRubies));
  _txtRubyTotalAdd->SetNumber(_filledTotal);
  tween::ScaleX(*winBar, ShareOfCap(_filledTotal), kBarSeconds);
}

void PigBank::FinishFill() {
  if (completedEffPig) return;
  // The routine stops first, or it would go on to throw rubies and complete the fill again.
  _animation.Stop();
  for (const auto& ruby : std::exchange(_flyingRubies, {})) {
    tween::Kill(*ruby);
    Template::Recycle(*ruby);
  }
  for (int i = 0; i < std::ssize(_stars); ++i) {
    tween::Kill(*_stars[i]);
    // The routine may have stopped before reaching this star, which would still have scale 0.
    _stars[i]->SetLocalScale(1);
    _stars[i]->SetActive(i < _starsWon);
  }
  tween::Kill(*_pigIconAdd, true);
  CompleteEff();
}

// Listeners of OnClose are called last, when the fill is already complete.
void PigBank::CloseCompletePig() {
  _pigBankComplete->ClosePopup();
  FinishFill();
  OnClose();
}

void PigBank::OpenRubyBank() {
  _rubyBank->Open();
  ChooseWording(*typeHead, IsFull() ? 3 : 1);
  ChooseWording(*typeContent, IsFull() ? 3 : 1);
  _txtRubyTotal->SetNumber(Total());
  collectButton->interactable = IsFull();
  // A bar still moving from an earlier opening must not compete with the new tween.
  tween::Kill(*_processBar);
  tween::ScaleX(*_processBar, ShareOfCap(Total()), kBarSeconds).SetRealTime();
}

void PigBank::Collect() {
  if (!IsFull()) return;
  // Read before UseRubiesBank empties the bank. The panel is then redrawn with the new total
  // before the reward is given.
  const int rubies = Total();
  GameMaster::Instance->UseRubiesBank();
  OpenRubyBank();
  NormalReward::Instance->GetReward(TypeReward::Gem, rubies, false);
}

void PigBank::HowItWork(bool isShown) {
  if (isShown) {
    _howItWork->Open();
  } else {
    _howItWork->ClosePopup();
  }
}

void PigBankWinPanel::OnHide() {
  // Either object may already be gone when the panel is hidden during shutdown.
  if (PigBank::Instance && GameMaster::Instance) PigBank::Instance->FinishFill();
  // When it went with the play screen, it must not come back with it.
  SetActive(false);
}

}  // namespace quindle
