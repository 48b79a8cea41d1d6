#pragma once

#include <filesystem>

#include "platform/consent.h"

namespace platform {

// Its form is always available. The answer is kept in a file of its own, as the real service keeps
// it outside the game's store.
class LocalConsent final : public Consent {
 public:
  LocalConsent(std::filesystem::path file, bool isRequired)
      : _file(std::move(file)), _isRequired(isRequired) {}

  void Update(const ConsentRequest& request, engine::Callback<const std::string&> done) override;
  ConsentStatus Status() const override { return _status; }
  bool IsFormAvailable() const override { return _status != ConsentStatus::Unknown; }
  void LoadForm(FormLoaded done) override;

 private:
  class Form;

  void Keep(bool isAccepted);

  std::filesystem::path _file;
  bool _isRequired;
  ConsentStatus _status = ConsentStatus::Unknown;
};

}  // namespace platform
