// The games-services account. Reach it as engine::Service<SignIn>().
#pragma once

#include <string>

#include "engine/signal.h"

namespace platform {

enum class SignInStatus { Success, InternalError, Declined };

class SignIn {
 public:
  // Runs on the main thread, in a later frame.
  using Done = engine::Callback<SignInStatus>;

  virtual ~SignIn() = default;

  // Before either way of signing in.
  virtual void Activate() = 0;
  // The first asks the player nothing.
  virtual void Authenticate(Done done) = 0;
  virtual void AuthenticateOnRequest(Done done) = 0;
  virtual bool IsAuthenticated() const = 0;
  // Empty until the player is signed in.
  virtual std::string PlayerId() const = 0;
};

}  // namespace platform
