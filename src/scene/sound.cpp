#include "core/sound_controller.h"
#include "scene/screens.h"
#include "scene/stage.h"

namespace quindle {

void BuildSound(Stage& stage) {
  // A root of its own, because only a root can survive a reload.
  Object& root = Object::Create("SoundController");
  root.SetLoadOrder(LoadOrder::kEarly);
  auto& sound = root.Add<SoundController>();
  sound._music._mainSource = root.AddChild("Music").Add<AudioSource>();
  sound._sound._mainSource = root.AddChild("Effects").Add<AudioSource>();
  sound._soundKey3 = root.AddChild("HeavyHit").Add<AudioSource>();
  sound._soundKey4 = root.AddChild("LightHit").Add<AudioSource>();
  stage.Manager<BackgroundMusic>("BackgroundMusic");
}

}  // namespace quindle
