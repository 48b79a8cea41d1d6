// The badges that show the player's profile, and the panel that changes it.
#pragma once

#include <any>

#include "core/game.h"

namespace quindle {

class MyAvatar : public Component {
 public:
  Handle<Image> avatar, frame;

  // Listeners: both store the id and show it.
  void OnAvatarChange(const std::any& value);
  void OnFrameChange(const std::any& value);
  void SetAvatar(int id) const;
  void SetFrame(int id) const;

  void OnShow() override;
  void OnHide() override;
};

class MyUserName : public Component {
 public:
  Handle<Text> playerName;

  // The stored name, shortened to fit a badge.
  static std::string GetPlayerName();
  // A listener: stores the name in full and shows it.
  void OnNameChange(const std::any& value);

  void OnShow() override;
  void OnHide() override;

 private:
  Routine ShowNameOnceDrawn();
};

class ProfileInfo : public Component {
 public:
  Handle<InputField> nameInputField;
  Handle<Image> avatarImg, frameImg;

  void ChooseAvatar(int id);
  void ChooseFrame(int id);
  // Each cell's toggle passes itself when it changes.
  void TogglePickAvatar(const Toggle& toggle);
  void TogglePickFrame(const Toggle& toggle);
  // Sends the profile when it differs from the stored one, or while another is unsent.
  void SetData();

  void OnShow() override;

 private:
  int selectAvatarID = 0;
  int selectFrameID = 0;
};

// A cell of the panel, next to a Toggle.
class ItemAvatar : public Component {
 public:
  int avatarID = 0;
  Handle<Image> avatarImage;

  int AvatarID() const { return avatarID; }

  void OnShow() override;
};

// A cell of the panel, next to a Toggle and a Tooltip that explains its lock.
class ItemFrame : public Component {
 public:
  int frameID = 0;
  bool isVip = false;
  // Numbered levels to pass, unless it is a VIP frame.
  int unlockLevel = 7;
  Handle<Image> frameImage;
  Handle<Object> lockObj;
  Handle<Text> percent;

  int FrameID() const { return frameID; }
  // Answers whether it is locked.
  bool CheckLock();

  void OnShow() override;
};

}  // namespace quindle
