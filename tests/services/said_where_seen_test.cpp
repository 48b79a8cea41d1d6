// Damage, a store that cannot be written and a start that cannot go on are said where the player
// looks, not only on a terminal. Each case of the table starts from a fresh data folder.
#include <cstdlib>
#include <fstream>

#include "platform/desktop/sqlite.h"
#include "platform/desktop/window.h"
#include "support/case_table.h"
#include "support/game_test.h"

namespace quindle {
namespace {

namespace fs = std::filesystem;

constexpr const char* kMessage = "MessagePopup/Window/Sheet/Message";
constexpr const char* kCannotSave =
    "Your progress cannot be saved, perhaps because the disk is full. The game keeps trying: make "
    "some room before you quit.";

class SaidTest : public GameTest, public testing::WithParamInterface<StepCase<SaidTest>> {
 public:
  void DamagedStoreFile();
  void ProgressThatCannotBeSaved();
  void QuitWithProgressUnsaved();

 protected:
  fs::path StoreFile() const { return options.dataFolder / "store.db"; }
  // As a full disk does, from another connection, so that the game's own store is left as it is.
  void FailWrites(bool isFailing) const {
    platform::Database other(StoreFile(), "");
    other.Run(isFailing ? "CREATE TRIGGER full BEFORE INSERT ON entries BEGIN SELECT "
                          "RAISE(ABORT, 'database or disk is full'); END"
                        : "DROP TRIGGER full");
  }
  void ClaimCheckIn() {
    Tap("Claim");
    Wait(1);
  }
};

void SaidTest::DamagedStoreFile() {
  StartAtMenu(WithLevelsWon(60));
  Quit();
  std::fstream file(StoreFile(), std::ios::in | std::ios::out | std::ios::binary);
  file.seekp(100);
  file << std::string(3900, 'x');
  file.close();

  Start();
  Wait(1);
  EXPECT_EQ(Hub().LevelCanPlay(), 0);
  EXPECT_TRUE(fs::exists(StoreFile().string() + ".damaged-1"));
  EXPECT_EQ(TextOf(kMessage),
            "Your saved progress could not be read. It is kept in the game's folder as "
            "store.db.damaged-1, and a new game starts.");
  Tap("CloseMessage");
  // Once in the run, though a cloud download reloads the scene.
  World::Current().ReloadScene();
  Wait(1);
  EXPECT_FALSE(IsShown("MessagePopup"));
  Start();
  Wait(1);
  EXPECT_FALSE(IsShown("MessagePopup"));
}

void SaidTest::ProgressThatCannotBeSaved() {
  Start();
  Wait(0.5);
  FailWrites(true);
  ClaimCheckIn();
  EXPECT_EQ(Hub().Gem(), 200);
  EXPECT_EQ(TextOf(kMessage), kCannotSave);
  Tap("CloseMessage");
  Hub().ChangeDataItem(TypeReward::Gem, 1);
  Wait(1);
  EXPECT_FALSE(IsShown("MessagePopup")) << "said again while saving still fails";

  FailWrites(false);
  Wait(0.1);
  EXPECT_EQ(Saved().Gem, 201);
  FailWrites(true);
  Hub().ChangeDataItem(TypeReward::Gem, 5);
  Wait(1);
  EXPECT_EQ(TextOf(kMessage), kCannotSave) << "not said again once a save had succeeded";
  FailWrites(false);
}

void SaidTest::QuitWithProgressUnsaved() {
  Start();
  Wait(0.5);
  FailWrites(true);
  ClaimCheckIn();
  try {
    game->Quit();
    ADD_FAILURE() << "a quit that lost progress passed for a success";
  } catch (const std::runtime_error& error) {
    EXPECT_EQ(std::string(error.what()),
              "progress could not be saved (database or disk is full), so the next start goes on "
              "from the last save");
  }
  Quit();
  FailWrites(false);
  Start();
  EXPECT_EQ(Hub().Gem(), 0);

  // The last try, with room again and no frame in between, keeps the claim.
  FailWrites(true);
  ClaimCheckIn();
  FailWrites(false);
  game->Quit();
  Quit();
  Start();
  EXPECT_EQ(Hub().Gem(), 200);
}

TEST_P(SaidTest, WhereThePlayerLooks) { RunStep(*this); }

constexpr StepCase<SaidTest> kCases[] = {
    {"DamagedStoreFile", &SaidTest::DamagedStoreFile},
    {"ProgressThatCannotBeSaved", &SaidTest::ProgressThatCannotBeSaved},
    {"QuitWithProgressUnsaved", &SaidTest::QuitWithProgressUnsaved},
};
INSTANTIATE_TEST_SUITE_P(Said, SaidTest, testing::ValuesIn(kCases), CaseName());

// The one line that a start that cannot go on writes to the terminal also goes to the screen.
TEST(Refusal, IsShownAsTheTerminalSaysIt) {
  std::vector<std::string> shown;
  const auto show = [&](const std::string& text) { shown.push_back(text); };
  EXPECT_EQ(RunProgram(
                "quindle", [] {}, show),
            0);
  EXPECT_EQ(
      RunProgram(
          "quindle",
          [] { throw std::runtime_error("another copy of the game is using the data folder d"); },
          show),
      1);
  EXPECT_EQ(shown, std::vector<std::string>{"Another copy of the game is using the data folder d"});
}

TEST(Refusal, IsShownInABoxOnlyWithADisplay) {
  const struct {
    const char *display, *wayland, *driver;
    bool isShown;
  } cases[] = {
      {nullptr, nullptr, nullptr, false},    {":0", nullptr, nullptr, true},
      {nullptr, "wayland-0", nullptr, true}, {"", "", nullptr, false},
      {":0", nullptr, "x11", true},          {":0", nullptr, "offscreen", false},
      {":0", "wayland-0", "dummy", false},
  };
  const auto put = [](const char* variable, const char* value) {
    value ? setenv(variable, value, 1) : unsetenv(variable);
  };
  for (const auto& [display, wayland, driver, isShown] : cases) {
    put("DISPLAY", display);
    put("WAYLAND_DISPLAY", wayland);
    put("SDL_VIDEODRIVER", driver);
    EXPECT_EQ(platform::HasDisplayForMessages(), isShown)
        << (display ? display : "-") << " " << (wayland ? wayland : "-") << " "
        << (driver ? driver : "-");
  }
}

TEST(WindowPlace, ALargerWindowIsFittedIntoTheDisplayKeepingItsShape) {
  const auto place = [](glm::ivec2 size, engine::Viewport usable) {
    const engine::Viewport v = platform::PlaceWindow(size, usable);
    return std::array{v.x, v.y, v.width, v.height};
  };
  // A panel of 28 pixels at the top of a display 1,024 pixels high.
  const engine::Viewport usable{0, 28, 1280, 996};
  EXPECT_EQ(place({540, 1200}, usable), (std::array{416, 28, 448, 996}));
  EXPECT_EQ(place({540, 960}, usable), (std::array{370, 46, 540, 960}));
  EXPECT_EQ(place({3000, 600}, usable), (std::array{0, 398, 1280, 256}));
  EXPECT_EQ(place({540, 1200}, {1280, 0, 1280, 1024}), (std::array{1689, 0, 461, 1024}));
}

}  // namespace
}  // namespace quindle
