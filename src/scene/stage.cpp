/*
 * Creates the scene's roots and canvas layers, and later runs the queued wiring.
 */
#include "scene/stage.h"

#include "engine/ui/canvas.h"

namespace quindle {

Stage::Stage()
    : managers(Object::Create("Managers")),
      world(Object::Create("World")),
      inGame(world.AddChild("InGame")),
      backdrop(Canvas::Create("BackdropCanvas")),
      canvas(Canvas::Create("Canvas")),
      playRoot(canvas.AddChild("Play", Fill())),
      menuRoot(canvas.AddChild("Menu", Fill())),
      popups(canvas.AddChild("Popups", Fill())),
      overlay(canvas.AddChild("Overlay", Fill())) {
  inGame.SetActive(false);
  backdrop.Require<Canvas>().isBackdrop = true;
  playRoot.SetLoadOrder(LoadOrder::kPlayScreen);
}

void Stage::RunWiring() {
  // The list is emptied before the first action runs, so an action may itself call Wire, and a
  // second RunWiring repeats nothing.
  for (const Action& connect : std::exchange(_wiring, {})) connect();
}

}  // namespace quindle
