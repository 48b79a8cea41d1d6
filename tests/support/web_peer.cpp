/*
 * Serves HTTP on a loopback port from one thread, one connection at a time. Serve reads a request,
 * records it and asks the responder, then sends the reply or keeps the connection silent for
 * AnswerLatestSilent. The lock guards the responder, the requests and the silent connections,
 * which the test's thread also uses.
 */
#include "support/web_peer.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <unistd.h>

#include <stdexcept>
#include <utility>

namespace quindle {
namespace {

void Send(int connection, const WebPeer::Reply& reply) {
  const std::string bytes =
      fmt::format("HTTP/1.1 {} Status\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}",
                  reply.status, reply.text.size(), reply.text);
  // Without MSG_NOSIGNAL, a client that has hung up would end the whole test process with SIGPIPE.
  send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
  close(connection);
}

std::optional<WebPeer::Request> ReadRequest(int connection) {
  WebPeer::Request request;
  // Reading byte by byte stops exactly at the blank line, so the body is left for the second read.
  for (char byte = 0; !request.head.ends_with("\r\n\r\n"); request.head += byte) {
    if (recv(connection, &byte, 1, 0) != 1) return std::nullopt;
  }
  constexpr std::string_view kLength = "Content-Length: ";
  request.body.resize(std::stoul(request.head.substr(request.head.find(kLength) + kLength.size())));
  recv(connection, request.body.data(), request.body.size(), MSG_WAITALL);
  return request;
}

}  // namespace

WebPeer::WebPeer() : _listener(socket(AF_INET, SOCK_STREAM, 0)) {
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  // The port is zero, so the system picks a free one, and getsockname writes it back into the
  // address.
  if (bind(_listener, generic, size) != 0 || listen(_listener, 8) != 0 ||
      getsockname(_listener, generic, &size) != 0) {
    throw std::runtime_error("no loopback port");
  }
  _authority = fmt::format("127.0.0.1:{}", ntohs(address.sin_port));
  // Must come before the thread starts, which may call the responder at once.
  Answer(Reply{200, "ok"});
  _thread = std::thread(&WebPeer::Serve, this);
}

void WebPeer::AnswerBy(Responder responder) {
  const std::lock_guard guard(_lock);
  _responder = std::move(responder);
}

void WebPeer::Answer(std::optional<Reply> reply) {
  AnswerBy([reply](const Request&) { return reply; });
}

std::vector<WebPeer::Request> WebPeer::TakeRequests() {
  const std::lock_guard guard(_lock);
  return std::exchange(_requests, {});
}

bool WebPeer::AnswerLatestSilent(const Reply& reply) {
  const std::lock_guard guard(_lock);
  if (_silent.empty()) return false;
  Send(_silent.back(), reply);
  _silent.pop_back();
  return true;
}

void WebPeer::Close() {
  if (!_thread.joinable()) return;
  // Wakes the thread from accept, so that join can return. The descriptor is closed only after the
  // thread has stopped using it.
  shutdown(_listener, SHUT_RDWR);
  _thread.join();
  close(_listener);
}

void WebPeer::Serve() {
  for (int connection = 0; (connection = accept(_listener, nullptr, nullptr)) >= 0;) {
    const std::optional<Request> request = ReadRequest(connection);
    const std::lock_guard guard(_lock);
    std::optional<Reply> reply;
    if (request) {
      _requests.push_back(*request);
      // Runs with the lock held, so a responder must not call the peer's locking methods.
      reply = _responder(*request);
    }
    reply ? Send(connection, *reply) : _silent.push_back(connection);
  }
  const std::lock_guard guard(_lock);
  for (const int connection : std::exchange(_silent, {})) close(connection);
}

}  // namespace quindle
