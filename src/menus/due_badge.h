// A badge for something that becomes due with the clock or with play, and so announces no event.
#pragma once

#include <functional>

#include "core/game.h"

namespace quindle {

// On the menu entry that carries the badge. It looks only while the menu is shown.
class DueBadge : public Component {
 public:
  Handle<Object> badge;
  std::function<bool()> isDue;

  void OnShow() override { StartRoutine(Watch()); }

 private:
  Routine Watch() {
    while (true) {
      badge->SetActive(isDue());
      co_await RealSeconds(0.25f);
    }
  }
};

}  // namespace quindle
