/*
 * Plays clips from a table looked up by KeySound, with separate sources for the music, the bounce,
 * the other effects and the two brick hits. The on-off switch lives in the device store; Play and
 * PlaySound ask it before starting anything, and BackgroundMusic carries it to the mixer every
 * frame. The first controller created becomes Instance and is kept across reloads, so a later one
 * destroys itself.
 */
#include "core/sound_controller.h"

#include <algorithm>

#include "engine/world.h"
#include "platform/store.h"

namespace quindle {
namespace {

constexpr const char* kSoundKey = "Sound";
constexpr float kSilence = -80;
constexpr float kShortestRepeat = 0.15f;

void ApplySwitchToMixer() {
  auto& mixer = Service<AudioMixer>();
  const float level = SoundController::IsSound() ? 0 : kSilence;
  // Runs every frame, so the mixer is touched only when the level differs.
  if (mixer.VolumeDecibels() != level) mixer.SetVolumeDecibels(level);
}

void PlayOn(AudioSource& source, const SoundData& sound, bool loop) {
  source.clip = sound._clip;
  source.volume = sound._volume;
  source.loop = loop;
  source.Play();
}

}  // namespace

void SoundController::OnCreate() {
  if (Instance) return object().Destroy();
  Instance = this;
  object().KeepAcrossReloads();
}

bool SoundController::IsSound() { return DeviceStore().GetInt(kSoundKey, 1) == 1; }

void SoundController::SetIsSound(bool isOn) { DeviceStore().SetInt(kSoundKey, isOn ? 1 : 0); }

void SoundController::SetVolumn() {
  SetIsSound(!IsSound());
  ApplySwitchToMixer();
}

void SoundController::Play(KeySound key) {
  // Bounces have the main sound source to themselves, and a new one is dropped while the last
  // still sounds.
  if (key == KeySound::One && _sound._mainSource->IsPlaying()) return;
  const auto entry = std::ranges::find(_allSound, key, &DataMain::_key);
  if (entry == _allSound.end() || !IsSound()) return;
  if (entry->_isBG) return PlayOn(*_music._mainSource, entry->_data, true);
  if (key == KeySound::One) return PlayOn(*_sound._mainSource, entry->_data, false);
  // These sounds share the source at index 1. Copies are added until the list has two entries,
  // after which it stops growing here.
  AudioSource& source = _sound._sources.size() < 2 ? AddSource(_sound) : *_sound._sources[1];
  source.PlayOneShot(entry->_data._clip, entry->_data._volume);
}

void SoundController::PlaySound(KeySound key) {
  if (!IsSound()) return;
  if (key == KeySound::Three && !_soundKey3->IsPlaying()) _soundKey3->Play();
  if (key != KeySound::Four) return;
  // Each play starts at 0.1 s, so a hit is dropped until the position has passed 0.15 s, that is,
  // during the first 0.05 s of clip played.
  if (_soundKey4->IsPlaying() && _soundKey4->PlayPosition() <= kShortestRepeat) return;
  _soundKey4->SetPlayPosition(0.1f);
  _soundKey4->Play();
}

bool SoundController::CheckSound(KeySound key) {
  // A key not seen before starts at 0. A refused call leaves the time alone, so steady calls
  // cannot block a key for good.
  double& last = _timePlay[key];
  if (Time::Now() < last + kShortestRepeat) return false;
  last = Time::Now();
  return true;
}

void SoundController::CreateSound() {
  _allSound.clear();
  // Relies on Button being the last key and on the values having no gaps.
  for (int key = 0; key <= static_cast<int>(KeySound::Button); ++key) {
    _allSound.push_back({._key = static_cast<KeySound>(key)});
  }
}

AudioSource& SoundController::FindFree(AudioSourceData& s) {
  for (std::size_t i = 1; i < s._sources.size(); ++i) {
    if (!s._sources[i]->IsPlaying()) return *s._sources[i];
  }
  return AddSource(s);
}

AudioSource& SoundController::AddSource(AudioSourceData& set) {
  auto& source = object().AddChild(set._mainSource->object().Name() + " copy").Add<AudioSource>();
  set._sources.emplace_back(source);
  return source;
}

void BackgroundMusic::OnUpdate() {
  ApplySwitchToMixer();
  SoundController& sound = *SoundController::Instance;
  // Play asks the switch itself, so the music stays silent while the sound is off.
  if (!sound._music._mainSource->IsPlaying()) sound.Play(KeySound::Main);
}

}  // namespace quindle
