#pragma once

#include <filesystem>

namespace platform {

class Settings;

// Gives the current world its ads, consent, analytics, remote configuration, reminders, sign-in
// and web hosts. None reaches beyond this machine, but for a web host that the settings name.
void ProvideStandIns(const Settings& settings, const std::filesystem::path& dataFolder);

}  // namespace platform
