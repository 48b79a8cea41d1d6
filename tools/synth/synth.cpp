/*
 * Notes and noise bursts are computed sample by sample and summed through Add into one buffer,
 * which Save scales and writes as a mono WAV file. Echo works on what the buffer holds when it is
 * called, so sounds added later stay dry. Levels matter only relative to each other, because Save
 * divides by the loudest sample.
 */
#include "synth/synth.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <stdexcept>

#include "engine/random.h"

namespace synth {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kHighestPartial = 9000;

std::size_t Samples(double seconds) { return static_cast<std::size_t>(seconds * kSampleRate); }

// Rises from 0 to 1 without a corner, which would click.
double Ramp(double t) { return t >= 1 ? 1 : (1 - std::cos(t * kTurn / 2)) / 2; }

}  // namespace

double Pitch(double note) { return 440 * std::exp2((note - 69) / 12); }

Track::Track(double seconds, bool isLoop) : _samples(Samples(seconds)), _isLoop(isLoop) {}

// Without a loop, samples past the end are dropped, so callers need not clip their sounds.
void Track::Add(std::size_t index, double value) {
  if (_isLoop || index < _samples.size()) _samples[index % _samples.size()] += value;
}

void Track::Note(const Instrument& instrument, double at, double seconds, double note, double level,
                 double glide) {
  for (const Partial& partial : instrument.partials) {
    // At note 69, a ratio of 20 gives 8800 Hz and is kept, while 21 gives 9240 Hz and is skipped.
    if (Pitch(note) * partial.ratio > kHighestPartial) continue;
    double phase = 0;
    for (std::size_t i = 0; i < Samples(seconds); ++i) {
      const double t = static_cast<double>(i) / kSampleRate;
      const double envelope = Ramp(t / instrument.attack) *
                              Ramp((seconds - t) / instrument.release) *
                              std::exp(-t * instrument.decay * partial.decay);
      Add(Samples(at) + i, std::sin(phase) * envelope * partial.level * level);
      // Phase is accumulated so that a glide changes the pitch without a jump in the wave.
      phase += kTurn * Pitch(note + glide * t / seconds) * partial.ratio / kSampleRate;
    }
  }
}

void Track::Noise(double at, double seconds, double level, double fromHertz, double toHertz,
                  double attack) {
  engine::RandomStream random(_noiseSeed++);
  double once = 0, twice = 0;
  for (std::size_t i = 0; i < Samples(seconds); ++i) {
    const double t = static_cast<double>(i) / kSampleRate, left = 1 - t / seconds;
    // The cutoff moves by equal ratios: from 200 to 3200 Hz, it is 800 Hz halfway through.
    const double pull =
        1 - std::exp(-kTurn * toHertz * std::pow(fromHertz / toHertz, left) / kSampleRate);
    once += (random.Float(-1, 1) - once) * pull;
    twice += (once - twice) * pull;
    // A lower filter lets less through, and the root evens that out.
    Add(Samples(at) + i, twice / std::sqrt(pull) * Ramp(t / attack) * left * left * level);
  }
}

void Track::Echo(double delay, double level) {
  // Reading from a copy keeps the repeats from being echoed again. A level of 0.5 gives repeats at
  // 0.5, 0.25 and 0.125.
  const std::vector<double> dry = _samples;
  for (int repeat = 1; repeat <= 3; ++repeat) {
    const double strength = std::pow(level, repeat);
    for (std::size_t i = 0; i < dry.size(); ++i)
      Add(i + Samples(delay * repeat), dry[i] * strength);
  }
}

void Track::Save(const std::filesystem::path& file, double peak) const {
  // The projection only guides the comparison; max returns the signed sample, hence the outer abs.
  const double loudest =
      std::abs(std::ranges::max(_samples, {}, [](double s) { return std::abs(s); }));
  std::ofstream out(file, std::ios::binary);
  const auto put = [&](long value, int bytes) {
    // WAV stores numbers with the lowest byte first.
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>(value >> (8 * i)));
  };
  const auto size = static_cast<long>(_samples.size()) * 2;
  out << "RIFF";
  put(36 + size, 4);
  out << "WAVEfmt ";
  put(16, 4);
  put(1, 2);  // PCM
  put(1, 2);  // channels
  put(kSampleRate, 4);
  put(2L * kSampleRate, 4);
  put(2, 2);  // bytes a sample
  put(16, 2);
  out << "data";
  put(size, 4);
  for (std::size_t i = 0; i < _samples.size(); ++i) {
    // The last 480 samples fade to zero so a cut-off sound doesn't click. A loop skips this, as a
    // fade would leave a dip at the seam.
    const double tail =
        _isLoop ? 1 : Ramp(static_cast<double>(_samples.size() - 1 - i) / (0.015 * kSampleRate));
    put(std::lround(_samples[i] / loudest * peak * tail * 32767), 2);
  }
  if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace synth
