/*
 * Runs HTTP requests on one shared curl multi handle. `Send` queues a transfer and gives the
 * caller its only owner; each frame start then drives the queued transfers and puts their outcome
 * in `response`. The list here holds only handles, so letting go of a call cancels it, and the
 * next frame start sweeps out the empty entry. When answers are awaited, a new transfer may also
 * hold the first frame that sees it.
 */
#include "platform/desktop/curl_http.h"

#include <curl/curl.h>

#include <chrono>

#include "engine/world.h"
#include "platform/desktop/desktop_network.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

// In bytes. A full snapshot is a few tens of thousands.
constexpr std::size_t kLargestAnswer = 1 << 20;
constexpr auto kPatience = 1000ms;
// Just enough to notice that a silent peer has come back.
constexpr auto kPatienceWithSilentPeer = 25ms;

// Empty when the address has no such part, or is no address.
std::string UrlPart(const std::string& url, CURLUPart part) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
  char* found = nullptr;
  // Without a scheme the address counts as https, as it does for the transfer itself, and without
  // a port it gets the scheme's own, so plain https yields 443.
  curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_DEFAULT_SCHEME);
  curl_url_get(parsed.get(), part, &found, CURLU_DEFAULT_PORT);
  const std::string text = found ? found : "";
  curl_free(found);
  return text;
}

}  // namespace

class CurlHttp::Transfer final : public HttpCall, public engine::Trackable {
 public:
  Transfer(std::shared_ptr<void> multi, const HttpRequest& request) : _multi(std::move(multi)) {
    const std::string host = UrlPart(request.url, CURLUPART_HOST);
    // The port is part of the key, so one silent service does not shorten the wait for another on
    // the same host.
    peer = host + ":" + UrlPart(request.url, CURLUPART_PORT);

    for (const auto& [name, value] : request.headers) AddHeader(name + ": " + value);
    // A name alone removes a header that curl would add.
    AddHeader("Accept:");
    AddHeader("Expect:");

    Set(CURLOPT_URL, request.url.c_str());
    // The credential crosses the network only encrypted. This machine's own services may be plain.
    const bool isThisMachine = host == "[::1]" || IsThisMachine(host);
    Set(CURLOPT_PROTOCOLS_STR, isThisMachine ? "http,https" : "https");
    Set(CURLOPT_DEFAULT_PROTOCOL, "https");
    // A proxy set in the environment would look for a loopback address on its own machine.
    if (isThisMachine) Set(CURLOPT_NOPROXY, "*");
    Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
    Set(CURLOPT_HTTPHEADER, _headers);
    // The size must be set before the copy: curl then copies exactly that many bytes, zero bytes
    // included, and the request need not outlive this constructor.
    Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
    Set(CURLOPT_COPYPOSTFIELDS, request.body.data());
    Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    Set(CURLOPT_WRITEDATA, this);
    // Lets `Advance` get from a finished curl handle back to its transfer.
    Set(CURLOPT_PRIVATE, this);
    // Or giving up would wait for a name lookup that hangs.
    Set(CURLOPT_QUICK_EXIT, 1L);
    // A transfer that cannot be queued ends here with an error, and the next frame start drops it.
    if (curl_multi_add_handle(_multi.get(), _easy) != CURLM_OK) Finish(CURLE_FAILED_INIT);
  }
  // The order matters: curl wants the handle out of the multi before it is cleaned up, and it uses
  // the header list without copying it, so the list goes last.
  ~Transfer() override {
    curl_multi_remove_handle(_multi.get(), _easy);
    curl_easy_cleanup(_easy);
    curl_slist_free_all(_headers);
  }

  void Finish(CURLcode result) {
    if (result != CURLE_OK) {
      response = {.error = _isTooLarge ? "The answer is too large" : curl_easy_strerror(result)};
      return;
    }
    // An HTTP error such as 404 also arrives here, as a status with its text; `error` is only for
    // transfers that broke down.
    long status = 0;
    curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
    response = {.status = static_cast<int>(status), .text = std::move(_received)};
  }

  // Host and port.
  std::string peer;
  bool wasAwaited = false;

 private:
  template <class Value>
  void Set(CURLoption option, Value value) {
    curl_easy_setopt(_easy, option, value);
  }
  void AddHeader(const std::string& line) { _headers = curl_slist_append(_headers, line.c_str()); }

  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    // Checked before appending, so the text never outgrows the limit: with 1,048,000 bytes held,
    // 576 more still fit and 577 abort the transfer. curl always passes 1 as the unnamed size, so
    // `count` is in bytes.
    transfer._isTooLarge = transfer._received.size() + count > kLargestAnswer;
    if (transfer._isTooLarge) return CURL_WRITEFUNC_ERROR;
    transfer._received.append(bytes, count);
    return count;
  }

  // Keeps the multi handle alive for a call that outlasts its `CurlHttp`.
  std::shared_ptr<void> _multi;
  CURL* _easy = curl_easy_init();
  curl_slist* _headers = nullptr;
  std::string _received;
  bool _isTooLarge = false;
};

CurlHttp::CurlHttp(bool awaitsAnswers) : _awaitsAnswers(awaitsAnswers) {
  engine::World::Current().onFrameStart.Add(this, &CurlHttp::OnFrameStart);
}

CurlHttp::~CurlHttp() = default;

std::unique_ptr<HttpCall> CurlHttp::Send(const HttpRequest& request) {
  if (!_multi) {
    // Once for the process, which may make many worlds.
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi = {curl_multi_init(), curl_multi_cleanup};
  }
  auto transfer = std::make_unique<Transfer>(_multi, request);
  _transfers.emplace_back(*transfer);
  return transfer;
}

void CurlHttp::OnFrameStart() {
  // Sweeping first means that the handles used below are not null.
  std::erase_if(_transfers, [](const auto& transfer) { return !transfer || transfer->response; });
  if (_transfers.empty()) return;
  Advance();
  if (!_awaitsAnswers) return;
  for (const auto& transfer : _transfers) {
    if (!std::exchange(transfer->wasAwaited, true)) Await(*transfer);
  }
}

void CurlHttp::Advance() {
  int left = 0;
  curl_multi_perform(_multi.get(), &left);
  while (const CURLMsg* news = curl_multi_info_read(_multi.get(), &left)) {
    void* owner = nullptr;
    curl_easy_getinfo(news->easy_handle, CURLINFO_PRIVATE, &owner);
    auto& transfer = *static_cast<Transfer*>(owner);
    transfer.Finish(news->data.result);
    // A failure counts as a sign of life too, so the next request to this peer gets the full
    // patience again.
    _silentPeers.erase(transfer.peer);
  }
}

// Holds the frame until this transfer ends or patience runs out. Two new requests to one peer that
// stays silent cost about 1025 ms, not 2000: the first waits 1000 and marks the peer, the second
// waits 25. The other transfers move along meanwhile.
void CurlHttp::Await(Transfer& transfer) {
  using Stopwatch = std::chrono::steady_clock;
  constexpr int kLookEveryMilliseconds = 5;
  const auto giveUpAt =
      Stopwatch::now() +
      (_silentPeers.contains(transfer.peer) ? kPatienceWithSilentPeer : kPatience);
  while (!transfer.response && Stopwatch::now() < giveUpAt) {
    curl_multi_poll(_multi.get(), nullptr, 0, kLookEveryMilliseconds, nullptr);
    Advance();
  }
  if (!transfer.response) _silentPeers.insert(transfer.peer);
}

}  // namespace platform
