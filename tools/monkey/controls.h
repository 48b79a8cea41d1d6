// Finds the scene's controls, and keeps count of which have been used.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/game.h"
#include "engine/ui/pointer.h"

namespace quindle {

// The objects with a control that takes input now, topmost first, down to the first picture that
// covers the screen. Something smaller may still be in the way of one. Good for this frame.
std::vector<Object*> ExposedControls();

// Each run of digits becomes '#'.
std::string WithoutNumbers(std::string_view name);
// The cells of a list are one control.
inline std::string ControlKey(const Object& control) { return WithoutNumbers(control.Path()); }

// How often each control was used, by its key.
class Census {
 public:
  // Adds those that are in the scene now, shown or not.
  void Survey();
  void Count(const std::string& key) { ++_uses[key]; }
  std::size_t Size() const { return _uses.size(); }
  std::vector<std::string> Unused() const;

 private:
  std::map<std::string, int> _uses;
};

}  // namespace quindle
