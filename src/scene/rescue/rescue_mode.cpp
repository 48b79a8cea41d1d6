#include "play/rescue/rescue_map_controller.h"
#include "scene/screens.h"
#include "scene/stage.h"

namespace quindle {

void BuildRescueMode(Stage& stage) {
  auto& rescue = stage.Manager<RescueMapController>("RescueMapController");
  rescue.rescusePopup = stage.popups.AddChild("PopupRescue");
}

}  // namespace quindle
