// A small additive synthesiser. Everything is built from sines and filtered noise, so nothing is
// harsh.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace synth {

inline constexpr int kSampleRate = 32000;

// 69 is the A at 440 Hz, and each step is a semitone.
double Pitch(double note);

struct Partial {
  // Times the note's frequency.
  double ratio = 1;
  double level = 1;
  // Times the instrument's decay rate: high partials die first.
  double decay = 1;
};

struct Instrument {
  std::vector<Partial> partials;
  // Seconds.
  double attack = 0.004;
  // Per second, as an exponent.
  double decay = 6;
  double release = 0.03;
};

// One channel. Times are in seconds.
class Track {
 public:
  // In a loop, what rings past the end comes back in at the start.
  explicit Track(double seconds, bool isLoop = false);

  // `glide` is how many semitones the note bends over its length.
  void Note(const Instrument& instrument, double at, double seconds, double note, double level,
            double glide = 0);
  // Noise under a low-pass filter that sweeps between two frequencies.
  void Noise(double at, double seconds, double level, double fromHertz, double toHertz,
             double attack = 0.005);
  void Echo(double delay, double level);
  // Scales the loudest sample to `peak`, and writes 16-bit PCM.
  void Save(const std::filesystem::path& file, double peak) const;

 private:
  void Add(std::size_t index, double value);

  std::vector<double> _samples;
  bool _isLoop;
  std::uint64_t _noiseSeed = 1;
};

}  // namespace synth
