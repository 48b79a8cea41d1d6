/*
 * Finds out how the machine is connected, looks up hosts as IPv4 text and times replies from them.
 * `Resolve` blocks during the lookup, while a ping only starts in its constructor and is then
 * polled until it yields milliseconds, or -1 for a failure. The ping sets no time limit of its
 * own: a caller that has waited long enough destroys it, which closes the socket.
 */
#include "platform/desktop/desktop_network.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <stdexcept>

namespace platform {
namespace {

constexpr int kFailed = -1;
constexpr std::uint16_t kFallbackPort = 443;

std::optional<in_addr> ParseAddress(const std::string& text) {
  in_addr address{};
  if (inet_pton(AF_INET, text.c_str(), &address) != 1) return std::nullopt;
  return address;
}

// The kernel's names for mobile modems.
bool IsCarrierInterface(std::string_view name) {
  return name.starts_with("ww") || name.starts_with("rmnet");
}

class FinishedPing final : public Ping {
 public:
  explicit FinishedPing(int replyTime) : _replyTime(replyTime) {}
  std::optional<int> Poll() override { return _replyTime; }

 private:
  int _replyTime;
};

class SocketPing final : public Ping {
 public:
  explicit SocketPing(in_addr host) {
    // Only the TCP fallback uses the port; an echo has none.
    sockaddr_in peer{.sin_family = AF_INET, .sin_port = htons(kFallbackPort), .sin_addr = host};
    constexpr int kFlags = SOCK_NONBLOCK | SOCK_CLOEXEC;
    // The kernel may refuse this socket to an ordinary user, and that refusal selects the TCP
    // fallback.
    _socket = socket(AF_INET, SOCK_DGRAM | kFlags, IPPROTO_ICMP);
    _isEcho = _socket >= 0;
    if (!_isEcho) _socket = socket(AF_INET, SOCK_STREAM | kFlags, 0);

    // The kernel fills in the request's id and checksum.
    const icmphdr request{.type = ICMP_ECHO};
    if (connect(_socket, reinterpret_cast<sockaddr*>(&peer), sizeof peer) != 0 ||
        (_isEcho && send(_socket, &request, sizeof request, 0) < 0)) {
      // EINPROGRESS is how a non-blocking connect normally begins. Other errors settle the ping at
      // once, such as the bad descriptor left when neither socket could be made.
      if (errno != EINPROGRESS) Finish(errno);
    }
  }
  SocketPing(const SocketPing&) = delete;
  SocketPing& operator=(const SocketPing&) = delete;
  ~SocketPing() override {
    if (_socket >= 0) close(_socket);
  }

  std::optional<int> Poll() override {
    // An echo is over when there is a reply to read, a connect when the socket becomes writable.
    // Failures wake the poll as well, so SO_ERROR has to tell which it was.
    pollfd watched{.fd = _socket, .events = static_cast<short>(_isEcho ? POLLIN : POLLOUT)};
    if (!_replyTime && poll(&watched, 1, 0) > 0) {
      int error = 0;
      socklen_t size = sizeof error;
      Finish(getsockopt(_socket, SOL_SOCKET, SO_ERROR, &error, &size) == 0 ? error : errno);
    }
    return _replyTime;
  }

 private:
  using Stopwatch = std::chrono::steady_clock;

  void Finish(int error) {
    const bool isAnswered = error == 0 || (!_isEcho && error == ECONNREFUSED);
    // The clock stops at the poll that notices the reply, not at its arrival: a reply after 20 ms
    // that is first polled at 33 ms counts as 33. Polling rarely makes the times longer.
    const std::chrono::duration<double, std::milli> taken = Stopwatch::now() - _startedAt;
    _replyTime = isAnswered ? static_cast<int>(taken.count()) : kFailed;
  }

  int _socket = -1;
  bool _isEcho = false;
  // Set before the constructor's body runs, so the time includes opening the socket.
  Stopwatch::time_point _startedAt = Stopwatch::now();
  std::optional<int> _replyTime;
};

}  // namespace

bool IsThisMachine(const std::string& host) {
  // The prefix alone would also accept a name such as "127.example". `CurlHttp` permits
  // unencrypted requests on the strength of this answer, so it must hold only for real loopback
  // addresses.
  return host == "localhost" || (host.starts_with("127.") && ParseAddress(host));
}

DesktopNetwork::DesktopNetwork(const std::string& probeHost)
    : _servicesAreLocal(IsThisMachine(probeHost)) {}

Reachability DesktopNetwork::Reach() const {
  if (_servicesAreLocal) return Reachability::LocalNetwork;
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return Reachability::None;
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, freeifaddrs);

  Reachability reach = Reachability::None;
  for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
    // Comparing both flags with one of them asks for a running interface that is not the loopback.
    const bool isLinked = (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    if (!isLinked || !entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET) continue;
    // Any other network outranks a modem whatever the order: wwan0 followed by eth0 still gives
    // the local network. An interface with only IPv6 addresses does not count.
    if (!IsCarrierInterface(entry->ifa_name)) return Reachability::LocalNetwork;
    reach = Reachability::CarrierData;
  }
  return reach;
}

std::string DesktopNetwork::Resolve(const std::string& host) const {
  // A resolver may ask a name server even about these two.
  if (host == "localhost") return "127.0.0.1";
  if (host.empty()) throw std::runtime_error("there is no probe host, so the game is offline");

  const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
  addrinfo* found = nullptr;
  if (const int error = getaddrinfo(host.c_str(), nullptr, &wanted, &found); error != 0) {
    throw std::runtime_error("cannot look up " + host + ": " + gai_strerror(error));
  }
  std::array<char, INET_ADDRSTRLEN> text{};
  // Takes the first address found. The cast holds because only AF_INET was asked for.
  inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(found->ai_addr)->sin_addr, text.data(),
            text.size());
  freeaddrinfo(found);
  return text.data();
}

std::unique_ptr<Ping> DesktopNetwork::StartPing(const std::string& address) const {
  if (IsThisMachine(address)) return std::make_unique<FinishedPing>(0);
  return StartSocketPing(address);
}

std::unique_ptr<Ping> StartSocketPing(const std::string& address) {
  // Names are not looked up here; text that is not an IPv4 address becomes a ping that has already
  // failed.
  if (const auto host = ParseAddress(address)) return std::make_unique<SocketPing>(*host);
  return std::make_unique<FinishedPing>(kFailed);
}

}  // namespace platform
