// A loopback web host that notes the bytes it is sent and answers as a test tells it to.
#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace quindle {

class WebPeer {
 public:
  struct Request {
    // Up to and with the blank line.
    std::string head;
    std::string body;
  };
  struct Reply {
    int status = 200;
    std::string text;
  };
  // Runs on the peer's thread. No reply leaves the connection open and silent.
  using Responder = std::function<std::optional<Reply>(const Request&)>;

  WebPeer();
  ~WebPeer() { Close(); }

  // Such as "127.0.0.1:40000".
  const std::string& Authority() const { return _authority; }
  void AnswerBy(Responder responder);
  void Answer(std::optional<Reply> reply);
  // What has come since the last call.
  std::vector<Request> TakeRequests();
  // Answers the request left silent most recently, so that answers can come in any order. False
  // when none is left.
  bool AnswerLatestSilent(const Reply& reply);
  // Connections are refused from here on.
  void Close();

 private:
  void Serve();

  int _listener;
  std::string _authority;
  std::mutex _lock;
  Responder _responder;
  std::vector<Request> _requests;
  // Connections left open without an answer.
  std::vector<int> _silent;
  std::thread _thread;
};

}  // namespace quindle
