// The one shape of the game's web requests, and how their failures reach the player.
#pragma once

#include <memory>

#include "core/game.h"
#include "platform/http.h"
#include "platform/web_hosts.h"

namespace quindle {

// Lives in the routine that awaits it, so the request is given up when that ends.
class WebRequest {
 public:
  // Sends at once, to the host's address with `path` appended.
  WebRequest(std::string method, const WebHost& host, std::string_view path, std::string body,
             std::string signature = {});

  Wait Answered() const;
  // The rest is for after that wait.
  const std::string& Body() const { return _call->response->text; }
  // When it did not, the message popup says why, unless `isQuiet`: a request that the player did
  // not make just now fails in the log alone. The services report some failures only by the word
  // "error", which may also be part of a name: `isRecord` tells that the text is the record asked
  // for.
  bool Succeeded(bool isRecord = false, bool isQuiet = false) const;

 private:
  std::string _lastPathSegment;
  std::unique_ptr<HttpCall> _call;
};

// The message popup, titled "Error".
void ShowError(const std::string& text);
void ShowUnreadableAnswer();

// The last word of the connection check.
bool IsOnline();

// Lengths count 16-bit units, as the services do. A text of up to `longest` is left whole; a longer
// one becomes its first `kept` and "...", and is never cut inside a character.
std::string Shortened(std::string_view text, std::size_t longest, std::size_t kept);

}  // namespace quindle
