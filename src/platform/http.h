// Web requests. Reach them as engine::Service<Http>().
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

struct HttpRequest {
  std::string method;
  std::string url;
  // Sent in this order.
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
};

struct HttpResponse {
  // Why no whole answer came; empty when one did.
  std::string error;
  int status = 0;
  std::string text;
};

// A request under way. It has no time limit; destroying it gives it up at once.
class HttpCall {
 public:
  virtual ~HttpCall() = default;

  // Set at the start of a later frame.
  std::optional<HttpResponse> response;
};

class Http {
 public:
  virtual ~Http() = default;
  virtual std::unique_ptr<HttpCall> Send(const HttpRequest& request) = 0;
};

}  // namespace platform
