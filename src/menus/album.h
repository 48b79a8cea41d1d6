// The photo album: pages of photos that open at a star total and are revealed part by part for
// coins.
#pragma once

#include <optional>

#include "menus/photo.h"

namespace quindle {

class PhotoPopup;
class PopupAnimation;

struct RewardIcon {
  TypeReward reward = TypeReward::Gem;
  Sprite spriteIcon;
};

// One cell of the page.
class AlbumImageLoad : public Component {
 public:
  Handle<PhotoControl> photo;
  Handle<Image> opacityImg;
  // `lockObj` holds the two icons and the star requirement.
  Handle<Object> lockObj, lockIcon, unlockIcon;
  Handle<Text> numberStarTxt, percentTxt;

  void SetData(PhotoType type);
  void SetOpen();
  void ChangeState(PhotoLockState state);
  void ChoosePhoto();
  PhotoLockState CurrentState() const { return _state; }

  void OnShow() override { SetOpen(); }

 private:
  std::optional<PhotoType> _type;
  std::optional<PhotoSave> photoSave;
  PhotoLockState _state = PhotoLockState::Locked;
  int numberStar = 50;
  int stateUnlock = 0;
};

class AlbumLoadData : public Component {
 public:
  static inline Handle<AlbumLoadData> Instance;
  static constexpr int numberPhotoPerPage = 4;
  static constexpr int kPages = kPhotoTypeNames.size() / numberPhotoPerPage;

  std::vector<PhotoData> photos;
  std::vector<RewardIcon> rewardIcon;
  std::array<Handle<AlbumImageLoad>, numberPhotoPerPage> album;
  Handle<PopupAnimation> albumPopup;
  Handle<PhotoPopup> photoPopup;
  Handle<Text> page, totalStars;
  Handle<Button> nextBtn, backBtn;

  void LoadPage();
  void NextPage() { TurnTo(currentPage + 1); }
  void BackPage() { TurnTo(currentPage - 1); }
  void OpenPhoto(const PhotoControl& photoControl, const std::optional<PhotoSave>& photoSave);

  const PhotoData& Photo(PhotoType type) const { return photos.at(static_cast<std::size_t>(type)); }
  Sprite IconOf(TypeReward type) const;
  // Whether the player has the stars for more photos than they have opened.
  bool HasNewPhoto() const;

  void OnCreate() override { Instance = this; }
  void OnShow() override;
  void OnFirstFrame() override { LoadPage(); }

 private:
  void TurnTo(int number);

  int currentPage = 1;
};

// On the page's grid: sizes the cells and the photos for the room that there is.
class AlbumGridResize : public Component {
 public:
  static constexpr float defaultScalePhoto = 0.9f, defaultScaleMainPhoto = 1.4f;
  static constexpr float defaultCellSizeX = 420, defaultCellSizeY = 620, defaultHeight = 1326;
  // Screen widths over heights.
  static constexpr float defaultDimension = 0.5625f, minDimension = 0.5f;

  std::vector<Handle<Object>> Photos;
  Handle<Object> mainPhoto;
  Handle<GridLayout> gridGroup;

  void OnShow() override;
};

}  // namespace quindle
