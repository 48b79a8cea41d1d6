/*
 * Writes events to a file as lines of JSON and answers the start-up requests of three services
 * with made-up replies. Each service holds a reference to an EventFile, which must outlive it, and
 * puts its own name in the lines it writes. Replies go through AnswerLater, not out of the request
 * itself.
 */
#include "platform/local/local_analytics.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "platform/desktop/desktop_device.h"
#include "platform/local/mailbox.h"

namespace platform {
namespace {

using namespace engine;

constexpr std::size_t kTokenDigits = 32;

// Bytes that are not valid UTF-8 are replaced; by default dump would throw on them.
std::string ToJson(const nlohmann::json& value) {
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

TypedParams Joined(TypedParams first, const TextParams& rest) {
  first.insert(first.end(), rest.begin(), rest.end());
  return first;
}

}  // namespace

void EventFile::Write(std::string_view service, const std::string& name,
                      const TypedParams& params) {
  // Joined by hand, because a JSON object would keep only one of two parameters of the same name.
  std::string members;
  for (const auto& [key, value] : params) {
    members += fmt::format("{}{}:{}", members.empty() ? "" : ",", ToJson(key),
                           std::visit([](const auto& plain) { return ToJson(plain); }, value));
  }
  // Doubled braces print as single ones. Service "s", name "a" and a parameter "b" of 1 give
  // {"service":"s","name":"a","params":{"b":1}}.
  const std::string line = fmt::format("{{\"service\":{},\"name\":{},\"params\":{{{}}}}}\n",
                                       ToJson(service), ToJson(name), members);

  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(_path, error);
  // The new line counts too: 1048500 bytes and a line of 100 would pass the limit of 1048576, so
  // the file is renamed first. A file that does not exist yet sets the error and is not full.
  const bool isFull = !error && size + line.size() > kMaxBytes;
  if (isFull) std::filesystem::rename(_path, _path.string() + ".1", error);
  // Truncating matters when the rename has failed: the old lines are lost, but the file does not
  // outgrow its limit.
  std::ofstream file(_path, isFull ? std::ios::trunc : std::ios::app);
  const bool hasFailed = !(file << line << std::flush);
  // Only the first of a run of failures is logged. A line that gets through makes the next failure
  // worth a message again.
  if (hasFailed && !_isFailing) Log::Problem("cannot write {}", _path.string());
  _isFailing = hasFailed;
}

void LocalAnalytics::CheckDependencies(Callback<const std::string&> done) {
  AnswerLater([this, done] {
    done("");
    // Queued only once done has run, so a handler that done sets for the token is in place.
    AnswerLater([this] { onMessagingToken(RandomToken(kTokenDigits)); });
  });
}

void LocalAnalytics::RequestInstallationToken(Callback<const std::optional<std::string>&> done) {
  AnswerLater([done] { done(RandomToken(kTokenDigits)); });
}

void LocalAnalytics::LogEvent(const std::string& name, const TypedParams& params) {
  _file.Write("firebase", name, params);
}

void LocalAttribution::Initialize(const std::string&, const std::string&, Listener listener) {
  _listener = std::move(listener);
}

void LocalAttribution::Start() {
  AnswerLater([this] {
    // The listener is looked up when the answer runs, not when Start is called.
    if (_listener) _listener(Notice::ConversionData, R"({"status":"organic"})");
  });
}

void LocalAttribution::SendEvent(const std::string& name, const TextParams& values) {
  _file.Write("appsflyer", name, Joined({}, values));
}

void LocalAttribution::LogAdRevenue(const AdRevenue& revenue, const TextParams& extras) {
  _file.Write("appsflyer", "ad_revenue",
              Joined({{"monetization_network", revenue.monetizationNetwork},
                      {"mediation_network", revenue.mediationNetwork},
                      {"currency", revenue.currency},
                      {"revenue", revenue.revenue}},
                     extras));
}

void LocalSocialEvents::Initialize(Action done) {
  AnswerLater([this, done] {
    // Set before done is called, so that IsInitialized() is already true inside it.
    _isInitialized = true;
    done();
  });
}

void LocalSocialEvents::ActivateApp() { Log::Info("App activated"); }

void LocalSocialEvents::LogAppEvent(const std::string& name, float valueToSum,
                                    const TextParams& params) {
  _file.Write("facebook", name, Joined({{"value_to_sum", double{valueToSum}}}, params));
}

}  // namespace platform
