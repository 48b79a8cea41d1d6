/*
 * Keeps two accounts of each sound: AudioSource works out from real time when it starts and ends,
 * while AudioOutput, which exists only after OpenDevice succeeds, makes it heard through OpenAL.
 * Questions about playing and position are answered from the first alone, so they do not depend on
 * a device or a free voice. A clip's header is read when its name is first used, and its samples
 * when the output first plays it. Both are kept and shared by later uses.
 */
#include "engine/audio/audio.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <map>

#include "engine/assets.h"
#include "engine/world.h"

namespace engine {

struct AudioClipData {
  std::string name;
  std::uint16_t channels = 1;
  std::uint32_t sampleRate = 0;
  std::uint32_t bytes = 0;
};

namespace {

constexpr std::size_t kHeaderSize = 44;

// AudioClip points into `clips`, and the keys of `nextOneShot` view the names stored there. Both
// rely on std::map leaving its entries in place when others are added, so nothing may be erased
// from `clips`.
struct ClipLibrary {
  std::map<std::string, AudioClipData, std::less<>> clips;
  // By clip name: the real time from which a one-shot may start again.
  std::map<std::string_view, double> nextOneShot;
};

std::string FileOf(std::string_view name) { return "sounds/" + std::string(name) + ".wav"; }

AudioClipData ReadHeader(std::string_view name) {
  const auto path = AssetPath(FileOf(name));
  std::array<char, kHeaderSize> header{};
  if (!std::ifstream(path, std::ios::binary).read(header.data(), header.size())) {
    throw AssetError("missing asset " + path.string());
  }
  AudioClipData data{.name = std::string(name)};
  // The fields are copied as they lie in the file, which is little-endian, so the machine has to
  // be as well.
  std::memcpy(&data.channels, &header[22], sizeof data.channels);
  std::memcpy(&data.sampleRate, &header[24], sizeof data.sampleRate);
  std::memcpy(&data.bytes, &header[40], sizeof data.bytes);
  const std::string_view text(header.data(), header.size());
  // The samples must follow the 44 header bytes directly. A file with another chunk before "data"
  // is refused, because BufferOf starts reading at that fixed place.
  if (!text.starts_with("RIFF") || text.substr(36, 4) != "data" || header[34] != 16 ||
      data.channels < 1 || data.channels > 2 || data.sampleRate == 0) {
    throw AssetError(FileOf(name) + ": not a plain 16-bit WAV file");
  }
  return data;
}

}  // namespace

// A fixed set of voices on the sound device. When all are busy, a new sound is dropped.
class AudioOutput {
 public:
  AudioOutput(ALCdevice* device, ALCcontext* context) : _device(device), _context(context) {
    // The al calls act on the current context, so this has to come before the sources are made.
    alcMakeContextCurrent(context);
    for (Voice& voice : _voices) alGenSources(1, &voice.source);
  }
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;
  ~AudioOutput() {
    // Sources go first, because OpenAL does not delete a buffer that is still attached to one. The
    // context must be released before it is destroyed, and the device closes last.
    for (const Voice& voice : _voices) alDeleteSources(1, &voice.source);
    for (const auto& [clip, buffer] : _buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
    alcCloseDevice(_device);
  }

  // Answers an id for Stop; 0 is none.
  std::uint64_t Play(AudioClip clip, float volume, bool loop, float position) {
    const auto voice = std::ranges::find_if(_voices, [](const Voice& candidate) {
      ALint state = 0;
      alGetSourcei(candidate.source, AL_SOURCE_STATE, &state);
      // A voice that was never used, was stopped or has run out counts as free.
      return state != AL_PLAYING;
    });
    if (voice == _voices.end()) return 0;
    alSourcei(voice->source, AL_BUFFER, static_cast<ALint>(BufferOf(*clip._data)));
    alSourcef(voice->source, AL_GAIN, volume);
    alSourcei(voice->source, AL_LOOPING, loop);
    alSourcef(voice->source, AL_SEC_OFFSET, position);
    alSourcePlay(voice->source);
    // A fresh id for each play keeps an old one from stopping a sound that has since taken over
    // the voice: once voice 5 is reused as 9, Stop(5) finds nothing.
    return voice->id = ++_lastId;
  }

  void Stop(std::uint64_t id) {
    const auto voice = std::ranges::find(_voices, id, &Voice::id);
    // Voices that have not played yet carry id 0 too, so a search for 0 can succeed and must be
    // ruled out here.
    if (id != 0 && voice != _voices.end()) alSourceStop(voice->source);
  }

  void SetSuspended(bool isSuspended) {
    isSuspended ? alcDevicePauseSOFT(_device) : alcDeviceResumeSOFT(_device);
  }

 private:
  struct Voice {
    ALuint source = 0;
    std::uint64_t id = 0;
  };

  ALuint BufferOf(const AudioClipData& clip) {
    // A new entry starts as 0, which marks samples not loaded yet; alGenBuffers below writes the
    // name into the map through this reference.
    ALuint& buffer = _buffers[&clip];
    if (buffer != 0) return buffer;
    // The size is what the file's header claims, so it is capped at 64 MiB. If the file holds
    // less, the rest stays zero, which is silence.
    std::vector<char> samples(std::min<std::size_t>(clip.bytes, 64 << 20));
    std::ifstream(AssetPath(FileOf(clip.name)), std::ios::binary)
        .seekg(kHeaderSize)
        .read(samples.data(), static_cast<std::streamsize>(samples.size()));
    alGenBuffers(1, &buffer);
    alBufferData(buffer, clip.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size()), static_cast<ALsizei>(clip.sampleRate));
    return buffer;
  }

  ALCdevice* _device;
  ALCcontext* _context;
  std::array<Voice, 24> _voices;
  std::map<const AudioClipData*, ALuint> _buffers;
  std::uint64_t _lastId = 0;
};

AudioClip::AudioClip(std::string_view name) {
  auto& clips = Service<ClipLibrary>().clips;
  auto found = clips.find(name);
  // When the header is refused, the exception leaves before anything is stored, so the next use of
  // the name tries again.
  if (found == clips.end()) found = clips.emplace(name, ReadHeader(name)).first;
  _data = &found->second;
}

float AudioClip::Length() const {
  if (!_data) return 0;
  // Two bytes per sample and channel: 176400 bytes in stereo at 44100 Hz last 1 second.
  return static_cast<float>(_data->bytes) /
         (2.f * _data->channels * static_cast<float>(_data->sampleRate));
}

std::string_view AudioClip::Name() const { return _data ? std::string_view(_data->name) : ""; }

AudioMixer::AudioMixer() = default;

AudioMixer::~AudioMixer() = default;

bool AudioMixer::OpenDevice() {
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) return false;
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (!context) {
    alcCloseDevice(device);
    return false;
  }
  _output = std::make_unique<AudioOutput>(device, context);
  // Applies a level that was set while there was no device.
  SetVolumeDecibels(_decibels);
  return true;
}

void AudioMixer::SetSuspended(bool isSuspended) {
  if (_output) _output->SetSuspended(isSuspended);
}

void AudioMixer::SetVolumeDecibels(float decibels) {
  _decibels = decibels;
  // Turns decibels into a factor: -20 gives 0.1, and -80 or less gives exactly 0.
  if (_output) alListenerf(AL_GAIN, decibels <= -80 ? 0 : std::pow(10.f, decibels / 20));
}

void AudioSource::Play() {
  const float position = std::exchange(_nextPosition, 0.f);
  Stop();
  if (!clip) return;
  // The start is dated back by the position, so a 10 s clip played from 2 s ends 8 s from now.
  _startedAt = Time::Now(Clock::Real) - position;
  _endsAt = loop ? std::numeric_limits<double>::infinity() : _startedAt + clip.Length();
  auto& mixer = Service<AudioMixer>();
  if (mixer._output) _voice = mixer._output->Play(clip, volume, loop, position);
  mixer.onPlay(clip);
}

void AudioSource::PlayOneShot(AudioClip sound, float soundVolume) {
  if (!sound) return;
  // At most three copies of a clip sound together, so a burst cannot pile up into a roar.
  double& allowedFrom = Service<ClipLibrary>().nextOneShot[sound.Name()];
  if (Time::Now(Clock::Real) < allowedFrom) return;
  // The limit belongs to the clip and is shared by the sources: a 0.9 s sound may start again
  // after 0.3 s, whichever source asks.
  allowedFrom = Time::Now(Clock::Real) + sound.Length() / 3;
  // A short sound must not bring forward the end of a longer one that is still running.
  _oneShotsEndAt = std::max(_oneShotsEndAt, Time::Now(Clock::Real) + sound.Length());
  auto& mixer = Service<AudioMixer>();
  if (mixer._output) mixer._output->Play(sound, soundVolume, false, 0);
  mixer.onPlay(sound);
}

void AudioSource::Stop() {
  _endsAt = 0;
  // One-shots leave no id in _voice, so they play on to their end, and IsPlaying stays true until
  // then.
  if (const auto& output = Service<AudioMixer>()._output) output->Stop(std::exchange(_voice, 0));
}

bool AudioSource::IsPlaying() const {
  return Time::Now(Clock::Real) < std::max(_endsAt, _oneShotsEndAt);
}

float AudioSource::PlayPosition() const {
  const double now = Time::Now(Clock::Real);
  // While the clip is not playing, this is the position set for the next play, or 0. The length
  // test also keeps a zero out of fmod.
  if (now >= _endsAt || clip.Length() <= 0) return _nextPosition;
  return std::fmod(static_cast<float>(now - _startedAt), clip.Length());
}

}  // namespace engine
