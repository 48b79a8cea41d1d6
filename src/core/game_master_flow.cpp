#include "core/game_master.h"

namespace quindle {

bool GameMaster::PlayGame(int) { return false; }

void GameMaster::PlayGame(Mode) {}

void GameMaster::PlayNextLevel() {}

void GameMaster::FinishLevel(int, int) {}

void GameMaster::EndPlay() {}

void GameMaster::UndoFunction() {}

bool GameMaster::UseItem(int, int, bool) { return false; }

}  // namespace quindle
