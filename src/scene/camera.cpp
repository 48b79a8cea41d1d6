/*
 * Sets up the main camera, the backdrop with its four edge bars, and the names of the physics
 * layers that balls, bricks and borders use.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include "core/widgets.h"
#include "engine/physics/physics.h"
#include "scene/layers.h"
#include "scene/screens.h"
#include "scene/stage.h"
#include "scene/theme/theme.h"

namespace quindle {

void BuildCamera(Stage& stage) {
  Object& object = stage.world.AddChild("Main Camera");
  object.SetLoadOrder(LoadOrder::kHub);
  object.SetLocalPosition(Vec3(0, -1.9f, -22.4f));
  auto& camera = object.Add<Camera>();
  camera.background = theme::kNight;
  // The 23.82 below is twice this size, so change both together. The 13.4 wins up to an aspect of
  // about 0.563: at 0.5 the product is only 11.91.
  camera.orthographicSize = 11.91f;
  camera.fieldOfView = 56.68f;
  // The view grows with the canvas, so that a world unit is 92.69 canvas units on every screen.
  object.Add<FixCameraWidthSize>().witdhSize = std::max(13.4f, 23.82f * Screen::Aspect());

  theme::Backdrop(stage.backdrop);
  for (const char* bar : {"BGLeft", "BGRight", "BGTop", "BGBottom"}) stage.backdrop.AddChild(bar);
  stage.backdrop.Add<CanvasHelper>();

  // SetCollisionRules names the pile's layer and decides which layers collide.
  auto& physics = Service<PhysicsWorld>();
  physics.NameLayer(Layers::kBall, "Ball");
  physics.NameLayer(Layers::kBallDisable, "BallDisable");
  physics.NameLayer(Layers::kBrick, "Brick");
  physics.NameLayer(Layers::kBorder, "Border");
}

}  // namespace quindle
