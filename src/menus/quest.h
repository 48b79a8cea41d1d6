// One daily mission, as the catalogue lists it and as the store keeps it.
#pragma once

#include <string>
#include <vector>

#include "core/event_bus.h"

namespace engine {
class Table;
}

namespace quindle {

struct Quest {
  std::string info;
  // From 0 to the target.
  int currentProcess = 0;
  int totalProcess = 1;
  // Rubies.
  int valueReward = 0;
  EventID idEvent = EventID::None;
  bool isGet = false;

  bool IsClaimable() const { return !isGet && currentProcess >= totalProcess; }

  static std::vector<Quest> ReadCatalogue(const Table& list, std::size_t slots);
  // A text that cannot be read is logged and gives an empty list.
  static std::vector<Quest> FromJson(const std::string& text);
  // Whether all of it can be read; an empty text can.
  static bool CanRead(const std::string& text);
  static std::string ToJson(const std::vector<Quest>& quests);
};

}  // namespace quindle
