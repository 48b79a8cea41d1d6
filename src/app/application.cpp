#include "app/application.h"

#include <fmt/format.h>

#include <cctype>
#include <cstdio>
#include <exception>
#include <random>

#include "ads/video_reward.h"
#include "engine/audio/audio.h"
#include "engine/log.h"
#include "platform/ads.h"
#include "platform/desktop/curl_http.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/desktop_network.h"
#include "platform/desktop/hushed_errors.h"
#include "platform/desktop/sqlite_store.h"
#include "platform/local/stand_ins.h"
#include "scene/scene.h"

namespace quindle {
namespace {

platform::Settings LoadSettings(const std::filesystem::path& chosen) {
  return platform::Settings::Load(chosen.empty() ? platform::DefaultSettingsFile() : chosen,
                                  !chosen.empty());
}

// Without a sound card, ALSA and OpenAL print a page of complaints. It is shown only with the log.
bool OpenSoundDevice() {
  std::optional<platform::HushedErrors> hush;
  if (!engine::Log::IsEnabled()) hush.emplace();
  return engine::Service<engine::AudioMixer>().OpenDevice();
}

}  // namespace

Application::Application(Options options)
    : _options(std::move(options)),
      _settings(LoadSettings(_options.settingsFile)),
      _dataFolder(_options.dataFolder.empty() ? platform::DefaultDataFolder()
                                              : _options.dataFolder) {
  engine::Log::SetEnabled(_settings.Bool("logging"));
}

Application::~Application() {
  // After a failure the last frame may be half done, and half a frame must not be saved.
  if (std::uncaught_exceptions() > 0) return;
  try {
    Stop();
  } catch (const std::runtime_error& error) {
    engine::Log::Problem("{}", error.what());
  }
}

void Application::Stop() {
  if (!std::exchange(_hasStarted, false)) return;
  VideoReward::GrantEarnedReward();
  _world->SetPaused(true);
  // A game that was minimised is paused already, and so has not committed again. For a store that
  // has been failing, this is the last try.
  _world->onCommit();
  if (const platform::Store& store = platform::DeviceStore(); !store.IsSaved()) {
    throw std::runtime_error(fmt::format(
        "progress could not be saved ({}), so the next start goes on from the last save",
        store.Failure()));
  }
}

void Application::Start(glm::ivec2 screenSize) {
  engine::WorldConfig config{.assetFolder = platform::AssetFolder(),
                             .screenSize = screenSize,
                             .seed = _options.seed ? *_options.seed : std::random_device()()};
  if (_options.isDriven) {
    config.virtualWallClock = _options.now.value_or(engine::DateTime::SystemNow());
  }
  _world.emplace(std::move(config));
  ProvideServices();
  _world->LoadScene(BuildScene);
  _hasStarted = true;
}

void Application::ProvideServices() {
  using namespace platform;
  engine::World& world = *_world;
  const std::filesystem::path& folder = _dataFolder.Path();

  world.Provide(std::make_shared<Settings>(_settings));
  world.Provide<Device>(std::make_shared<DesktopDevice>(folder, !_options.isDriven));

  Store& store =
      world.Provide(std::make_shared<Store>(std::make_unique<SqliteStore>(folder / "store.db")));
  for (const auto& [key, value] : _options.store) store.Set(key, value);
  world.onCommit.Add(&world, [&store] { store.Commit(); });

  world.Provide<Network>(std::make_shared<DesktopNetwork>(ProbeHost(_settings)));
  world.Provide(std::make_shared<AdUnits>(_settings));
  ProvideStandIns(_settings, folder);
  // After the local web service, so that it ends first and leaves that no connection to wait for.
  world.Provide<Http>(std::make_shared<CurlHttp>(_options.isDriven));

  if (!_options.isDriven && !OpenSoundDevice()) {
    engine::Log::Warning("There is no sound device, so the game is silent");
  }
}

int RunProgram(const char* name, const engine::Action& body,
               const std::function<void(const std::string&)>& show) {
  try {
    body();
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", name, error.what());
    std::string text = error.what();
    if (!text.empty())
      text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    if (show) show(text);
    return 1;
  }
}

}  // namespace quindle
