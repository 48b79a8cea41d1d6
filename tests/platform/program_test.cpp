// Runs the two programs as a user would.
#include <sys/wait.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/render/bitmap.h"
#include "platform/desktop/data_folder.h"
#include "support/game_test.h"

namespace quindle {
namespace {

namespace fs = std::filesystem;

// Runs the built programs through the shell and collects the exit code and both output streams
// from files in the test's folder, so a test can compare whole lines.
class ProgramTest : public GameTest {
 protected:
  struct Result {
    int status;
    std::vector<std::string> out, errors;
  };

  // Runs a command in this test's folder, with the programs on the path and no display.
  Result Run(const std::string& command, const std::string& input = "") const {
    folder.Write("in", input);
    // The cd makes relative names in a command, such as store.json, and the files in, out and
    // errors resolve inside the test's folder. The programs' folder goes first on the path so that
    // a bare name finds this build, and the XDG folders are redirected away from the user's own.
    // The redirections bind to the last command, the program itself.
    const std::string line = "cd '" + folder.Path().string() + "' && export PATH='" + bin.string() +
                             "':$PATH XDG_CONFIG_HOME=config XDG_DATA_HOME=home && " +
                             "unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER XDG_RUNTIME_DIR && " +
                             command + " <in >out 2>errors";
    const int status = std::system(line.c_str());
    // system returns a wait status, from which the exit code has to be extracted.
    return {WEXITSTATUS(status), Lines("out"), Lines("errors")};
  }
  std::vector<std::string> Lines(const char* name) const {
    std::vector<std::string> lines;
    // A missing or empty file gives no lines, and a final newline adds none.
    std::ifstream file(folder.Path() / name);
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
  }

  // The link leads to the running test binary; the programs are expected in the same folder.
  fs::path bin = fs::read_symlink("/proc/self/exe").parent_path();
};

TEST_F(ProgramTest, BadInputIsOneLineAndAFailure) {
  // The running game holds the data folder, which is what the "another copy" case below runs into.
  Start();
  // The text breaks off inside a string, so the parser stops right at the value; the error may
  // name the file but must not quote that value.
  folder.Write("broken.json", R"({"salt": "hunter2)");
  folder.Write("wrong.json", R"({"test_mode": "yes"})");
  fs::create_directories(folder.Path() / "bare/bin");
  // The driver is copied alone, without its assets, for the last case.
  fs::copy(bin / "quindle-drive", folder.Path() / "bare/bin");
  // Each command comes with words that its error line has to contain. Nothing can be created under
  // /proc, even by root, so that case does not depend on who runs the test.
  const std::pair<const char*, const char*> cases[] = {
      {"quindle", "no display"},
      {"quindle --fast", "--fast"},
      {"quindle --size 5", "--size"},
      {"quindle --settings broken.json", "broken.json"},
      {"quindle --settings absent.json", "absent.json"},
      {"quindle --data /proc/quindle", "cannot write to the data folder"},
      {"quindle --data data", "another copy"},
      {"quindle-drive --settings wrong.json", "test_mode"},
      {"quindle-drive --now noon", "--now"},
      {"quindle-drive --store wrong.json.missing", "--store"},
      {"quindle-drive --store bare", "--store"},
      {"bare/bin/quindle-drive", "missing asset"},
  };
  for (const auto& [command, words] : cases) {
    const Result result = Run(command);
    EXPECT_EQ(result.status, 1) << command;
    // Must stop the test here, since the next lines read errors[0].
    ASSERT_EQ(result.errors.size(), 1u) << command;
    EXPECT_NE(result.errors[0].find(words), std::string::npos) << result.errors[0];
    EXPECT_EQ(result.errors[0].find("hunter2"), std::string::npos);
  }
  EXPECT_TRUE(Run("quindle --version").out.at(0).starts_with("Quindle "));
  EXPECT_EQ(Run("quindle --help").status, 0);
}

// The driver reads commands from its input and answers in the same order, so answer i belongs to
// command i. A command that fails answers with ok set to false and does not end the run: the exit
// code is still 0.
TEST_F(ProgramTest, TheDriverAnswersEveryCommandWithOneLine) {
  folder.Write("store.json", R"({"View3D": 1, "name": "Ada"})");
  // The order matters: store and the two trees are read back below by their index, and the clock
  // is moved back a day, 86400 seconds, between suspend and resume.
  const std::pair<const char*, bool> commands[] = {{"store", true},
                                                   {"tree", true},
                                                   {"tree  all ", true},
                                                   {"shot a.png", true},
                                                   {"wait 0.5", true},
                                                   {"press 1 1", true},
                                                   {"move 2 2", true},
                                                   {"release", true},
                                                   {"type a b", true},
                                                   {"back", true},
                                                   {"blur", true},
                                                   {"suspend", true},
                                                   {"clock -86400", true},
                                                   {"resume", true},
                                                   {"wait soon", false},
                                                   {"press 1", false},
                                                   {"tap Nothing", false},
                                                   {"dance", false},
                                                   {"shot /proc/a.png", false}};
  std::string input;
  for (const auto& [command, isOk] : commands) input += std::string(command) + "\n";
  const Result result = Run("quindle-drive --data d --store store.json --size 270x600", input);

  EXPECT_EQ(result.status, 0);
  ASSERT_EQ(result.out.size(), std::size(commands));
  const auto answer = [&](std::size_t index) { return nlohmann::json::parse(result.out[index]); };
  for (std::size_t i = 0; i < result.out.size(); ++i) {
    EXPECT_EQ(answer(i)["ok"], commands[i].second) << commands[i].first;
  }
  EXPECT_EQ(answer(0)["store"]["name"], "Ada");
  // Searched in the raw line because parsing into nlohmann::json sorts the keys and would lose the
  // order in which they were written.
  EXPECT_NE(result.out[1].find(R"({"path":"Canvas","components":["Canvas")"), std::string::npos);
  EXPECT_EQ(answer(1)["objects"].front()["path"], "BackdropCanvas");
  EXPECT_TRUE(answer(1)["objects"].back()["path"].get<std::string>().starts_with("Canvas/"));
  EXPECT_NE(result.out[1].find(R"("rect":[0.0,0.0,270.0,600.0])"), std::string::npos);
  // The tree with "all" has to list more objects than the plain one.
  EXPECT_GT(answer(2)["objects"].size(), answer(1)["objects"].size());

  const auto shot = Bitmap::Load(folder.Path() / "a.png");
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->height, 600);
  // More than 500 different pixel values rule out a blank or nearly plain picture.
  EXPECT_GT(std::set(shot->pixels.begin(), shot->pixels.end()).size(), 500u);
  // A second run over the same data folder, this time without a store file, finds the player's
  // record that the first run kept.
  EXPECT_NE(Run("quindle-drive --data d", "store\n").out.at(0).find("\"Player\""),
            std::string::npos);
}

}  // namespace
}  // namespace quindle
