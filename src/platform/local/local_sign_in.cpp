/*
 * Turns the configured behaviour into a status for each request, and delivers it through the
 * mailbox.
 */
#include "platform/local/local_sign_in.h"

#include <array>

#include "platform/local/mailbox.h"
#include "platform/settings.h"

namespace platform {

LocalSignIn::LocalSignIn(const Settings& settings, const std::string& deviceId)
    : _playerId(settings.String("player_id")) {
  if (_playerId.empty()) _playerId = "local-" + deviceId;
  if (const auto chosen = settings.Values().Find("sign_in")) {
    // The names stand in the order of the Behaviour enumerators; keep the two in step.
    _behaviour = chosen->OneOf<Behaviour>(std::array{"accept", "ask", "decline", "fail"});
  }
}

SignInStatus LocalSignIn::StatusFor(bool isOnRequest) const {
  if (!_isActive || _behaviour == Behaviour::Fail) return SignInStatus::InternalError;
  // With "ask", Authenticate is declined and AuthenticateOnRequest succeeds.
  const bool agrees =
      _behaviour == Behaviour::Accept || (_behaviour == Behaviour::Ask && isOnRequest);
  return agrees ? SignInStatus::Success : SignInStatus::Declined;
}

void LocalSignIn::Answer(bool isOnRequest, Done done) {
  // The status is settled at the call, so a later Activate does not change it.
  AnswerLater([this, status = StatusFor(isOnRequest), done = std::move(done)] {
    _isSignedIn |= status == SignInStatus::Success;
    done(status);
  });
}

}  // namespace platform
