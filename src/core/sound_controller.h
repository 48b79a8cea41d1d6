// Plays every sound of the game by key. It survives scene reloads.
#pragma once

#include <map>

#include "core/game.h"
#include "engine/audio/audio.h"

namespace quindle {

enum class KeySound {
  Main,     // the music
  One,      // a bounce
  Two,      // a ball is gained
  Three,    // an area brick fires; the heavy hit
  Four,     // the light hit
  Five,     // an item is used
  Six,      // a brick has reached the last row
  Seven,    // the quake
  Eight,    // the add-balls item
  Nine,     // the game is over
  Ten,      // a game starts
  Elevent,  // the finish panel opens
  Button,
};

struct SoundData {
  AudioClip _clip;
  float _volume = 1;
};

struct DataMain {
  KeySound _key = KeySound::Main;
  bool _isBG = false;
  SoundData _data;
};

struct AudioSourceData {
  Handle<AudioSource> _mainSource;
  std::vector<Handle<AudioSource>> _sources;
};

class SoundController : public Component {
 public:
  static inline Handle<SoundController> Instance;

  std::vector<DataMain> _allSound;
  AudioSourceData _music;
  AudioSourceData _sound;
  // The heavy and the light brick hit, with their clips.
  Handle<AudioSource> _soundKey3;
  Handle<AudioSource> _soundKey4;

  static bool IsSound();
  static void SetIsSound(bool isOn);
  // Switches the sound on or off.
  void SetVolumn();

  void Play(KeySound key);
  // The two brick hits, on their own sources so that a stream of hits does not pile up.
  void PlaySound(KeySound key);
  // Lets a key through at most once in 0.15 s of game time.
  bool CheckSound(KeySound key);
  // Fills the table with one empty entry per key.
  void CreateSound();
  AudioSource& FindFree(AudioSourceData& s);

  void OnCreate() override;

 private:
  AudioSource& AddSource(AudioSourceData& set);

  std::map<KeySound, double> _timePlay;
};

// Keeps the music and the mixer in step with the sound switch, which a downloaded save can change
// too.
class BackgroundMusic : public Component {
 public:
  void OnUpdate() override;
};

}  // namespace quindle
