/*
 * Serves texts from a JSON file through three maps. ReadFile fills the fetched values, an
 * activation copies them over the active ones, and GetString looks in the active values before the
 * defaults, so a fetch alone changes nothing that the game reads.
 */
#include "platform/local/local_remote_config.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/log.h"
#include "platform/local/mailbox.h"

namespace platform {

using namespace engine;

void LocalRemoteConfig::SetDefaults(RemoteValues defaults, Callback<> done) {
  _defaults = std::move(defaults);
  AnswerLater(done);
}

void LocalRemoteConfig::Fetch(int /*cacheSeconds*/, Callback<FetchEnd> done) {
  AnswerLater([this, done] { done(ReadFile() ? FetchEnd::Completed : FetchEnd::Faulted); });
}

void LocalRemoteConfig::Activate(Callback<> done) {
  // Copied at once; only the callback waits. The whole map is replaced, so a key that has left the
  // file falls back to its default.
  _active = _fetched;
  AnswerLater(done);
}

void LocalRemoteConfig::FetchAndActivate(Callback<> done) {
  AnswerLater([this, done] {
    if (ReadFile()) _active = _fetched;
    done();
  });
}

std::string LocalRemoteConfig::GetString(std::string_view key) const {
  for (const RemoteValues* values : {&_active, &_defaults}) {
    if (const auto found = values->find(key); found != values->end()) return found->second;
  }
  return "";
}

bool LocalRemoteConfig::ReadFile() {
  std::ostringstream text;
  if (std::error_code ignored; std::filesystem::exists(_file, ignored)) {
    text << std::ifstream(_file).rdbuf();
  } else {
    text << "{}";
  }
  // With exceptions turned off, malformed text gives a discarded value, which is not an object
  // either.
  const auto values = nlohmann::json::parse(text.str(), nullptr, false);
  if (!values.is_object()) {
    Log::Problem("{} is not one JSON object, so it is ignored", _file.string());
    _lastFetch.status = FetchInfo::Status::Error;
    return false;
  }

  // Cleared only after the check, so a malformed file leaves the earlier values alone.
  _fetched.clear();
  for (const auto& [key, value] : values.items()) {
    if (value.is_string()) {
      _fetched[key] = value.get<std::string>();
    } else {
      Log::Problem("{}: \"{}\" is not a string, so it is ignored", _file.string(), key);
    }
  }
  _lastFetch = {.status = FetchInfo::Status::Success, .fetchTime = DateTime::Now()};
  return true;
}

}  // namespace platform
