// The screen on which one album photo is bought, part by part.
#pragma once

#include <optional>

#include "menus/photo.h"

namespace quindle {

// Shows what one part gives.
class PartProcess : public Component {
 public:
  Handle<Image> image, icon;
  Handle<Text> number;
  Color completeColor;
  Handle<Object> doneMark;
  // Shown in place of the icon and the number by a part that gives nothing.
  Handle<Object> noReward;

  void SetData(bool isComplete, TypeReward typeReward, int amount);
};

class PhotoPopup : public Component {
 public:
  Handle<PhotoControl> photoControl;
  Handle<Object> unlockPanel;
  std::array<Handle<PartProcess>, kPhotoParts> partProcess;
  Handle<Text> totalCoinTxt;
  Handle<Image> unlockIconImg;
  Handle<Button> unlockBtn;
  // The finished picture, and what is shown and hidden with it.
  Handle<Image> fullImagePanel;
  Handle<Object> fullView;
  PhotoTitle fullTitle;
  Handle<Text> heading;

  void SetData(const PhotoControl& source, const std::optional<PhotoSave>& photoSave);
  void Unlock();
  // For the end of the popup's close.
  void ReturnToAlbum();

 private:
  void SetState(int process, Action OnSetted = {});
  void ShowPrice(const RewardPhotoData& part);
  void ShowFullImage(bool isFull);

  int currentProcess = 0;
  // Runs for a moment after a purchase, so that a double tap buys one part.
  Job _cooldown;
  bool _isRewardPending = false;
};

}  // namespace quindle
