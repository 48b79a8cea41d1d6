/*
 * Runs a game from start to end. The PlayGame overloads put up a board for a mode, FinishLevel
 * books the result in _data and saves it, and PlayNextLevel moves on or falls back to EndPlay,
 * which returns to the menu. currentMode steers nearly all of this, so it has to be set before
 * BestOfMode or FinishLevel is called. UseItem and UndoFunction act on the board while it is being
 * played.
 */
#include <algorithm>

#include "ads/event_controller.h"
#include "board/board.h"
#include "board/fire_point_controller.h"
#include "board/map_loaders.h"
#include "core/event_bus.h"
#include "core/game_master.h"
#include "core/sound_controller.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "menus/bar_get_score.h"
#include "menus/shop/skin_popups.h"
#include "menus/ui_manager.h"
#include "online/profile_data_config.h"
#include "play/gravity/fire_point_gravity_controller.h"
#include "play/play_ui.h"
#include "play/rescue/rescue_map_controller.h"

namespace quindle {
namespace {

GenFollowData& Board() { return *GenFollowData::Instance; }

void Send(const TrackingEvents::AnalyticEvent& event) {
  EventController::Instance->PushEvent(event);
}

// Never lowers an entry. Levels that were skipped get 0.
void RaiseStars(std::vector<int>& list, int level, int stars) {
  // The map modes pass their current level less one, so a level of 0 arrives as -1. Cast to size_t
  // it would ask for an enormous list.
  if (level < 0) return;
  const auto index = static_cast<std::size_t>(level);
  if (index >= list.size()) list.resize(index + 1);
  list[index] = std::max(list[index], stars);
}

// Answers whether it is a new best.
bool Raise(int& best, int value) { return std::exchange(best, std::max(best, value)) < value; }

void Submit(const char* type, int score) {
  ProfileDataConfig::Instance->PutScoreNow({.type = type, .score = score});
}

void RaiseAndSubmit(const char* type, int& best, int value) {
  if (Raise(best, value)) Submit(type, value);
}

// A mode that plays map files says why when the selected one cannot be played.
bool HasBoard(Mode mode) {
  // Modes without map files always pass. PlayGame asks this before it clears anything, so a
  // refusal leaves the running game as it was.
  if (mode == Mode::NewMaps) return GetMapData::Instance->CheckPlayable();
  return mode != Mode::Happy || GetMapDataXmas::Instance->CheckPlayable();
}

void BuildBoard(Mode mode) {
  switch (mode) {
    // Nothing to build here, because PlayGame(int) loads numbered levels itself through LoadLevel.
    case Mode::Normal: return;
    case Mode::Gravity: return Board().GenerateGravity();
    case Mode::Classic: return Board().GenerateClassic();
    case Mode::_100Ball: return Board().Generate100Ball();
    case Mode::NewMaps: return Board().GenerateNewMaps();
    case Mode::Happy: return Board().GenerateHappyMaps();
    case Mode::Rescue:
      Board().GenerateRecuseMaps();
      return RescueMapController::Instance->InitAnim();
  }
}

constexpr int kAddBallsItem = 2;
constexpr int kQuakeItem = 3;
// From this index on, an item paid for with rubies is tracked under its plain name.
constexpr int kFirstBombItem = 8;

struct Item {
  int index;
  const char* name;
  void (*use)();
};

// The indexes have a gap between 4 and 8, so an item is found by its index field and not by its
// place in the array.
constexpr Item kItems[] = {
    {0, "item_ironblock", [] { Board().CreateUnbreakableBlock(); }},
    {1, "item_ray", [] { Board().CreateHorizonAndVertical(); }},
    {kAddBallsItem, "item_addballs", [] { FirePointController::Instance->BonusBall(0); }},
    {kQuakeItem, "item_quake", [] { Board().DealRandomDamage(); }},
    {4, "item_remove", [] { Board().RemoveBottomLine(); }},
    {kFirstBombItem, "item_rocket", [] { Board().CreateRocketItem(); }},
    {9, "item_laser", [] { Board().CreateLaserBombItem(); }},
    {10, "item_cross", [] { Board().CreateCrossBombItem(); }},
};

void ShakeCamera() {
  Object& camera = Camera::Main()->object();
  // Ends what still moves the camera, so that two quakes in quick succession do not shake it
  // together.
  tween::Kill(camera, true);
  tween::ShakePosition(camera, {3, 0, 0}, 0.3f, 10, 90);
}

}  // namespace

// False means that the level was not started, which PlayNextLevel takes as the end of the game. In
// any mode but Normal the level is ignored and the mode starts afresh.
bool GameMaster::PlayGame(int level) {
  if (currentMode != Mode::Normal) {
    PlayGame(currentMode);
    return true;
  }
  if (level > LevelCanPlay()) return false;
  // A negative level stands for the one last played. It passes the check above, and the result is
  // then held to 0 up to MaxLevelNormal() - 1.
  if (level < 0) level = _currentLevelPlay;
  if (level < 0 || level >= Board().MaxLevelNormal()) return false;

  _currentLevelPlay = level;
  isGamePlayed = true;
  _objectInGame->SetActive(true);
  UIManager::Instance->PlayGame();
  Board().LoadLevel(level);
  FirePointController::Instance->TurnOffShow();
  startTime = DateTime::Now();
  Send(TrackingEvents::LevelStart());
  return true;
}

void GameMaster::PlayGame(Mode mode) {
  if (!HasBoard(mode)) return;
  // The old game goes first, so that no tween of its own can finish a move in it.
  Board().Clear();
  tween::KillAll(true);
  currentMode = mode;
  const int* best = BestOfMode();
  // A copy, because the stored best can rise while the game is still running. RecordBest compares
  // the final score with this value.
  _bestToBeat = best ? *best : 0;
  isGamePlayed = true;
  _objectInGame->SetActive(true);
  if (mode == Mode::Gravity) {
    UIManager::Instance->PlayGameGravity();
  } else {
    UIManager::Instance->PlayGame();
    FirePointController::Instance->TurnOffShow();
  }
  BuildBoard(mode);
  startTime = DateTime::Now();
  Send(TrackingEvents::LevelStart());
  SoundController::Instance->Play(KeySound::Ten);
}

// Only the three modes with levels do anything here; in the others the call has no effect.
void GameMaster::PlayNextLevel() {
  if (currentMode == Mode::Normal) {
    if (!PlayGame(_currentLevelPlay + 1)) EndPlay();
  } else if (currentMode == Mode::Happy) {
    if (!GetMapDataXmas::Instance->PlayNextLevel()) EndPlay();
  } else if (currentMode == Mode::NewMaps && !GetMapData::Instance->PlayNextLevel()) {
    EndPlay();
    UIManager::Instance->popupInterestMap->SetActive(true);
    PlayUI::Instance->OpenPreview(false);
  }
}

void GameMaster::FinishLevel(int level, int starIndex) {
  _objectInGame->SetActive(false);
  // starIndex counts from 0, so an index of 2 is three stars.
  const int stars = starIndex + 1;
  const int score = GameController::Instance->Score();
  switch (currentMode) {
    case Mode::Normal: {
      // Levels count from 0 but are submitted counting from 1: finishing level 9 submits 10.
      // Replaying a level below LevelCanPlay() submits nothing.
      if (level >= LevelCanPlay()) Submit(typeNormalLevel, level + 1);
      RaiseStars(_data.Stars, level, stars);
      RaiseAndSubmit(typeNormalStars, _data.TotalStars, GetStar());
      UIManager::Instance->UpdateScene(level);
      if (BarGetScore::Instance) BarGetScore::Instance->LoadData();
      // The clock may have been set to anything in the meantime.
      const double played = DateTime::Now().SecondsSince(startTime);
      // Converting a double that does not fit an int is undefined, and 2e9 lies just inside the
      // 32-bit limit of about 2.147e9.
      const auto seconds = static_cast<int>(std::clamp(played, -2e9, 2e9));
      Send(TrackingEvents::LevelFinish("win", seconds, score, stars));
      break;
    }
    case Mode::Gravity: RecordBest(typeGravityScore, score); break;
    case Mode::Classic: RecordBest(typeClassicScore, score); break;
    case Mode::_100Ball: RecordBest(typeBall100ScoreScore, score); break;
    case Mode::NewMaps:
      RaiseStars(_data.StarsRed, GetMapData::Instance->CurrentLevelRed() - 1, stars);
      break;
    case Mode::Happy:
      Log::Info("WIN");
      RaiseStars(_data.XmasBall, GetMapDataXmas::Instance->CurrentLevelXmas() - 1, stars);
      break;
    case Mode::Rescue: break;
  }
  SaveData();
}

// Points into _data, so writing through the result changes the record that SaveData stores. Modes
// without a score record give null.
int* GameMaster::BestOfMode() {
  switch (currentMode) {
    case Mode::Classic: return &_data.HighScoreClassic;
    case Mode::Gravity: return &_data.HighScoreGravity;
    case Mode::_100Ball: return &_data.HighScore100Ball;
    default: return nullptr;
  }
}

// A best that a suspend has kept on the way is still this game's to submit.
void GameMaster::RecordBest(const char* type, int score) {
  // There is no null check, so this may be called only in a mode that BestOfMode has a case for,
  // as the three calls in FinishLevel are.
  Raise(*BestOfMode(), score);
  // With a best of 100 at the start and 150 kept on the way, a final 150 no longer raises the
  // stored record, but it still beats 100 and is submitted.
  if (Raise(_bestToBeat, score)) Submit(type, score);
}

// Stores the score without submitting it and leaves _bestToBeat alone, so RecordBest can still
// submit it if the game goes on.
void GameMaster::KeepBestOfGivenUpGame() {
  const int score = GameController::Instance->Score();
  int* best = BestOfMode();
  if (best && Raise(*best, score)) SaveData();
}

void GameMaster::EndPlay() {
  // Whatever speed the game was left at must not carry over into the menu.
  Time::SetScale(1);
  KeepBestOfGivenUpGame();
  Board().Clear();
  _objectInGame->SetActive(false);
  UIManager::Instance->GoToMenu();
  EndSkinTrials();
}

// Board, fire point and score step back together, or they would disagree about the move. Gravity
// has a fire point controller of its own.
void GameMaster::UndoFunction() {
  if (Board().IsGameOver()) return;
  Board().Undo();
  if (currentMode == Mode::Gravity) {
    FirePointGravityController::Instance->Undo();
  } else {
    FirePointController::Instance->Undo();
  }
  GameController::Instance->Undo();
}

bool GameMaster::UseItem(int index, int RubyUse, bool isInfinite) {
  const Item* item = std::ranges::find(kItems, index, &Item::index);
  if (item == std::end(kItems)) {
    Log::Error("Dont found item: {}", index);
    return true;
  }
  // Asked before payment, so that an item the board refuses costs nothing.
  if (!Board().CanTakeItem(index)) return false;
  const bool costsRubies = RubyUse > 0;
  // Reward types lie one above the item indexes: item 3 is taken from the stock of reward type 4.
  const auto stock = static_cast<TypeReward>(index + 1);
  // A ruby price comes first, even when isInfinite is set. Without one, isInfinite skips the stock
  // altogether; otherwise one piece is taken, and a failed payment ends the call before the item
  // acts.
  if (!(costsRubies ? UseRuby(RubyUse) : isInfinite || ChangeDataItem(stock, -1))) return false;

  item->use();
  // Bought with rubies, the quake is tracked as "item_quakeRuby", while the rocket stays
  // "item_rocket".
  const std::string suffix = costsRubies && index < kFirstBombItem ? "Ruby" : "";
  Send(TrackingEvents::UseItem("ingame", RubyUse, item->name + suffix));
  if (index == kAddBallsItem) {
    _echant.Spawn(&object(), Vec3(FirePointController::Instance->StartPoint(), 0));
  }
  if (index == kQuakeItem) ShakeCamera();
  Send(TrackingEvents::UseRuby("ingame", RubyUse));
  EventDispatcherExtension::PostEvent(EventID::OnUseItemInGame);
  return true;
}

}  // namespace quindle
