/*
 * Holds the state of a local sign-in. Both ways of signing in go through Answer and differ only in
 * the flag they pass, and a success there is what makes the player id visible.
 */
#pragma once

#include "platform/sign_in.h"

namespace platform {

class Settings;

// Signs in a local player, or refuses to, as the setting "sign_in" says.
class LocalSignIn final : public SignIn {
 public:
  LocalSignIn(const Settings& settings, const std::string& deviceId);

  void Activate() override { _isActive = true; }
  void Authenticate(Done done) override { Answer(false, std::move(done)); }
  void AuthenticateOnRequest(Done done) override { Answer(true, std::move(done)); }
  bool IsAuthenticated() const override { return _isSignedIn; }
  std::string PlayerId() const override { return _isSignedIn ? _playerId : ""; }

 private:
  enum class Behaviour { Accept, Ask, Decline, Fail };

  SignInStatus StatusFor(bool isOnRequest) const;
  void Answer(bool isOnRequest, Done done);

  std::string _playerId;
  // Stays Accept when the setting is missing.
  Behaviour _behaviour = Behaviour::Accept;
  bool _isActive = false;
  // Set by the first success and not cleared by a later refusal.
  bool _isSignedIn = false;
};

}  // namespace platform
