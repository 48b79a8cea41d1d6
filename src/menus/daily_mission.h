// The day's missions: drawn from a catalogue at start-up, counted from game events, paid in rubies.
#pragma once

#include "core/event_bus.h"
#include "core/game.h"
#include "menus/quest.h"

namespace quindle {

class PopupAnimation;

// One slot of the mission panel. It counts while the panel is hidden too.
class MissionItem : public Component {
 public:
  Handle<Text> infoTxt;
  Handle<Text> processTxt;
  Handle<Text> numberRubyTxt;
  Handle<Object> barProcess;
  Handle<Button> btnGetReward;
  Handle<Object> checkObj;
  // The mission's kind has been set, or changed.
  Signal<EventID> onKindChanged;

  const Quest& CurrentQuest() const { return currentQuest; }
  void SetData(const Quest& quest);
  void AddProgress(int amount);
  // Answers whether that completed another whole minute.
  bool AddMinutes(double minutes);
  // Of a time mission: the minutes counted since its last whole one.
  double PartMinute() const { return currentProcessTmp - currentQuest.currentProcess; }
  void GetReward();

  void OnShow() override { ShowProgress(); }

 private:
  void SetProgress(int progress);
  void ShowProgress();

  Quest currentQuest;
  // The unrounded minutes of a time mission.
  double currentProcessTmp = 0;
};

// Always active, because it counts only while it is.
class DailyMission : public Component {
 public:
  static inline Handle<DailyMission> Instance;
  static constexpr const char* keyQuest = "questdaily";
  static constexpr const char* keyListQuest = "listquestdaily";
  // Milliseconds that the time missions of the day's set have counted beyond their whole minutes.
  static constexpr const char* keyTimeQuest = "questdailyTime";

  Handle<PopupAnimation> panel;
  std::vector<Handle<MissionItem>> items;
  // The badge on the menu.
  Handle<Object> newCompleteQuest;
  // The catalogue: at least as many missions as there are slots.
  std::vector<Quest> listQuest;

  void ShowQuestPanel();
  // A test aid: replaces the day's missions at once.
  void ForceRandomQuest();
  void SaveListItems();

  void OnCreate() override { Instance = this; }
  void OnShow() override;
  void OnFirstFrame() override { RandomQuest(); }
  void OnUpdate() override;
  void OnHide() override;
  void OnApplicationPause(bool isPaused) override;

 private:
  // The part of a minute that a time mission has counted outlives the game: a suspend, a quit or
  // the reload of a download.
  void SavePartMinute() const;
  using Counter = std::pair<EventID, EventCallback>;

  void RandomQuest();
  const Quest& DrawOne();
  template <EventID id>
  void Count(const std::any& param);
  template <EventID id>
  Counter CounterOf() {
    return {id, {this, &DailyMission::Count<id>}};
  }
  std::vector<Counter> Counters();

  // The day's missions, as last saved. The slots hold the live progress.
  std::vector<Quest> listItemsRnd;
  // Indexes into the catalogue that have not been drawn since it was last used up.
  std::vector<std::size_t> _undrawn;
};

}  // namespace quindle
