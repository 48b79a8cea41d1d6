/*
 * Logs each reminder and keeps it in a list, where it stays until Initialize empties the list.
 */
#pragma once

#include <vector>

#include "engine/log.h"
#include "platform/reminders.h"

namespace platform {

// Accepts and logs reminders, and delivers none.
class LocalReminders final : public Reminders {
 public:
  void Initialize() override { _pending.clear(); }
  void Schedule(Reminder reminder) override {
    engine::Log::Info("Reminder in {:.0f} s: {}", reminder.delaySeconds, reminder.text);
    // Moved only after the log line, which still needs the text.
    _pending.push_back(std::move(reminder));
  }

  const std::vector<Reminder>& Pending() const { return _pending; }

 private:
  std::vector<Reminder> _pending;
};

}  // namespace platform
