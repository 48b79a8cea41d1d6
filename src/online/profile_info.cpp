/*
 * Shows the stored name, avatar and frame on badges, and runs the panel that changes them. While
 * shown, a badge listens for change events; its handler writes the new value to the device store
 * and then draws what the store holds. In the panel, cells report picks through their toggles,
 * ProfileInfo keeps and previews the ids, and SetData hands the finished profile to
 * ProfileDataConfig for sending. ProfileDataConfig::Instance must be set before any of this is
 * shown.
 */
#include "online/profile_info.h"

#include <fmt/core.h>

#include "core/event_bus.h"
#include "core/game_master.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "online/profile_data_config.h"
#include "online/web_request.h"
#include "platform/store.h"

namespace quindle {
namespace {

using namespace EventDispatcherExtension;

ProfileDataConfig& Profile() { return *ProfileDataConfig::Instance; }

// Switching the toggle on reports the cell to the panel like a tap would. The wait lets the other
// work of this frame come first.
Routine SwitchOnAtEndOfFrame(Handle<Toggle> toggle) {
  co_await EndOfFrame();
  toggle->SetOn(true);
}

}  // namespace

// The event must carry exactly an int; any_cast throws std::bad_any_cast for another type.
void MyAvatar::OnAvatarChange(const std::any& value) {
  DeviceStore().SetInt(ProfileDataConfig::kAvatarKey, std::any_cast<int>(value));
  SetAvatar(ProfileDataConfig::GetCurrentAvatar());
}

void MyAvatar::OnFrameChange(const std::any& value) {
  DeviceStore().SetInt(ProfileDataConfig::kFrameKey, std::any_cast<int>(value));
  SetFrame(ProfileDataConfig::GetCurrentFrame());
}

void MyAvatar::SetAvatar(int id) const { Profile().ShowAvatar(*avatar, id); }

void MyAvatar::SetFrame(int id) const { Profile().ShowFrame(*frame, id); }

// Events sent while the badge was hidden went unheard, so it also draws the current ids at once.
void MyAvatar::OnShow() {
  RegisterListener(EventID::OnAvatarChange, {this, &MyAvatar::OnAvatarChange});
  RegisterListener(EventID::OnFrameChange, {this, &MyAvatar::OnFrameChange});
  SetAvatar(ProfileDataConfig::GetCurrentAvatar());
  SetFrame(ProfileDataConfig::GetCurrentFrame());
}

void MyAvatar::OnHide() {
  RemoveListener(EventID::OnAvatarChange, {this, &MyAvatar::OnAvatarChange});
  RemoveListener(EventID::OnFrameChange, {this, &MyAvatar::OnFrameChange});
}

// A name of 12 units stays whole, while one of 13 becomes its first 9 and "...", which is 12
// again.
std::string MyUserName::GetPlayerName() {
  return Shortened(ProfileDataConfig::GetCurrentName(), 12, 9);
}

void MyUserName::OnNameChange(const std::any& value) {
  DeviceStore().SetString(ProfileDataConfig::kNameKey, std::any_cast<std::string>(value));
  playerName->SetText(GetPlayerName());
}

void MyUserName::OnShow() {
  RegisterListener(EventID::OnNameChange, {this, &MyUserName::OnNameChange});
  playerName->SetText(GetPlayerName());
  // An empty label means that no name is stored yet. The store is then polled, since waiting for
  // OnNameChange alone could leave the badge blank.
  if (playerName->GetText().empty()) StartRoutine(ShowNameOnceDrawn());
}

// A new player's name is stored in the first frame, but posted only if the service takes it.
Routine MyUserName::ShowNameOnceDrawn() {
  co_await While([] { return ProfileDataConfig::GetCurrentName().empty(); });
  playerName->SetText(GetPlayerName());
}

void MyUserName::OnHide() {
  RemoveListener(EventID::OnNameChange, {this, &MyUserName::OnNameChange});
}

// Changes only the selection and its preview; the stored avatar stays as it is.
void ProfileInfo::ChooseAvatar(int id) {
  selectAvatarID = id;
  Profile().ShowAvatar(*avatarImg, id);
}

void ProfileInfo::ChooseFrame(int id) {
  selectFrameID = id;
  Profile().ShowFrame(*frameImg, id);
}

// A toggle also reports being switched off, as when another cell takes over, and that must not
// change the choice.
void ProfileInfo::TogglePickAvatar(const Toggle& toggle) {
  if (toggle.IsOn()) ChooseAvatar(toggle.object().Require<ItemAvatar>().AvatarID());
}

void ProfileInfo::TogglePickFrame(const Toggle& toggle) {
  if (toggle.IsOn()) ChooseFrame(toggle.object().Require<ItemFrame>().FrameID());
}

void ProfileInfo::SetData() {
  ProfileUser user{
      .name = nameInputField->GetText(), .avatar = selectAvatarID, .frame = selectFrameID};
  // While a change is unsent, the same choice may be the one that has to win or be tried again.
  if (ProfileDataConfig::HasUnsentChange() || user.frame != ProfileDataConfig::GetCurrentFrame() ||
      user.name != ProfileDataConfig::GetCurrentName() ||
      user.avatar != ProfileDataConfig::GetCurrentAvatar()) {
    Profile().SetData(std::move(user));
  }
}

// The field gets the full name, not the badge's short form, because SetData compares and sends its
// text.
void ProfileInfo::OnShow() { nameInputField->SetText(ProfileDataConfig::GetCurrentName()); }

void ItemAvatar::OnShow() {
  avatarImage->sprite = Profile().AvatarList.at(avatarID);
  // A stored id that the list lacks counts as 0: with 30 avatars, a stored 40 switches on cell 0.
  if (Profile().KnownAvatar(ProfileDataConfig::GetCurrentAvatar()) == avatarID) {
    StartRoutine(SwitchOnAtEndOfFrame(object().Require<Toggle>()));
  }
}

bool ItemFrame::CheckLock() {
  const GameMaster& hub = *GameMaster::Instance;
  const int passed = hub.LevelCanPlay();
  const bool isLocked = isVip ? !hub.IsVip() : passed < unlockLevel;
  lockObj->SetActive(isLocked);
  if (isVip) {
    percent->SetText("Only VIP");
  } else if (isLocked) {
    // Being locked means that unlockLevel exceeds passed, so with passed at 0 or more the divisor
    // is at least 1. Passing 3 of 7 shows 42%, rounded down.
    percent->SetText(fmt::format("{}%", passed * 100 / unlockLevel));
  }

  // Unlocking removes the tooltip, so a later call finds none and returns early.
  auto* tooltip = object().Get<Tooltip>();
  if (!tooltip) return isLocked;
  if (!isLocked) {
    tooltip->RemoveFromObject();
  } else if (isVip) {
    tooltip->text = "Become a VIP to wear this frame";
  } else {
    tooltip->text =
        fmt::format("Pass (<color='red'>{}</color>/{}) main mode levels", passed, unlockLevel);
  }
  return isLocked;
}

void ItemFrame::OnShow() {
  auto& toggle = object().Require<Toggle>();
  frameImage->sprite = Profile().FrameList.at(frameID);
  toggle.interactable = !CheckLock();
  if (Profile().KnownFrame(ProfileDataConfig::GetCurrentFrame()) == frameID) {
    StartRoutine(SwitchOnAtEndOfFrame(toggle));
  }
}

}  // namespace quindle
