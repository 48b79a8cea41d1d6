/*
 * Shows the photo album a page at a time and works out each cell's state from the player's record.
 * LoadPage gives the cells their photo types, and each cell reads the record again when it is
 * shown or chosen. Choosing an available photo records it as begun, then passes it through
 * AlbumLoadData to the photo popup, which takes the album's place.
 */
#include "menus/album.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/game_master.h"
#include "core/popup.h"
#include "engine/render/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/layout.h"
#include "engine/world.h"
#include "menus/photo_popup.h"
#include "platform/device.h"

namespace quindle {

// A saved entry decides the state by itself; the star total counts only for photos without one, so
// an opened photo does not lock again if the total falls.
void AlbumImageLoad::SetData(PhotoType type) {
  _type = type;
  photo->SetData(type);
  numberStar = photo->currentData().numberStar;

  PlayerData& record = GameMaster::Instance->GetData();
  const auto saved = std::ranges::find(record.ListPhotoSave, type, &PhotoSave::photoType);
  if (saved != record.ListPhotoSave.end()) {
    photoSave = *saved;
    stateUnlock = saved->stateUnlock;
    ChangeState(saved->stateLock);
  } else {
    photoSave.reset();
    stateUnlock = 0;
    ChangeState(record.TotalStars >= numberStar ? PhotoLockState::CanUnlock
                                                : PhotoLockState::Locked);
  }
}

void AlbumImageLoad::SetOpen() {
  // Empty until LoadPage has run, so the first OnShow may find nothing to draw.
  if (_type) SetData(*_type);
}

void AlbumImageLoad::ChangeState(PhotoLockState state) {
  _state = state;
  const bool isBegun = state == PhotoLockState::Unlock;
  const bool isComplete = state == PhotoLockState::Complete;
  photo->SetState(isBegun ? stateUnlock : kPhotoParts);
  opacityImg->SetActive(!isComplete);
  opacityImg->color.a = isBegun ? 0.5f : 0.75f;
  // Whole-number division rounds down: 4 parts out of 9 would read 44%.
  percentTxt->SetText(isBegun ? fmt::format("{}%", stateUnlock * 100 / kPhotoParts) : "");
  numberStarTxt->SetNumber(numberStar);
  lockObj->SetActive(!isBegun && !isComplete);
  lockIcon->SetActive(state == PhotoLockState::Locked);
  unlockIcon->SetActive(state == PhotoLockState::CanUnlock);
}

void AlbumImageLoad::ChoosePhoto() {
  // From the record, or parts that were bought since this cell was drawn would be sold again.
  SetOpen();
  if (_state == PhotoLockState::Locked) return;
  if (_state == PhotoLockState::CanUnlock) {
    GameMaster::Instance->SavePhotoData(*_type, PhotoLockState::Unlock, stateUnlock);
    ChangeState(PhotoLockState::Unlock);
  }
  // The save is the one read at the top, so a photo that had no entry is passed on without one,
  // though it has just been recorded.
  AlbumLoadData::Instance->OpenPhoto(*photo, photoSave);
}

void AlbumLoadData::OnShow() { totalStars->SetNumber(GameMaster::Instance->TotalStars()); }

void AlbumLoadData::LoadPage() {
  for (int i = 0; i < numberPhotoPerPage; ++i) {
    // Pages count from 1 and types from 0, so page 2 shows types 4 to 7.
    album[i]->SetData(static_cast<PhotoType>(numberPhotoPerPage * (currentPage - 1) + i));
  }
  page->SetText(fmt::format("{}/{}", currentPage, kPages));
  backBtn->SetActive(currentPage > 1);
  nextBtn->SetActive(currentPage < kPages);
}

void AlbumLoadData::TurnTo(int number) {
  currentPage = std::clamp(number, 1, kPages);
  LoadPage();
}

void AlbumLoadData::OpenPhoto(const PhotoControl& photoControl,
                              const std::optional<PhotoSave>& photoSave) {
  photoPopup->SetData(photoControl, photoSave);
  // This first, since a photo that is still closing brings the album back as it ends.
  photoPopup->object().Require<PopupAnimation>().Open();
  albumPopup->SetActive(false);
}

Sprite AlbumLoadData::IconOf(TypeReward type) const {
  const auto found = std::ranges::find(rewardIcon, type, &RewardIcon::reward);
  return found != rewardIcon.end() ? found->spriteIcon : Sprite();
}

// Compares counts only: 6 photos reached and 5 saved means a new one, 6 and 6 does not. This
// relies on the record holding one entry for each opened photo.
bool AlbumLoadData::HasNewPhoto() const {
  const PlayerData& record = GameMaster::Instance->GetData();
  const auto isReached = [&](const PhotoData& photo) {
    return photo.numberStar <= record.TotalStars;
  };
  return std::ranges::count_if(photos, isReached) > std::ssize(record.ListPhotoSave);
}

void AlbumGridResize::OnShow() {
  constexpr float kGap = 50;
  const float currentDimension = std::max(Screen::Aspect(), minDimension);
  const float height = std::abs(gridGroup->object().Size().y - kGap);
  // Two default rows and the gap need 1290 units. A height of 1200 falls short and scales by 1200
  // / 1326, about 0.9. With enough room the aspect decides: 540 by 960 gives 1, and narrower
  // screens grow to at most 1.125, because minDimension stops the divisor at 0.5.
  const float scale = height < 2 * defaultCellSizeY + kGap ? height / defaultHeight
                                                           : defaultDimension / currentDimension;

  gridGroup->cellSize = Vec2(defaultCellSizeX, defaultCellSizeY) * scale;
  for (const Handle<Object>& photo : Photos) photo->SetLocalScale(defaultScalePhoto * scale);
  mainPhoto->SetLocalScale(defaultScaleMainPhoto * scale);
  if (Service<Device>().Model().starts_with("iPad"))
    mainPhoto->Parent()->Place(Fill(0, 164, 0, 620));
}

}  // namespace quindle
