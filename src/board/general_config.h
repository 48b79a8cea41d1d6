// The colour table of the bricks.
#pragma once

#include "core/game.h"

namespace quindle {

enum class ColorType { Normal, Red, Purple, Orange, Green, Sky, Blue, Bomb, White, NonChange };

class GeneralConfig : public Component {
 public:
  static inline Handle<GeneralConfig> Instance;

  struct CoupleColor {
    ColorType Type = ColorType::Normal;
    // A full brick, and a nearly cleared one.
    Color ColorFrom;
    Color ColorTo;
  };

  std::vector<CoupleColor> Colors;

  // Null when the table has no such row.
  const CoupleColor* FindCoupleColor(ColorType type) const {
    for (const CoupleColor& couple : Colors) {
      if (couple.Type == type) return &couple;
    }
    return nullptr;
  }

  void OnCreate() override { Instance = this; }
};

}  // namespace quindle
