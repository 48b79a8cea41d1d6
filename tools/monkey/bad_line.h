#pragma once

#include "engine/signal.h"
#include "monkey/dice.h"
#include "platform/http.h"

namespace quindle {

// Stands between the game and the web. Answers come late or never, and some of them damaged. Some
// profile requests, and some scores sent from play, are refused before they reach the service, as
// a host that is down refuses them.
class BadLine final : public platform::Http, public engine::Trackable {
 public:
  // Takes the place of the running game's own service. `damaged` counts the damaged answers.
  // `profileAnswerLost` is set when a profile request reached the service but the game let go of it
  // (at a restart or a reload) before its answer came, so that the service may hold a choice that
  // the device never heard was taken; it is cleared when the next acceptance reaches the game.
  static void Install(std::uint64_t seed, int damagedPercent, long& damaged,
                      bool& profileAnswerLost);
  // Every request that the game still waits for has been answered, two frames ago or earlier, so
  // that the game has taken the answers in.
  static bool HasAnsweredAll();
  // The answer to a score that was sent from play and refused, which nobody is to be told of.
  static constexpr const char* kScoreRefusedInPlay = "error: no scores are taken just now";

  BadLine(std::uint64_t seed, int damagedPercent, long& damaged, bool& profileAnswerLost);
  std::unique_ptr<platform::HttpCall> Send(const platform::HttpRequest& request) override;

 private:
  class Call;

  void Deliver();
  void Damage(platform::HttpResponse& response);
  // The answer of a host that is down, for a request that it refuses.
  std::optional<platform::HttpResponse> Refusal(const platform::HttpRequest& request);

  platform::Http& _real;
  Dice _dice;
  // Of their own, so that the other answers come as they did before there were refusals.
  Dice _refusals;
  int _damagedPercent;
  long& _damaged;
  bool& _profileAnswerLost;
  std::vector<engine::Handle<Call>> _calls;
  std::int64_t _lastAnswerFrame = 0;
};

}  // namespace quindle
