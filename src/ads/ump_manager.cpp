/*
 * Runs the consent flow as a chain of callbacks: update the consent information, load a form if
 * one is available, and show it if consent is still required.
 */
#include "ads/ump_manager.h"

#include "engine/log.h"
#include "engine/world.h"
#include "platform/consent.h"

namespace quindle {

void UmpManager::OnFirstFrame() {
  Service<Consent>().Update({.isUnderAgeOfConsent = false,
                             .debugGeography = DebugGeography::Eea,
                             .testDeviceHashedIds = {"TEST-DEVICE-HASHED-ID"}},
                            {this, &UmpManager::OnConsentInfoUpdated});
}

void UmpManager::OnConsentInfoUpdated(const std::string& error) {
  if (!error.empty()) return Log::Error("{}", error);
  if (Service<Consent>().IsFormAvailable()) LoadConsentForm();
}

void UmpManager::LoadConsentForm() {
  Service<Consent>().LoadForm({this, &UmpManager::OnLoadConsentForm});
}

void UmpManager::OnLoadConsentForm(std::shared_ptr<ConsentForm> form, const std::string& error) {
  if (!error.empty()) return Log::Error("{}", error);
  // Kept even when consent is not required, so that ShowForm can open it later.
  _consentForm = std::move(form);
  if (Service<Consent>().Status() == ConsentStatus::Required) ShowForm();
}

void UmpManager::ShowForm() {
  if (_consentForm) _consentForm->Show({this, &UmpManager::OnShowForm});
}

void UmpManager::OnShowForm(const std::string& error) {
  if (!error.empty()) return Log::Error("{}", error);
  // Loads a form for the next showing and checks the status again: if it is still Required, the
  // new form opens at once.
  LoadConsentForm();
}

}  // namespace quindle
