/*
 * Sells one album photo part by part. SetData binds the photo and its saved progress, and SetState
 * redraws everything from the number of parts owned: the part list, the next price or the finished
 * picture. Unlock takes the payment, saves the progress and credits the reward before it starts
 * the fade, whose end opens the reward popup. _isRewardPending spans that fade and blocks further
 * purchases.
 */
#include "menus/photo_popup.h"

#include <fmt/core.h>

#include "core/game_master.h"
#include "core/popup.h"
#include "engine/render/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "menus/album.h"
#include "menus/reward_popups.h"
#include "platform/store.h"

namespace quindle {
namespace {

constexpr const char* kPlayedKey = "userPlayAlbum";
constexpr float kCooldownSeconds = 0.4f;

}  // namespace

void PartProcess::SetData(bool isComplete, TypeReward typeReward, int amount) {
  image->color = isComplete ? completeColor : Color::White();
  doneMark->SetActive(isComplete);
  icon->sprite = AlbumLoadData::Instance->IconOf(typeReward);
  number->SetNumber(amount);
  icon->SetActive(amount > 0);
  number->SetActive(amount > 0);
  noReward->SetActive(amount == 0);
}

void PhotoPopup::SetData(const PhotoControl& source, const std::optional<PhotoSave>& photoSave) {
  photoControl->SetData(source.currentData().name);
  heading->SetText(source.currentData().title);
  _isRewardPending = false;
  // A photo without a save starts with no parts.
  SetState(photoSave ? photoSave->stateUnlock : 0);
}

void PhotoPopup::SetState(int process, Action OnSetted) {
  currentProcess = process;
  const auto& parts = photoControl->currentData().rewards;
  for (int i = 0; i < kPhotoParts; ++i) {
    // process counts the parts owned and is also the index of the next one. With 2, parts 0 and 1
    // are marked complete and the price shown is that of parts[2].
    partProcess[i]->SetData(i < process, parts[i].reward, parts[i].numberReward);
  }

  if (process < kPhotoParts) {
    ShowFullImage(false);
    ShowPrice(parts[process]);
    photoControl->SetState(process, std::move(OnSetted));
  } else if (OnSetted) {
    // The last part has just been bought and its fade is still running. The finished picture
    // replaces the layers only when the fade ends, so the button is switched off meanwhile.
    unlockBtn->interactable = false;
    photoControl->SetState(process, [this, OnSetted = std::move(OnSetted)] {
      ShowFullImage(true);
      OnSetted();
    });
  } else {
    photoControl->SetState(process);
    ShowFullImage(true);
  }
}

void PhotoPopup::ShowPrice(const RewardPhotoData& part) {
  const int balance = GameMaster::Instance->Balance(part.typePrice);
  unlockIconImg->sprite = AlbumLoadData::Instance->IconOf(part.typePrice);
  unlockBtn->interactable = balance >= part.price;
  totalCoinTxt->SetText(fmt::format("<color=green>{}</color>/{}", balance, part.price));
}

void PhotoPopup::ShowFullImage(bool isFull) {
  unlockPanel->SetActive(!isFull);
  photoControl->SetActive(!isFull);
  fullView->SetActive(isFull);
  fullImagePanel->sprite = photoControl->currentData().spriteFull;
  fullTitle.Show(photoControl->currentData());
}

void PhotoPopup::Unlock() {
  if (currentProcess >= kPhotoParts || _isRewardPending || _cooldown.IsRunning()) return;
  GameMaster& hub = *GameMaster::Instance;
  const PhotoData& photo = photoControl->currentData();
  // Copied because the callback below uses it after this method has returned.
  const RewardPhotoData part = photo.rewards[currentProcess];
  if (hub.Balance(part.typePrice) < part.price) return;
  // If the payment is refused, nothing has been saved or given yet.
  if (!hub.ChangeDataItem(part.typePrice, -part.price)) return;

  // The payment, the progress and the reward are stored together. Only the popup that shows the
  // reward waits for the fade.
  hub.SavePhotoData(photo.name, PhotoLockState::Unlock, currentProcess + 1);
  if (!DeviceStore().HasKey(kPlayedKey)) DeviceStore().SetInt(kPlayedKey, 1);
  _cooldown = Invoke(
      kCooldownSeconds, [] {}, Clock::Real);
  // The first part has no gift, so there is no reward to credit or to wait for.
  if (currentProcess == 0) return SetState(1);

  hub.ChangeDataItem(part.reward, part.numberReward);
  _isRewardPending = true;
  SetState(currentProcess + 1, [this, part] {
    _isRewardPending = false;
    NormalReward::Instance->GetRewardFull(part.reward, part.numberReward);
  });
}

// Finishing the fade also runs its callback, so a reward still pending is shown now, after the
// album has been opened.
void PhotoPopup::ReturnToAlbum() {
  AlbumLoadData::Instance->albumPopup->Open();
  photoControl->FinishFade();
}

}  // namespace quindle
