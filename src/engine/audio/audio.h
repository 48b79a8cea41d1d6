// Clips, sources and the mixer. Play positions follow the engine's real time, so a game runs the
// same with or without a sound device.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/component.h"

namespace engine {

struct AudioClipData;
class AudioOutput;

// Cheap to copy and compare; valid for the life of the world.
class AudioClip {
 public:
  AudioClip() = default;
  // The 16-bit WAV file sounds/<name>.wav. Throws an AssetError when it is missing or damaged.
  explicit AudioClip(std::string_view name);

  explicit operator bool() const { return _data != nullptr; }
  float Length() const;
  std::string_view Name() const;
  bool operator==(const AudioClip&) const = default;

 private:
  friend class AudioOutput;

  const AudioClipData* _data = nullptr;
};

// Reach it as Service<AudioMixer>(). It is silent until a device is opened.
class AudioMixer {
 public:
  AudioMixer();
  ~AudioMixer();

  // Answers false, and stays silent, when there is no sound device.
  bool OpenDevice();
  // Holds every sound where it is, for while the application is paused.
  void SetSuspended(bool isSuspended);
  // The master level; -80 is silence.
  float VolumeDecibels() const { return _decibels; }
  void SetVolumeDecibels(float decibels);

  // Told of every sound that starts.
  Signal<AudioClip> onPlay;

 private:
  friend class AudioSource;

  std::unique_ptr<AudioOutput> _output;
  float _decibels = 0;
};

class AudioSource : public Component {
 public:
  AudioClip clip;
  // The two are read when a play starts.
  float volume = 1;
  bool loop = false;

  // From the play position when one was set since the last play, otherwise from the start.
  void Play();
  // Overlaps whatever else this source plays.
  void PlayOneShot(AudioClip sound, float soundVolume);
  void Stop();
  bool IsPlaying() const;
  // Seconds into the clip.
  float PlayPosition() const;
  void SetPlayPosition(float seconds) { _nextPosition = seconds; }

  void OnHide() override { Stop(); }

 private:
  std::uint64_t _voice = 0;
  double _startedAt = 0;
  double _endsAt = 0;
  double _oneShotsEndAt = 0;
  float _nextPosition = 0;
};

}  // namespace engine
