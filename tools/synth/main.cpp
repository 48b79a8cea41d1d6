// Writes every sound of the game into a folder. All of them are in C major, like the music, so they
// sit well on it and on each other.
#include <array>
#include <cstdio>
#include <initializer_list>

#include "synth/synth.h"

namespace synth {
namespace {

const Instrument kMarimba{{{1, 1, 1}, {4, 0.22, 3.5}, {9.9, 0.04, 7}}, 0.003, 9};
const Instrument kBell{
    {{1, 1, 1}, {2, 0.3, 1.6}, {3, 0.12, 2.4}, {4.2, 0.05, 4}}, 0.004, 4.5, 0.08};
const Instrument kBubble{{{1, 1, 1}, {2, 0.1, 2}}, 0.004, 26, 0.015};
const Instrument kThump{{{1, 1, 1}, {2, 0.35, 1.5}, {3, 0.12, 2}}, 0.004, 9, 0.05};
const Instrument kReed{{{1, 1, 1}, {2, 0.18, 1}, {3, 0.28, 1.4}, {5, 0.06, 2}}, 0.02, 2.5, 0.07};
const Instrument kBass{{{1, 1, 1}, {2, 0.3, 1.5}, {3, 0.08, 2}}, 0.012, 2.2, 0.1};
const Instrument kPad{{{1, 1, 1}, {1.004, 0.7, 1}, {2, 0.18, 1}, {2.995, 0.06, 1}}, 0.7, 0.15, 0.9};

// Notes one after another, each left to ring.
void Run(Track& track, const Instrument& instrument, double at, double step,
         std::initializer_list<double> notes, double ring) {
  // The start moves on by step whatever the ring, so notes overlap when ring is the longer.
  // BallGained starts its two at 0 and 0.06 s, and the second ends at 0.34 s, within the track's
  // 0.36.
  for (const double note : notes) {
    track.Note(instrument, at, ring, note, 1);
    at += step;
  }
}

// Short, so that a stream of balls patters at a steady rate instead of buzzing.
Track Bounce() {
  Track track(0.075);
  track.Note(kMarimba, 0, 0.075, 76, 1);
  track.Note(kBubble, 0, 0.05, 64, 0.5, -3);
  return track;
}

Track BallGained() {
  Track track(0.36);
  Run(track, kBell, 0, 0.06, {84, 91}, 0.28);
  return track;
}

Track HeavyHit() {
  Track track(0.42);
  track.Note(kThump, 0, 0.38, 52, 1, -17);
  track.Noise(0, 0.38, 1.1, 2600, 160);
  return track;
}

// The game starts this one 0.1 s in.
Track LightHit() {
  // Both parts wait until 0.1 s, as anything earlier would be skipped. That leaves 0.16 s to be
  // heard.
  Track track(0.26);
  track.Note(kBubble, 0.1, 0.15, 88, 1, -17);
  track.Noise(0.1, 0.08, 0.25, 3200, 900);
  return track;
}

Track Item() {
  Track track(0.7);
  track.Noise(0, 0.3, 0.7, 400, 3600, 0.12);
  Run(track, kBell, 0.1, 0.05, {79, 84, 88}, 0.45);
  return track;
}

Track Danger() {
  Track track(0.62);
  // The same falling pair twice. The first pair ends at 0.11 + 0.16 = 0.27 s, just before the
  // second begins.
  for (const double at : {0.0, 0.28}) Run(track, kReed, at, 0.11, {69, 65}, 0.16);
  return track;
}

Track Quake() {
  Track track(0.95);
  track.Noise(0, 0.9, 1.5, 520, 90, 0.03);
  // Each blow is lower and weaker than the one before: the first has note 45 at 1, the last, at
  // 0.44 s, note 41.48 at 0.56. A start of 1 s or later would bring the strength to zero or below.
  for (const double at : {0.0, 0.13, 0.3, 0.44})
    track.Note(kThump, at, 0.35, 45 - at * 8, 1 - at, -7);
  return track;
}

Track AddBalls() {
  Track track(0.55);
  for (double at = 0; const double note : {67, 72, 74, 76, 79, 84, 88}) {
    track.Note(kBubble, at, 0.12, note - 3, 1, 7);
    at += 0.06;
  }
  return track;
}

Track GameOver() {
  Track track(1.5);
  Run(track, kReed, 0, 0.2, {67, 64, 62}, 0.24);
  // Falls where the run's next step would, at 3 x 0.2 s, but is held longer, with the bass an
  // octave (12 semitones) below.
  track.Note(kReed, 0.6, 0.8, 57, 1.1, -0.4);
  track.Note(kBass, 0.6, 0.8, 45, 0.7);
  return track;
}

Track Start() {
  Track track(0.75);
  Run(track, kMarimba, 0, 0.075, {67, 72, 79}, 0.4);
  track.Echo(0.15, 0.22);
  return track;
}

Track Finish() {
  Track track(1.9);
  Run(track, kMarimba, 0, 0.1, {72, 76, 79, 84}, 0.4);
  // Steps of 0.015 s are so short that the four bells sound almost as one chord, over a bass note
  // that starts with them.
  Run(track, kBell, 0.45, 0.015, {76, 79, 84, 88}, 1.1);
  track.Note(kBass, 0.45, 1, 48, 1);
  track.Echo(0.16, 0.25);
  return track;
}

Track Click() {
  Track track(0.09);
  track.Note(kBubble, 0, 0.085, 69, 1, 9);
  return track;
}

// Thirty-two unhurried bars: a tune, the chords alone, an answer, and the tune again.
Track Music() {
  // At 92 beats a minute an eighth lasts about 0.326 s and a bar about 2.61 s, so the 32 bars take
  // some 83.5 s.
  constexpr double kEighth = 60.0 / 92 / 2, kBar = 8 * kEighth;
  using Chord = std::array<int, 4>;
  // The first number is the bass note, the other three are the upper voices. Those stay between 55
  // and 65 in every chord, so they move little while the bass leaps.
  constexpr Chord C{48, 55, 59, 64}, Am{45, 55, 60, 64}, F{41, 57, 60, 64}, G{43, 55, 59, 62},
      Em{40, 55, 59, 62}, Dm{50, 57, 60, 65};
  using Chords = std::array<Chord, 8>;
  constexpr Chords kVerse{C, Am, F, G, C, Em, F, G}, kBridge{F, G, Em, Am, Dm, G, C, G};
  // One number an eighth; 0 is a rest.
  using Tune = std::array<int, 64>;
  // clang-format off
  constexpr Tune kTune{
      76, 0, 79, 0, 0, 76, 74, 0,   72, 0, 0, 76, 0, 0, 0, 0,   69, 0, 72, 0, 0, 76, 77, 0,   74, 0, 0, 0, 0, 0, 0, 0,
      76, 0, 79, 0, 0, 81, 79, 0,   83, 0, 0, 79, 0, 0, 76, 0,  77, 0, 76, 0, 72, 0, 69, 0,   74, 0, 0, 0, 0, 0, 0, 0};
  constexpr Tune kAnswer{
      81, 0, 0, 79, 0, 0, 77, 0,    79, 0, 0, 74, 0, 0, 0, 0,   79, 0, 0, 76, 0, 0, 74, 0,    76, 0, 0, 72, 0, 0, 0, 0,
      74, 0, 77, 0, 81, 0, 0, 0,    79, 0, 74, 0, 71, 0, 74, 0, 72, 0, 0, 0, 0, 0, 0, 0,      0, 0, 0, 0, 67, 0, 71, 0};
  // clang-format on
  const std::pair<Chords, Tune> sections[] = {
      {kVerse, kTune}, {kVerse, {}}, {kBridge, kAnswer}, {kVerse, kTune}};

  // Four sections of 64 eighths make 256, or 32 bars. Another section, or a longer one, needs a
  // longer track.
  Track track(32 * kBar, true);
  double at = 0;
  for (const auto& [chords, tune] : sections) {
    // at runs on across the sections, while i starts again in each. A tune's 64 eighths match 8
    // chords of 8: i = 13 is the sixth eighth of the second chord.
    for (std::size_t i = 0; i < tune.size(); ++i, at += kEighth) {
      const Chord& chord = chords[i / 8];
      const std::size_t eighth = i % 8;
      if (eighth == 0) {
        // Each chord is held 0.7 s into the next, so that there is no gap at the bar line.
        for (std::size_t voice = 1; voice < 4; ++voice)
          track.Note(kPad, at, kBar + 0.7, chord[voice], 0.085);
      }
      // The second bass note starts on eighth 5 and lasts three, which takes it exactly to the end
      // of the bar.
      if (eighth == 0 || eighth == 5)
        track.Note(kBass, at, 3 * kEighth, chord[0], eighth == 0 ? 0.5 : 0.3);
      // Skips the first and fifth eighths and takes voices 2, 3, 1 and then 1, 2, 3, an octave up.
      // Over C that is 71, 76, 67, 67, 71, 76. The index stays within 1 to 3, so the bass note is
      // never used.
      if (eighth % 4 != 0)
        track.Note(kMarimba, at, 0.5, chord[1 + (eighth + eighth / 4) % 3] + 12, 0.13);
      // On eighths 2 and 6, the second and fourth beats of the bar.
      if (eighth % 4 == 2) track.Noise(at, 0.06, 0.035, 5200, 3800, 0.012);
      // The section with an empty tune holds only zeros, so its chords are heard alone.
      if (tune[i] != 0) track.Note(kBell, at, 1.2, tune[i], 0.3);
    }
  }
  // Given in eighths so that it follows the tempo, here about 0.49 s.
  track.Echo(1.5 * kEighth, 0.24);
  return track;
}

}  // namespace
}  // namespace synth

int main(int count, char** arguments) {
  using namespace synth;
  if (count != 2) {
    std::fputs("usage: quindle-synth FOLDER\n", stderr);
    return 1;
  }
  // The name becomes the file's name, and a sound that is not listed here is not written.
  const std::pair<const char*, Track (*)()> sounds[] = {
      {"music", Music},        {"bounce", Bounce},      {"ball_gained", BallGained},
      {"heavy_hit", HeavyHit}, {"light_hit", LightHit}, {"item", Item},
      {"danger", Danger},      {"quake", Quake},        {"add_balls", AddBalls},
      {"game_over", GameOver}, {"start", Start},        {"finish", Finish},
      {"click", Click}};
  try {
    const std::filesystem::path folder = arguments[1];
    std::filesystem::create_directories(folder);
    // Each track is made just before it is saved, so a failure leaves the files before it in the
    // folder.
    for (const auto& [name, make] : sounds) make().Save(folder / (std::string(name) + ".wav"), 0.8);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "quindle-synth: %s\n", error.what());
    return 1;
  }
}
