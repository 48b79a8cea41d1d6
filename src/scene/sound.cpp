/*
 * Reads the volumes, clips and music flags from a table and builds the scene's sound objects.
 * BuildSound stores the table in the controller before it calls HitSource, which looks up its clip
 * and volume there by key. The background music manager comes last, under the stage's managers.
 */
#include "core/sound_controller.h"
#include "engine/assets.h"
#include "scene/screens.h"
#include "scene/stage.h"

namespace quindle {
namespace {

// In the order of KeySound.
constexpr const char* kKeyNames[] = {"Main",  "One",   "Two",  "Three", "Four",    "Five",  "Six",
                                     "Seven", "Eight", "Nine", "Ten",   "Elevent", "Button"};

std::vector<DataMain> ReadSoundTable() {
  const Table table = Table::Load("tables/sounds.json");
  std::vector<DataMain> sounds;
  for (const char* name : kKeyNames) {
    const Table entry = table[name];
    const float volume = entry["volume"].Float();
    // Both ends are allowed: 0 and 1 pass, while -0.1 and 1.5 are refused.
    if (volume < 0 || volume > 1) entry["volume"].Refuse("expected a number from 0 to 1");
    const auto music = entry.Find("music");
    // The key is the number of rows read so far, so the first name gets 0 and the third 2. An
    // entry without "music" counts as false.
    sounds.push_back({static_cast<KeySound>(sounds.size()),
                      music && music->Bool(),
                      {AudioClip(entry["clip"].String()), volume}});
  }
  return sounds;
}

AudioSource& HitSource(SoundController& sound, std::string name, KeySound key) {
  const SoundData& data = sound._allSound[static_cast<std::size_t>(key)]._data;
  auto& source = sound.object().AddChild(std::move(name)).Add<AudioSource>();
  source.clip = data._clip;
  source.volume = data._volume;
  return source;
}

}  // namespace

void BuildSound(Stage& stage) {
  // A root of its own, because only a root can survive a reload.
  Object& root = Object::Create("SoundController");
  root.SetLoadOrder(LoadOrder::kEarly);
  auto& sound = root.Add<SoundController>();
  sound._allSound = ReadSoundTable();
  sound._music._mainSource = root.AddChild("Music").Add<AudioSource>();
  sound._sound._mainSource = root.AddChild("Effects").Add<AudioSource>();
  sound._soundKey3 = HitSource(sound, "HeavyHit", KeySound::Three);
  sound._soundKey4 = HitSource(sound, "LightHit", KeySound::Four);
  stage.Manager<BackgroundMusic>("BackgroundMusic");
}

}  // namespace quindle
