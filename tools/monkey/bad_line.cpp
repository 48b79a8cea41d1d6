/*
 * Send wraps each request in a Call that holds either the real service's call or a made-up
 * refusal, and draws a due time for it. At the start of a frame Deliver copies the inner answer
 * into the Call's own response, once it has come and is due, and may then damage it. The caller
 * owns the Call while the line keeps a handle, so a dropped request falls out of the list.
 */
#include "monkey/bad_line.h"

#include <fmt/core.h>

#include "core/game.h"
#include "engine/world.h"
#include "monkey/monkey.h"
#include "monkey/mutation.h"
#include "monkey/trail.h"

namespace quindle {

namespace {

constexpr int kRefusedPercent = 15;

}  // namespace

class BadLine::Call final : public HttpCall, public Trackable {
 public:
  // None for a request that was refused.
  std::unique_ptr<HttpCall> real;
  std::optional<HttpResponse> refusal;
  // On the real clock.
  double due = 0;
  // Set for a profile request that reached the service.
  bool* answerLost = nullptr;

  ~Call() override {
    if (answerLost && !response) *answerLost = true;
  }

  const std::optional<HttpResponse>& Answer() const { return real ? real->response : refusal; }
};

void BadLine::Install(std::uint64_t seed, int damagedPercent, long& damaged,
                      bool& profileAnswerLost) {
  World::Current().Provide<Http>(
      std::make_shared<BadLine>(seed, damagedPercent, damaged, profileAnswerLost));
}

BadLine::BadLine(std::uint64_t seed, int damagedPercent, long& damaged, bool& profileAnswerLost)
    : _real(Service<Http>()),
      _dice(seed),
      _refusals(~seed),
      _damagedPercent(damagedPercent),
      _damaged(damaged),
      _profileAnswerLost(profileAnswerLost) {
  World::Current().onFrameStart.Add(this, &BadLine::Deliver);
}

std::unique_ptr<HttpCall> BadLine::Send(const HttpRequest& request) {
  auto call = std::make_unique<Call>();
  call->refusal = Refusal(request);
  if (!call->refusal) call->real = _real.Send(request);
  if (call->real && request.url.ends_with("/user")) call->answerLost = &_profileAnswerLost;
  // Nine equally likely delays: four answers in nine are due at once, and 1e9 seconds is never in
  // practice.
  call->due = Time::Now(Clock::Real) + _dice.OneOf({0.0, 0.0, 0.0, 0.0, 0.1, 0.5, 2.0, 20.0, 1e9});
  _calls.emplace_back(*call);
  return call;
}

bool BadLine::HasAnsweredAll() {
  const auto* line = dynamic_cast<const BadLine*>(&Service<Http>());
  // After an answer in frame 100 this stays false up to and including frame 102.
  return line && Time::FrameCount() > line->_lastAnswerFrame + 2 &&
         std::ranges::all_of(line->_calls,
                             [](const Handle<Call>& call) { return !call || call->response; });
}

void BadLine::Deliver() {
  // Answered calls leave the list before the loop, so none is answered or damaged a second time.
  std::erase_if(_calls, [](const Handle<Call>& call) { return !call || call->response; });
  for (const Handle<Call>& call : _calls) {
    if (!call->Answer() || Time::Now(Clock::Real) < call->due) continue;
    call->response = call->Answer();
    _lastAnswerFrame = Time::FrameCount();
    // This has to come before Damage, which may overwrite the status: what counts is that the
    // service accepted, not what the game is then told.
    if (call->answerLost && call->response->status / 100 == 2) _profileAnswerLost = false;
    if (_dice.Percent(_damagedPercent)) Damage(*call->response);
  }
}

void BadLine::Damage(HttpResponse& response) {
  ++_damaged;
  if (_dice.Percent(10)) response.status = _dice.OneOf({0, 204, 302, 401, 500});
  response.text = MutatedText(response.text, _dice);
  Trail::Add("the server answers " + response.text);
}

std::optional<HttpResponse> BadLine::Refusal(const HttpRequest& request) {
  const bool isPlayScore = request.url.ends_with("/score") && Monkey::IsInGame();
  // The refusal dice are rolled just for a request that qualifies, so other requests do not shift
  // their sequence.
  if (!(isPlayScore || request.url.ends_with("/user")) || !_refusals.Percent(kRefusedPercent)) {
    return std::nullopt;
  }
  Trail::Add(fmt::format("the server refuses {} {}", request.method,
                         request.url.substr(request.url.rfind('/'))));
  return HttpResponse{.status = 500,
                      .text = isPlayScore ? kScoreRefusedInPlay : "error: the server is down"};
}

}  // namespace quindle
