#include "play/play_ui.h"

#include "play/function_button.h"

namespace quindle {

void PlayUI::ChangeState(StatePlayPanel newState) {
  _currentState = newState;
  TurnPlane(newState == StatePlayPanel::Play);
}
void PlayUI::TurnPlane(bool isActive) {
  if (_plane) _plane->SetActive(isActive);
}
void PlayUI::OpenPreview(bool) {}
bool PlayUI::PreviewIsShow() const { return false; }
void PlayUI::DisableMouseInput() {}
void PlayUI::EnableMouseInput() {}
void PlayUI::SetScoreStar(int, int) {}
void PlayUI::ChangeFooter(bool) {}
void PlayUI::SetCountDownTime(int) {}
void PlayUI::SetTurn(int) {}
void PlayUI::OnFirstFrame() {}
void PlayUI::OnShow() {}
void PlayUI::OnUpdate() {}
void PlayUI::OnHide() { ResetState(); }
void PlayUI::OnDestroy() {}
void PlayUI::OnApplicationPause(bool) {}
void PlayUI::OnApplicationFocus(bool) {}
void FunctionButton::CheckButtons() {}

}  // namespace quindle
