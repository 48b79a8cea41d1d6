// The fixture for tests of the play screen.
#pragma once

#include <filesystem>

#include "board/board.h"
#include "board/fire_point_controller.h"
#include "board/level_data.h"
#include "core/game_controller.h"
#include "engine/ui/controls.h"
#include "play/play_ui.h"
#include "support/ads.h"
#include "support/game_test.h"

namespace quindle {

class PlayTest : public GameTest {
 protected:
  static PlayUI& Ui() { return *PlayUI::Instance; }
  static GenFollowData& Board() { return *GenFollowData::Instance; }
  static FirePointController& Cannon() { return *FirePointController::Instance; }
  static StatePlayPanel State() { return Ui().currentState(); }
  static bool CanAim() { return Ui()._plane->ActiveSelf(); }
  static bool IsEnabled(std::string_view button) {
    return Handle<Object>(Driver::Find(button))->Require<Button>().interactable;
  }
  static int BrickCount() { return static_cast<int>(Board().AllBricks().size()); }

  static PlayerData Player(int levelsWon, int rubies) {
    PlayerData record = WithLevelsWon(levelsWon);
    record.Gem = rubies;
    return record;
  }

  // Takes back the rubies that the record's stars earn at start-up.
  void StartOnline(const PlayerData& record) {
    StartAtMenu(record);
    Wait(0.3);
    Hub().ChangeDataItem(TypeReward::Gem, record.Gem - Hub().Gem());
  }
  // Starts the game and opens the preview of the level with that index, by default the newest.
  void OpenLevel(const PlayerData& record, std::optional<int> level = {}) {
    StartOnline(record);
    ASSERT_TRUE(Hub().PlayGame(level.value_or(record.GetLevel())));
    Wait(0.1);
  }
  void Begin() {
    Tap("PlayPreview");
    Wait(0.5);
  }
  void StartMode(Mode mode, const PlayerData& record = {}) {
    StartOnline(record);
    Hub().PlayGame(mode);
    Wait(1.5);
  }

  // Replaces the board by one column of bricks against the left wall, where no shot goes.
  void BuildTower(int height, int code = BrickCode::kSquare) {
    LevelData level;
    level.StartBall = 3;
    level.rowIndex.assign(height, Row{std::vector(LevelData::kColumns, 0)});
    for (Row& row : level.rowIndex) row.Column[0] = code;
    level.rowValue.assign(height, Row{std::vector(LevelData::kColumns, 500)});
    Board().LoadLevelData(level);
    Wait(0.6);
  }

  // Through the middle of the field.
  void Shoot() {
    ASSERT_TRUE(game->WaitUntil(CanAim));
    game->Press({272, 420});
    game->Frame();
    game->Release();
    Wait(0.1);
  }
  // A shot that is called back at once, so that the board steps.
  void PassTurn() {
    Shoot();
    Tap(Hub().currentMode == Mode::Gravity ? "BackAllBall" : "FunctionBackAllBall");
    Wait(1.9);
  }
  void Lose() {
    for (int turn = 0; turn < 30 && State() == StatePlayPanel::Play; ++turn) PassTurn();
    ASSERT_EQ(State(), StatePlayPanel::Lose);
  }
  // Breaks every brick as it comes in.
  void Win() {
    const auto breakAll = [] {
      for (BaseBrick* brick : Board().AllBricks()) brick->TakeHit(kLethalHit, false, true);
      return State() == StatePlayPanel::Win;
    };
    ASSERT_TRUE(game->WaitUntil(breakAll, 60));
  }
  // Ends the game as a phone ends a suspended one: what the last frame committed is all that is
  // left. Then starts it again on the same folder.
  void Kill() {
    const std::filesystem::path data = options.dataFolder, left = folder.Path() / "left";
    std::filesystem::copy(data, left, std::filesystem::copy_options::recursive);
    Quit();
    std::filesystem::remove_all(data);
    std::filesystem::rename(left, data);
    Start();
  }
  void ClosePopups() {
    for (int presses = 0; presses < 5 && AnyWithTag(kPopupTag); ++presses) {
      game->Back();
      Wait(0.4);
    }
  }
};

}  // namespace quindle
