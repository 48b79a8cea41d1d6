// The reward popup, frame by frame: no reward on the screen gives way to another before the player
// has closed it, and none loses its Double but to a doubling. Rewards that come due together wait
// their turn, also while a video begun beside them plays and pays its own.
#pragma once

#include <optional>
#include <string>

#include "engine/handle.h"

namespace quindle {

class NormalReward;

class RewardWatch : public engine::Trackable {
 public:
  // At the end of every frame. Throws a Finding when a reward was lost from the screen.
  void Check();

 private:
  struct Look {
    // Of the rewards opened so far, and of the times that the popup was shown or closed: a reward
    // that takes the place of a closed one may come in the frame of that close.
    int opened = 0;
    int showsAndCloses = 0;
    // Shown and opened to its full size, and no close begun.
    bool isOpen = false;
    bool isOffered = false;
    bool isAmountShown = false;
    std::string amount;
    std::string name;
  };

  Look Take(const NormalReward& popup) const;
  void Watch(NormalReward& popup);

  engine::Handle<NormalReward> _popup;
  int _showsAndCloses = 0;
  std::optional<Look> _last;
  // The reward whose Double was offered last, by when it opened, and its amount then.
  std::optional<std::pair<int, std::string>> _offered;
};

}  // namespace quindle
