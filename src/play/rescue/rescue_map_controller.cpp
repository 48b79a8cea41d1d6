#include "play/rescue/rescue_map_controller.h"

namespace quindle {

void RescueMapController::OnCreate() { Instance = this; }
void RescueMapController::OnFirstFrame() {}
void RescueMapController::OnUpdate() {}
void RescueMapController::LoadMap(int) {}
void RescueMapController::LoadMap() {}
void RescueMapController::LevelUp() {}
void RescueMapController::OpenRescusePopup(bool) {}
void RescueMapController::InitAnim() {}
void RescueMapController::StartAnim() {}
void RescueMapController::ActiveWinAnim() {}
void RescueMapController::ActiveLoseAnim() {}
void RescueMapController::ShowCurrentMap() {}
void RescueMapController::HideCurrentMap() {}
void RescueMapController::CloseLevelAnim() {}

}  // namespace quindle
