// The way to the cloud save: signing in, then choosing and confirming a direction.
#pragma once

#include "core/game.h"
#include "platform/sign_in.h"

namespace quindle {

class CloudSave;
class PopupAnimation;

class PlayservicesLoginControl : public Component {
 public:
  Handle<PopupAnimation> popupDownUpLoad;
  Handle<Object> loading;

  void Login();
  void ProcessAuthentication(SignInStatus status);

 private:
  // The retry is offered once per run of the game, so this outlives the scene that a download
  // loads again.
  struct OncePerRun {
    // Set when the one retry begins.
    bool isFirstTry = false;
  };
};

class PopupCloudArchive : public Component {
 public:
  enum class State { start, download, upload };

  // Levels to pass before an upload, so that a new game cannot replace a long one.
  static constexpr int kUploadLevel = 50;

  Handle<Text> contentTxt, leftTxt, rightTxt, warningRightTxt;
  Handle<Button> rightBtn;
  Handle<CloudSave> cloudSave;

  void SetState(State state);
  void Btn_Left();
  void Btn_Right();

  void OnShow() override;

 private:
  State currentState = State::start;
  bool isUnLocked = false;
};

}  // namespace quindle
