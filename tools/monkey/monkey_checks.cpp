#include <fmt/core.h>

#include "board/board.h"
#include "core/game_master.h"
#include "core/messages.h"
#include "engine/physics/collider.h"
#include "engine/render/text.h"
#include "menus/reward_popups.h"
#include "menus/ui_manager.h"
#include "monkey/bad_line.h"
#include "monkey/monkey.h"
#include "monkey/trail.h"
#include "play/finish_panel.h"
#include "play/play_ui.h"

namespace quindle {
namespace {

// Seconds. A player who knows the way waits this long after each input.
constexpr double kPatience = 0.4;
constexpr double kLongestTurn = 900;
constexpr double kRecallAfter = 100;
constexpr int kMostInputsToGetOut = 80;

bool IsPlayScreenUp() { return UIManager::Instance->IsPlayScene(); }

bool CanReach(std::initializer_list<std::string_view> names) {
  return std::ranges::any_of(ExposedControls(), [&](const Object* control) {
    return std::ranges::count(names, control->Name()) > 0 && Driver::ReachablePoint(*control);
  });
}

std::size_t RewardsWaiting() {
  return NormalReward::Instance ? NormalReward::Instance->Waiting() : 0;
}

// Rewards that come due together are shown one after the other, however many. A close that
// brings on the next one is a step on the way, so long as the queue is the shortest yet.
class RewardQueue {
 public:
  bool HasShortened() {
    const std::size_t waiting = RewardsWaiting();
    const bool isShorter = waiting < _fewest;
    _fewest = std::min(_fewest, waiting);
    return isShorter;
  }

 private:
  std::size_t _fewest = RewardsWaiting();
};

bool IsAtMenu() {
  return !IsPlayScreenUp() && !AnyWithTag(kPopupTag) && CanReach({"OpenSettings"});
}

}  // namespace

bool Monkey::IsInGame() {
  const Handle<Object>& shop = UIManager::Instance->Shop;
  return IsPlayScreenUp() && !(shop && shop->ActiveSelf());
}

bool Monkey::TapNamed(std::initializer_list<std::string_view> prefixes) {
  for (const Object* control : ExposedControls()) {
    const auto fits = [&](std::string_view prefix) { return control->Name().starts_with(prefix); };
    if (!std::ranges::any_of(prefixes, fits) || !Driver::ReachablePoint(*control)) continue;
    Note("tap " + control->Path() + ", on purpose");
    _tally.controls.Count(ControlKey(*control));
    return _game->Tap(*control);
  }
  return false;
}

// The back key, and the buttons in turn, so that neither is a way out that only seems to be one.
void Monkey::CloseWhatIsOnTop(int attempt) {
  // The consent form comes back until it is answered.
  if (TapNamed({"DeclineConsent"})) return;
  if (attempt % 2 == 0 || !TapNamed({"Close", "Cancel", "DiceHide"})) PressBack();
}

void Monkey::CheckMenuIsReachable() {
  ++_tally.events["ways to the menu"];
  RewardQueue rewards;
  int attempt = 0;
  while (!IsAtMenu()) {
    if (attempt == kMostInputsToGetOut) DeadEnd("the menu cannot be reached");
    if (!TapNamed({"LeaveLevel", "ButtonHome"})) CloseWhatIsOnTop(attempt);
    Pass(kPatience);
    attempt = rewards.HasShortened() ? 0 : attempt + 1;
  }
  if (Time::Scale() != 1) DeadEnd("the game's clock stands still on the menu");
  if (GameMaster::Instance->_objectInGame->ActiveSelf()) DeadEnd("a game goes on behind the menu");
  CheckBonusIsItsCountdown();
  CheckProfileIsTheService();
}

void Monkey::CheckPlayScoreFailureUntold() {
  const PopupErrorConnection* messages = PopupErrorConnection::Instance.Get();
  if (messages && messages->popup->ActiveSelf() &&
      messages->message->GetText() == BadLine::kScoreRefusedInPlay) {
    throw Finding("the refusal of a score sent from play is told after the game");
  }
}

// Answers false when the game has ended instead, with a way on showing, or has been left.
bool Monkey::GetToAim(bool leavesEndingAlone) {
  double waited = 0;
  RewardQueue rewards;
  for (int attempt = 0; IsPlayScreenUp(); Pass(kPatience)) {
    const PlayUI& screen = *PlayUI::Instance;
    const StatePlayPanel state = screen.currentState();
    const bool isOver = state == StatePlayPanel::Win || state == StatePlayPanel::Lose;
    if (isOver && (leavesEndingAlone || CanReach({"Btn_Main", "Revive"}))) return false;

    const bool isPanelUp = screen._FinishPanel->ActiveInHierarchy();
    // In play, a dice that is still rolling covers the board, and takes no tap until it has landed.
    // A popup or an ad card over it holds the game, the roll included, until it is closed: a
    // suspend may have paid a video while its card is still up.
    const bool isRolling = state == StatePlayPanel::Play && !isPanelUp && !AnyWithTag(kPopupTag) &&
                           !CanReach({"CloseAd"}) && Driver::Find("DiceHide") &&
                           !CanReach({"DiceHide"});
    const bool isCovered =
        AnyWithTag(kPopupTag) || !IsInGame() || isRolling || CanReach({"CloseAd", "DiceHide"});
    if (isCovered || isPanelUp || screen.PreviewIsShow() || state != StatePlayPanel::Play) {
      if (rewards.HasShortened()) attempt = 0;
      if (++attempt > kMostInputsToGetOut) DeadEnd("the game cannot be got back to");
      if (isRolling) continue;
      if (!TapNamed({"PlayPreview"}) && !CheckMainButton() && isCovered) {
        CloseWhatIsOnTop(attempt);
      }
    } else if (Bot::CanShoot()) {
      return true;
    } else {
      waited += kPatience;
      if (waited > _tally.longestTurn) {
        _tally.longestTurn = waited;
        _tally.longestTurnWas = fmt::format("seed {}, {}", _seed, PlayUI::LevelName());
      }
      if (mayRecall && waited > kRecallAfter) TapNamed({"FunctionBackAllBall"});
      if (waited > kLongestTurn) DeadEnd("the player never gets to aim");
    }
  }
  return false;
}

bool Monkey::CheckMainButton() {
  if (!IsInGame() || !CanReach({"Btn_Main"})) return false;
  const PlayUI& screen = *PlayUI::Instance;
  const bool isResume = screen._FinishPanel->HeaderPause->ActiveInHierarchy();
  const int game = GenFollowData::Instance->Epoch();
  // Resume goes back to this game; Next and Replay start another, or end play when there is none.
  const auto hasDone = [&] {
    if (!IsPlayScreenUp()) return !isResume;
    if (screen._FinishPanel->ActiveInHierarchy() || screen.currentState() != StatePlayPanel::Play) {
      return false;
    }
    return isResume ? Time::Scale() == 1 || AnyWithTag(kPopupTag)
                    : GenFollowData::Instance->Epoch() != game;
  };
  TapNamed({"Btn_Main"});
  // A popup that opens by itself, as the next of the rewards shown in turn, may come over the
  // button between the press and the release, and so take the tap: it is closed first.
  if (!hasDone() && AnyWithTag(kPopupTag) && !CanReach({"Btn_Main"})) return true;
  ++_tally.events["main buttons seen to work"];
  // An interstitial may come first.
  for (int attempt = 0; !hasDone(); ++attempt) {
    if (attempt == kMostInputsToGetOut) {
      DeadEnd(isResume ? "the pause panel's Resume does not resume"
                       : "the finish panel's main button leads nowhere");
    }
    if (!TapNamed({"CloseAd"})) Pass(kPatience);
  }
  return true;
}

void Monkey::CheckPlayGoesOn() {
  // Something may be opening or closing under the finger, but not every time.
  for (int misfires = 0; GetToAim(); ++misfires) {
    if (misfires == 4) DeadEnd("a release does not shoot");
    Note("shoot, to see the turn end");
    _bot->Shoot(_bot->ChooseShot());
    if (Bot::CanShoot()) {
      Pass(1);
      continue;
    }
    ++_tally.events["turns seen to end"];
    GetToAim();
    return;
  }
}

void Monkey::DeadEnd(std::string_view what) const {
  std::string shown;
  for (const Object* popup : FindAllWithTag(kPopupTag)) shown += " " + popup->Name();
  for (const Body* ball : World::Current().Root().GetAllInChildren<Body>()) {
    if (!ball->IsShown() || ball->velocity == Vec2(0)) continue;
    const Vec2 at = ball->object().Position();
    Trail::Add(fmt::format("a ball at {:.3f} {:.3f} flies {:.3f} {:.3f}", at.x, at.y,
                           ball->velocity.x, ball->velocity.y));
  }
  const PlayUI& screen = *PlayUI::Instance;
  const GenFollowData& board = *GenFollowData::Instance;
  throw Finding(
      fmt::format("{} (play screen {}, {} in {}, time scale {}, aim plane {}, board ready {}, over "
                  "{}; popups:{})",
                  what, IsPlayScreenUp(), NameOf(screen.currentState()),
                  NameOf(GameMaster::Instance->currentMode), Time::Scale(),
                  screen._plane->ActiveSelf(), board.CanShoot(), board.IsGameOver(), shown));
}

void Monkey::WatchStore() {
  const StoreEntries& saved = DeviceStore().Entries();
  const bool isInGame = std::exchange(_wasInGame, IsInGame()) || _wasInGame;
  const auto entry = saved.find(GameMaster::playerKey);
  const auto* record = entry == saved.end() ? nullptr : std::get_if<std::string>(&entry->second);
  // A download or the test aid that erases the store may leave any record.
  const bool isNewScene = !std::exchange(_sceneMark, GameMaster::Instance->object());
  if (isNewScene && _ledger) ++_tally.events["cloud saves downloaded"];
  if (isNewScene) _sceneFrame = Time::FrameCount();
  if (isNewScene || !record) _ledger.reset();
  if (!record || (_ledger && *record == _savedRecord)) return;

  const std::string before = std::exchange(_savedRecord, *record);
  if (const auto earlier = std::exchange(_ledger, Ledger(saved))) {
    if (_ledger->HasPaidSince(*earlier)) ++_tally.events["payments"];
    _ledger->CheckFollows(*earlier, isInGame);
    const auto older = PlayerData::FromJson(before), newer = PlayerData::FromJson(*record);
    if (older && newer) CheckBankFill(*older, *newer);
  }
}

}  // namespace quindle
