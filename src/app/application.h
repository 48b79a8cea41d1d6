// One run of the game: its data folder, its services and its scene.
#pragma once

#include <optional>

#include "app/options.h"
#include "engine/world.h"
#include "platform/desktop/data_folder.h"
#include "platform/settings.h"

namespace quindle {

class Application {
 public:
  // Reads the settings and takes the data folder. Everything that can go wrong here or in Start
  // throws with one line for the player.
  explicit Application(Options options);
  // Tells the scene that the application pauses, as a phone does before it ends one, and saves.
  ~Application();

  // Makes the world and loads the scene.
  void Start(glm::ivec2 screenSize);

 private:
  void ProvideServices();

  Options _options;
  platform::Settings _settings;
  platform::DataFolder _dataFolder;
  std::optional<engine::World> _world;
  bool _hasStarted = false;
};

// Runs a program's body; a failure becomes one line on standard error and exit status 1.
int RunProgram(const char* name, const engine::Action& body);

}  // namespace quindle
