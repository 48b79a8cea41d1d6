/*
 * Builds the rows of level buttons as the list asks for them, and starts the level whose button is
 * pressed. Each button takes its lock, stars and arrows from the player's progress in GameMaster.
 * Row objects can be used again for another row, so filling one has to set whatever depends on the
 * level. After the progress changes, the shown rows must be refreshed.
 */
#include "menus/level_map.h"

#include <algorithm>

#include "board/read_write.h"
#include "core/event_bus.h"
#include "core/game_master.h"
#include "core/sound_controller.h"
#include "core/widgets.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/scroll_view.h"

namespace quindle {

void LevelItem::SetLevel(int level, int colorful) {
  // Levels count from 0 inside and from 1 on the screen, so level 0 reads 1.
  _index = level;
  object().SetName("Level" + std::to_string(level + 1));
  _text->SetNumber(level + 1);
  SetLevelData(level, colorful);
  SetArrow(level);
}

void LevelItem::SetLevelData(int level, int colorful) {
  const GameMaster& hub = *GameMaster::Instance;
  // The newest playable level is itself unlocked: at 12, levels 0 to 12 are open and 12 is the
  // current one.
  SetUI(hub.LevelCanPlay() >= level, colorful);
  SetStar(hub.GetStar(level));
  current->SetActive(hub.LevelCanPlay() == level);
}

// A colorful of 1 picks the colour pictures, 0 keeps the present picture, and any other value
// picks the plain ones.
void LevelItem::SetUI(bool unlocked, int colorful) {
  if (colorful == 1) {
    _ground->sprite = unlocked ? ColorLevelSprite : ColorLevelLockSprite;
  } else if (colorful != 0) {
    _ground->sprite = unlocked ? UnLockedLevelSprite : LockedLevelSprite;
  }
  _text->color.a = unlocked ? 1 : 0.55f;
  Unlocked->SetActive(unlocked);
  Locked->SetActive(!unlocked);
}

void LevelItem::SetStar(int stars) {
  for (int i = 0; i < std::ssize(Stars); ++i) Stars[i]->sprite = i < stars ? StarUnlock : StarLock;
}

void LevelItem::SetArrow(int level) {
  const auto colorOfPathTo = [this](int destination) {
    return GameMaster::Instance->LevelCanPlay() >= destination ? pathTravelled : pathAhead;
  };
  if (arrowObjTop) {
    // Only the last level of a row leads to the next row: with rows of four, levels 3, 7 and 11.
    arrowObjTop->SetActive(level % kLevelsPerRow == kLevelsPerRow - 1);
    arrowObjTop->Require<Image>().color = colorOfPathTo(level + 1);
  }
  if (arrowObjRight) {
    // The pattern repeats every two rows. With rows of four, remainders 0 to 4 point away and are
    // coloured for the next level; 5 to 7 point the other way and are coloured for their own.
    const bool leadsAway = level % (2 * kLevelsPerRow) <= kLevelsPerRow;
    arrowObjRight->SetLocalRotation(leadsAway ? 90.f : -90.f);
    arrowObjRight->Require<Image>().color = colorOfPathTo(leadsAway ? level + 1 : level);
  }
}

void LevelItem::LoadLevel() {
  SoundController::Instance->Play(KeySound::Button);
  GameMaster::Instance->currentMode = Mode::Normal;
  GameMaster::Instance->PlayGame(_index);
}

void RowLevel::SetScenery(int row) {
  // The pictures repeat in turn, so there must be at least one: with 3 pictures, row 5 gets index
  // 2.
  scenery->sprite = sceneryPictures[static_cast<std::size_t>(row) % sceneryPictures.size()];
  const Vec2 place = scenery->object().AnchoredPosition();
  // The sign is set from the absolute value, so a reused row lands on the right side wherever it
  // stood before. Even rows go left, odd rows right.
  scenery->object().SetAnchoredPosition({std::abs(place.x) * (row % 2 == 0 ? -1.f : 1.f), place.y});
}

Object* SelectLevelPage::OnGetItemByIndex(RecycledList& list, int row) const {
  if (row < 0) return nullptr;
  Object& item = list.NewItem("Item");
  auto& buttons = item.Require<RowLevel>();
  buttons.SetScenery(row);
  for (int column = 0; column < kLevelsPerRow; ++column) {
    const int level = SnakeSlot(row * kLevelsPerRow + column);
    LevelItem& button = *buttons.Levels[column];
    button.SetLevel(level, _data->_levels.IsColourLevel(level) ? 1 : -1);
    // Set both ways, because a reused row may still have a button hidden.
    button.SetActive(level < _total);
    // The path ends at the last level.
    if (level == _total - 1 && button.arrowObjTop) button.arrowObjTop->SetActive(false);
  }
  return &item;
}

Object* SelectLevelPage::GetItem(int row) const { return _list->ShownItem(row); }

void SelectLevelPage::OpenLevels(int count, int stars) {
  PlayerData& record = GameMaster::Instance->GetData();
  const int won = std::min(count, _data->_levels.size());
  // Only ever grows the record: opening 10 levels with 6 recorded adds 4 with the given stars and
  // leaves the first 6 alone.
  if (won > std::ssize(record.Stars)) record.Stars.resize(static_cast<std::size_t>(won), stars);
  _list->RefreshShownItems();
  EventDispatcherExtension::PostEvent(EventID::OnNewLevelUnlock, record.GetLevel());
}

void SelectLevelPage::OnFirstFrame() {
  _list->Init(_total / kLevelsPerRow, std::bind_front(&SelectLevelPage::OnGetItemByIndex, this));
  MoveToNewestLevel();
  // The list cannot be moved before Init, so OnShow leaves the first move to this method.
  isStarted = true;
}

void SelectLevelPage::OnShow() {
  if (isStarted) MoveToNewestLevel();
}

void SelectLevelPage::MoveToNewestLevel() {
  _list->MoveToItem(GameMaster::Instance->LevelCanPlay() / kLevelsPerRow, 0.5f);
}

void UnlockLevelTest::OpenLevel() {
  // An input that gives 0 opens no level, but the rows are still refreshed and the event is
  // posted.
  _listLevel->OpenLevels(WholeNumberOrZero(levelInput->GetText()), 1);
}

}  // namespace quindle
