// The toast, the message dialog and the wait indicators. All of them move in real time.
#pragma once

#include <deque>
#include <optional>

#include "core/game.h"
#include "engine/tween.h"

namespace quindle {

// The one toast.
class MiniNoti : public Component {
 public:
  static inline Handle<MiniNoti> Instance;
  static constexpr const char* kNoAds = "Ads not avaiable, please try again later";

  float timeEff = 0.5f;
  float timeShow = 2.5f;
  Handle<Text> txt;
  Handle<Object> panelNoti;

  // Replaces a toast that is showing.
  void ShowNoti(const std::string& noti);
  void ShowNotiDemo() { ShowNoti(kNoAds); }

  void OnCreate() override { Instance = this; }

 private:
  Tween _sequence;
};

// The message dialog.
class PopupErrorConnection : public Component {
 public:
  static inline Handle<PopupErrorConnection> Instance;

  Handle<Object> popup;
  Handle<Text> message;
  Handle<Text> title;
  // No message interrupts play, so none is shown while this is active.
  Handle<Object> playScreen;
  // Runs once, at the close of the last message waiting, which is the newest.
  Action onClose;

  // Empty arguments stand for the connection error. Messages wait their turn, one at a time and
  // not over play; a message that is already waiting or shown waits only once.
  void Open(const std::string& _mess, const std::string& _title);
  void ClosePopup();
  // A message raised now would wait for the end of play.
  bool IsPlayUp() const { return playScreen && playScreen->ActiveInHierarchy(); }

  void OnCreate() override;
  void OnUpdate() override { ShowNext(); }

 private:
  struct Message {
    std::string text;
    std::string title;
    bool operator==(const Message&) const = default;
  };
  void ShowNext();

  std::deque<Message> _waiting;
  std::optional<Message> _shown;
};

// Dots that shrink and grow one after another.
class PulsingDots : public Component {
 public:
  std::vector<Handle<Object>> dots;
  // Seconds from full size to nothing.
  float loadingTotal = 1;

  void OnFirstFrame() override { _startedAt = Time::Now(Clock::Real); }
  void OnUpdate() override;

 private:
  double _startedAt = 0;
};

// The loading overlay. It stays active itself; others show and hide `loading`.
class DotLoadingEffect : public PulsingDots {
 public:
  static inline Handle<DotLoadingEffect> Instance;

  Handle<Object> loading;

  void OnCreate() override;
};

// Dots inside a panel, which block the play screen's input while they show.
class DotLoadingEffOnly : public PulsingDots {
 public:
  void OnShow() override;
  void OnHide() override;
};

// "Loading" with none to four dots, in the Text on its object.
class LoadingTxt : public Component {
 public:
  void OnShow() override;
  void OnHide() override { CancelInvoke(); }

 private:
  std::string _dots;
};

}  // namespace quindle
