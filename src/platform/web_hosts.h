// Where the two web services are. Reach them as engine::Service<WebHosts>().
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Neither `key` nor `secretKey` is ever logged or shown.
struct WebHost {
  std::string url;
  // The whole value of the "authorization" header.
  std::string key;
  // The salt of signatures.
  std::string secretKey;

  // The service wants the header's own name repeated in front of the usual Basic value.
  static std::string KeyFor(std::string_view credential);
  // Both are MD5 digests in lower-case hexadecimal.
  std::string SignScore(int score, std::string_view deviceId, std::string_view type) const;
  std::string SignCloud(std::string_view deviceId, std::string_view playerId) const;
};

// Ask at each request, not at start-up: the first answer may have to start a service.
class WebHosts {
 public:
  virtual ~WebHosts() = default;

  // "/user", "/score" and "/leaderboard" are appended to its address.
  virtual WebHost Profile() = 0;
  // Its address takes uploads; with "download" appended it gives them back.
  virtual WebHost Cloud() = 0;
};

}  // namespace platform
