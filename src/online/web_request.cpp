/*
 * Sends a web request, judges its answer, and reports failures in the log and the popup. The
 * constructor sends at once; the owning routine must then await Answered before it uses Body or
 * Succeeded, since both dereference the response unchecked. Shortened is shared by the popup and
 * the name labels.
 */
#include "online/web_request.h"

#include <algorithm>
#include <utility>

#include "core/internet_checker.h"
#include "core/messages.h"
#include "engine/log.h"
#include "engine/render/text.h"
#include "engine/world.h"

namespace quindle {
namespace {

// Accents and other marks that are drawn over the letter before them, and the selectors of a
// letter's form.
bool BelongsToLetterBefore(char32_t character) {
  constexpr std::pair<char32_t, char32_t> kRanges[] = {{0x0300, 0x036F}, {0x1AB0, 0x1AFF},
                                                       {0x1DC0, 0x1DFF}, {0x20D0, 0x20FF},
                                                       {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F}};
  return std::ranges::any_of(kRanges, [character](const auto& range) {
    return range.first <= character && character <= range.second;
  });
}

}  // namespace

WebRequest::WebRequest(std::string method, const WebHost& host, std::string_view path,
                       std::string body, std::string signature) {
  HttpRequest request{
      .method = std::move(method), .url = host.url + std::string(path), .body = std::move(body)};
  request.headers.emplace_back("authorization", host.key);
  if (!signature.empty()) request.headers.emplace_back("authorizationscore", std::move(signature));
  request.headers.emplace_back("Content-Type", "application/json; charset=utf-8");
  // Names the request in the log: "/leaderboard" gives "leaderboard".
  _lastPathSegment = request.url.substr(request.url.rfind('/') + 1);
  _call = Service<Http>().Send(request);
}

Wait WebRequest::Answered() const {
  // Holds the call's own pointer, so the WebRequest that owns the call must live until the wait
  // ends.
  return Until([call = _call.get()] { return call->response.has_value(); });
}

bool WebRequest::Succeeded(bool isRecord, bool isQuiet) const {
  const HttpResponse& response = *_call->response;
  if (!response.error.empty()) {
    Log::Error("{}: Error: {}", _lastPathSegment, response.error);
    if (!isQuiet) ShowError("Error: " + response.error);
    return false;
  }
  Log::Info("{}: {} {}", _lastPathSegment, response.status, response.text);
  // A 200 whose text contains "error" fails unless the caller recognised its record. A status
  // outside 200 to 299 fails either way.
  const bool saysError = !isRecord && response.text.find("error") != std::string::npos;
  if (response.status / 100 == 2 && !saysError) return true;
  if (!isQuiet) ShowError(response.text);
  return false;
}

void ShowError(const std::string& text) {
  // More would have to be drawn too small to read.
  constexpr std::size_t kLongest = 240;
  PopupErrorConnection::Instance->Open(Shortened(text, kLongest, kLongest), "Error");
}

void ShowUnreadableAnswer() {
  ShowError("The server's answer cannot be read. Nothing was changed.");
}

bool IsOnline() { return InternetChecker::Instance->IsHasWifi(); }

// Both counts grow in one pass. With 12 and 9, take 8 letters, an emoji of 2 units and 4 letters:
// the emoji reaches 10, so 8 characters are kept, and the third letter after it reaches 13, which
// brings the cut.
std::string Shortened(std::string_view text, std::size_t longest, std::size_t kept) {
  const std::u32string characters = DecodeUtf8(text);
  std::size_t units = 0, keptCharacters = 0;
  for (const char32_t character : characters) {
    units += character > 0xFFFF ? 2 : 1;
    if (units <= kept) ++keptCharacters;
    if (units <= longest) continue;
    // A letter goes with its marks, or not at all.
    while (keptCharacters > 0 && BelongsToLetterBefore(characters[keptCharacters])) {
      // If the ninth character is an "e" and the tenth its combining accent, a cut after nine
      // steps back to eight, dropping both.
      --keptCharacters;
    }
    return EncodeUtf8(characters.substr(0, keptCharacters)) + "...";
  }
  return std::string(text);
}

}  // namespace quindle
