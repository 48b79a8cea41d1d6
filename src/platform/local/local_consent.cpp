/*
 * Keeps the player's consent as one word in a file, and answers through the mailbox. Update reads
 * the word and sets the status, and any status but Unknown makes the form available. An answered
 * form goes to Keep, which sets the status before it writes the file, so a failed write still
 * counts for this run.
 */
#include "platform/local/local_consent.h"

#include <fstream>

#include "engine/log.h"
#include "platform/ad_presenter.h"
#include "platform/local/mailbox.h"

namespace platform {
namespace {

constexpr const char* kAccepted = "accepted";
constexpr const char* kDeclined = "declined";

}  // namespace

class LocalConsent::Form final : public ConsentForm {
 public:
  explicit Form(LocalConsent& service) : _service(service) {}

  void Show(engine::Callback<const std::string&> done) override {
    AdPresenter::Instance->ShowConsentForm([&service = _service, done](std::optional<bool> answer) {
      // A form closed without an answer changes neither the status nor the file.
      if (answer) service.Keep(*answer);
      AnswerLater([done] { done(""); });
    });
  }

 private:
  LocalConsent& _service;
};

void LocalConsent::Update(const ConsentRequest&, engine::Callback<const std::string&> done) {
  AnswerLater([this, done] {
    std::string answer;
    // A missing or empty file leaves the string empty, which counts as no answer.
    std::ifstream(_file) >> answer;
    if (answer == kAccepted || answer == kDeclined) {
      // Obtained means that there is an answer, be it yes or no.
      _status = ConsentStatus::Obtained;
    } else {
      _status = _isRequired ? ConsentStatus::Required : ConsentStatus::NotRequired;
    }
    done("");
  });
}

void LocalConsent::LoadForm(FormLoaded done) {
  AnswerLater([this, done] { done(std::make_shared<Form>(*this), ""); });
}

void LocalConsent::Keep(bool isAccepted) {
  _status = ConsentStatus::Obtained;
  if (!(std::ofstream(_file) << (isAccepted ? kAccepted : kDeclined) << std::endl)) {
    engine::Log::Problem("cannot write {}, so the consent will be asked again", _file.string());
  }
}

}  // namespace platform
