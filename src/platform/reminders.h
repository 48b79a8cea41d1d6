// Notifications that the device shows while the game is closed. Reach it as
// engine::Service<Reminders>().
#pragma once

#include <string>

namespace platform {

struct Reminder {
  std::string title;
  std::string text;
  double delaySeconds = 0;
  std::string smallIcon;
  std::string largeIcon;
  std::string customData;
};

class Reminders {
 public:
  virtual ~Reminders() = default;

  // Cancels the reminders that are still pending.
  virtual void Initialize() = 0;
  virtual void Schedule(Reminder reminder) = 0;
};

}  // namespace platform
