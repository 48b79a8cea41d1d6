// Components for working on the brick templates. Neither has a role in play.
#pragma once

#include "core/game.h"

namespace quindle {

class ChangeColor : public Component {
 public:
  // Logs how many brick templates there are, and turns the number of each white.
  static void C();
};

// Only marks its object.
class GetTextButton : public Component {};

}  // namespace quindle
