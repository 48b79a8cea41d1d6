// The ad network's consent service. Reach it as engine::Service<Consent>(). Answers come on the
// main thread, in a later frame; an empty error text is success.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/signal.h"

namespace platform {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
enum class DebugGeography { Disabled, Eea, NotEea, RegulatedUsState, Other };

struct ConsentRequest {
  bool isUnderAgeOfConsent = false;
  // Applies only to the listed devices.
  DebugGeography debugGeography = DebugGeography::Disabled;
  std::vector<std::string> testDeviceHashedIds;
};

class ConsentForm {
 public:
  virtual ~ConsentForm() = default;
  // `done` runs once the form has left the screen, answered or not.
  virtual void Show(engine::Callback<const std::string&> done) = 0;
};

class Consent {
 public:
  using FormLoaded = engine::Callback<std::shared_ptr<ConsentForm>, const std::string&>;

  virtual ~Consent() = default;

  virtual void Update(const ConsentRequest& request, engine::Callback<const std::string&> done) = 0;
  virtual ConsentStatus Status() const = 0;
  virtual bool IsFormAvailable() const = 0;
  virtual void LoadForm(FormLoaded done) = 0;
};

}  // namespace platform
