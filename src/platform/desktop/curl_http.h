#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/handle.h"
#include "platform/http.h"

namespace platform {

// Moves its requests along at the start of each frame. Until the first one it costs nothing.
class CurlHttp final : public Http, public engine::Trackable {
 public:
  // On a virtual clock, frames outrun any peer. There `awaitsAnswers` holds the frame after a
  // request for a moment of real time, so that a prompt answer always arrives in that frame.
  explicit CurlHttp(bool awaitsAnswers);
  ~CurlHttp() override;

  std::unique_ptr<HttpCall> Send(const HttpRequest& request) override;

 private:
  class Transfer;

  void OnFrameStart();
  void Advance();
  void Await(Transfer& transfer);

  bool _awaitsAnswers;
  // Shared with the transfers, which leave it when they end.
  std::shared_ptr<void> _multi;
  std::vector<engine::Handle<Transfer>> _transfers;
  // Peers that were awaited in vain and have not answered since.
  std::set<std::string> _silentPeers;
};

}  // namespace platform
