// The busiest turns must not overdrive the sound output.
#include <cmath>
#include <fstream>
#include <set>

#include "board/board_test.h"
#include "core/sound_controller.h"
#include "engine/assets.h"

namespace quindle {
namespace {

constexpr double kSampleRate = 32000;

// Each sample's distance from silence, at the table's volume. 1 is full scale.
std::vector<float> LevelsOf(const SoundData& sound) {
  std::ifstream file(AssetPath("sounds/" + std::string(sound._clip.Name()) + ".wav"),
                     std::ios::binary);
  file.seekg(44);
  std::vector<float> levels;
  for (std::int16_t sample = 0; file.read(reinterpret_cast<char*>(&sample), sizeof sample);)
    levels.push_back(static_cast<float>(std::abs(sample)) / 32768 * sound._volume);
  EXPECT_NEAR(static_cast<double>(levels.size()) / kSampleRate, sound._clip.Length(), 1e-3);
  // The game plays the light hit from the end of its silent lead-in.
  levels.erase(levels.begin(), std::ranges::find_if(levels, [](float level) { return level > 0; }));
  return levels;
}

class Loudness : public BoardTest {
 protected:
  void Listen() {
    for (const DataMain& sound : SoundController::Instance->_allSound)
      levels[sound._data._clip.Name()] = LevelsOf(sound._data);
    Service<AudioMixer>().onPlay.Add(&Hub(), [this, from = Time::Now(Clock::Real)](AudioClip clip) {
      heard.emplace(clip.Name());
      auto at = static_cast<std::size_t>((Time::Now(Clock::Real) - from) * kSampleRate);
      mix.resize(std::max(mix.size(), at + levels[clip.Name()].size()));
      for (const float level : levels[clip.Name()]) mix[at++] += level;
    });
  }

  // The worst case: no two waves cancel, no sound is cut short, and the music is at its loudest.
  float Peak() { return std::ranges::max(mix) + std::ranges::max(levels["music"]); }

  std::map<std::string_view, std::vector<float>> levels;
  std::set<std::string> heard;
  std::vector<float> mix;
};

TEST_F(Loudness, TwoHundredBallsAmongAreaBricksDoNotClip) {
  // Squares and extra balls among every kind of ray and bomb.
  constexpr int kCodes[] = {1, 7, 29, 21, 1, 8, 80, 9, 1, 10, 81, 30, 1, 31, 82, 23, 77};
  std::vector<Placed> bricks;
  for (int cell = 0; cell < 110; ++cell)
    bricks.push_back({1 + cell / 11, cell % 11, kCodes[cell % std::ssize(kCodes)], 6 + cell / 2});

  for (const float slide : {0.1f, 0.4f, 0.7f}) {
    StartAtMenu();
    Play(bricks, 200);
    mix.clear();
    levels.clear();
    Listen();
    Shoot(slide);
    WaitForTurnEnd();
    Wait(2);
    EXPECT_LT(Peak(), 1) << slide;
  }
  for (const char* clip : {"bounce", "light_hit", "heavy_hit", "ball_gained"})
    EXPECT_TRUE(heard.contains(clip)) << clip;
}

}  // namespace
}  // namespace quindle
