// One run of the game: its data folder, its services and its scene.
#pragma once

#include <functional>
#include <optional>
#include <string>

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
  // Stops, when that has not been done; a failure to save is only logged then.
  ~Application();

  // Makes the world and loads the scene.
  void Start(glm::ivec2 screenSize);
  // Tells the scene that the application pauses, as a phone does before it ends one, and saves.
  // Throws when progress is left that could not be saved, so that the player hears of it.
  void Stop();

 private:
  void ProvideServices();

  Options _options;
  platform::Settings _settings;
  platform::DataFolder _dataFolder;
  std::optional<engine::World> _world;
  bool _hasStarted = false;
};

// Runs a program's body; a failure becomes one line on standard error and exit status 1. `show`,
// when given, also shows that text, begun with a capital, to a player who may see no terminal.
int RunProgram(const char* name, const engine::Action& body,
               const std::function<void(const std::string&)>& show = {});

}  // namespace quindle
