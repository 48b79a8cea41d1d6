/*
 * Guards the way to the cloud save: sign-in first, then a popup that asks for a direction and a
 * confirmation. Login opens that popup directly or through ProcessAuthentication, the callback of
 * the sign-in request. The popup is a small state machine: SetState redraws the texts and buttons,
 * and the two buttons move between states until a confirmation hands over to CloudSave.
 */
#include "online/cloud_archive.h"

#include "core/game_master.h"
#include "core/messages.h"
#include "core/popup.h"
#include "engine/ui/controls.h"
#include "engine/world.h"
#include "online/cloud_save.h"
#include "online/web_request.h"

namespace quindle {
namespace {

bool RequireConnection() {
  if (!IsOnline()) ShowError("There was an error with the connection!");
  return IsOnline();
}

const char* QuestionIn(PopupCloudArchive::State state) {
  using enum PopupCloudArchive::State;
  if (state == start) return "Upload/Download Archive with Google Services";
  return state == download
             ? "The cloud archive will overwrite the current game data, do you want continue?"
             : "Upload current game data to the cloud, do you want continue?";
}

}  // namespace

void PlayservicesLoginControl::Login() {
  if (!RequireConnection()) return;
  auto& account = Service<SignIn>();
  if (account.IsAuthenticated()) return popupDownUpLoad->Open();
  loading->SetActive(true);
  account.Activate();
  account.Authenticate({this, &PlayservicesLoginControl::ProcessAuthentication});
}

void PlayservicesLoginControl::ProcessAuthentication(SignInStatus status) {
  loading->SetActive(false);
  // A player who is signed in passes whatever status is reported.
  if (status == SignInStatus::Success || Service<SignIn>().IsAuthenticated()) {
    popupDownUpLoad->Open();
  } else if (status == SignInStatus::InternalError) {
    ShowError("Error SignIn");
  } else if (Service<OncePerRun>().isFirstTry) {
    ShowError("Because you don't allow to sign in Play Games, you can't use this feature!");
  } else {
    ShowError("Please allow");
    PopupErrorConnection::Instance->onClose = Callback<>(this, [this] {
      // Set before the request, so a second refusal lands in the branch above and no further retry
      // is offered.
      Service<OncePerRun>().isFirstTry = true;
      Service<SignIn>().AuthenticateOnRequest(
          {this, &PlayservicesLoginControl::ProcessAuthentication});
    });
  }
}

void PopupCloudArchive::OnShow() {
  isUnLocked = GameMaster::Instance->LevelCanPlay() >= kUploadLevel;
  SetState(State::start);
}

void PopupCloudArchive::SetState(State state) {
  currentState = state;
  const bool isStart = state == State::start;
  contentTxt->SetText(QuestionIn(state));
  leftTxt->SetText(isStart ? "Download" : "Cancel");
  rightTxt->SetText(isStart ? "Upload" : "Confirm");
  warningRightTxt->SetActive(isStart && !isUnLocked);
  // The right button leads to an upload except in the download state, so the level limit does not
  // block a download. At level 49 it is off at the start and on for a download; at 50 it is on in
  // both.
  rightBtn->interactable = isUnLocked || state == State::download;
}

void PopupCloudArchive::Btn_Left() {
  if (!RequireConnection()) return;
  SetState(currentState == State::start ? State::download : State::start);
}

void PopupCloudArchive::Btn_Right() {
  if (!RequireConnection()) return;
  switch (currentState) {
    // Returns early, so the popup stays open for the confirmation.
    case State::start: return SetState(State::upload);
    case State::download: cloudSave->CloudDownload(); break;
    case State::upload: cloudSave->CloudUpload(); break;
  }
  SetActive(false);
}

}  // namespace quindle
