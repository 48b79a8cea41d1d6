// How the stand-ins answer: later, like the real services, but always in the same frame.
#pragma once

#include <utility>
#include <vector>

#include "engine/world.h"

namespace platform {

class Mailbox final : public engine::Trackable {
 public:
  Mailbox() { engine::World::Current().onFrameStart.Add(this, &Mailbox::Deliver); }

  void Post(engine::Action answer) { _answers.push_back(std::move(answer)); }

 private:
  void Deliver() {
    for (const engine::Action& answer : std::exchange(_answers, {})) answer();
  }

  std::vector<engine::Action> _answers;
};

// Runs `answer` at the start of the next frame, after those that were posted before it.
inline void AnswerLater(engine::Action answer) {
  engine::Service<Mailbox>().Post(std::move(answer));
}

}  // namespace platform
