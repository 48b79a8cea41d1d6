#pragma once

#include <filesystem>

namespace platform {

class Settings;

// Gives the current world its ads, consent, analytics, remote configuration and reminders, none of
// which reaches beyond the data folder.
void ProvideStandIns(const Settings& settings, const std::filesystem::path& dataFolder);

}  // namespace platform
