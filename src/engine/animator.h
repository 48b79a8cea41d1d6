// Named states, each a short clip that poses an object.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/component.h"

namespace engine {

class Animator : public Component {
 public:
  Clock clock = Clock::Game;

  // `pose` gets the clip's progress, 0 to 1. It may use this object's own tree freely.
  void AddState(std::string name, float seconds, std::function<void(float)> pose,
                bool loops = false);
  // Starts the state from its beginning. An unknown name throws.
  void Play(const std::string& name);
  const std::string& CurrentState() const { return _current; }

  void OnUpdate() override;

 private:
  struct Clip {
    float seconds = 0;
    std::function<void(float)> pose;
    bool loops = false;
  };

  std::map<std::string, Clip> _clips;
  std::string _current;
  float _time = 0;
  bool _isPlaying = false;
};

}  // namespace engine
