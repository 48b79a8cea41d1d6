// Texts by key, from the English tables under assets/texts/en/.
#pragma once

#include <string>
#include <string_view>

#include "engine/component.h"

namespace engine {

namespace Localization {

// Loads the tables if need be. They are read at once, so whoever waits for this never waits long.
bool IsReady();
// An unknown key throws an AssetError.
const std::string& Get(std::string_view key);

}  // namespace Localization

// Keeps the Text on its object in step with a key.
class LocalizedText : public Component {
 public:
  std::string key;
  // When set, its answer is appended to the key after a dot, to choose among wordings.
  std::function<int()> variant;

  void Refresh();
  void OnShow() override { Refresh(); }
};

}  // namespace engine
