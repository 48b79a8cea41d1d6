/*
 * Copies the ad unit ids out of the settings once, into a production and a test table indexed by
 * format, so that a lookup never goes back to the settings.
 */
#include "platform/ads.h"

#include "platform/settings.h"

namespace platform {

AdUnits::AdUnits(const Settings& settings) {
  for (std::size_t i = 0; i < kAdFormatNames.size(); ++i) {
    const std::string format(kAdFormatNames[i]);
    _production[i] = settings.String("ad_unit_" + format, "quindle/" + format);
    _test[i] = AdFormat(i) == AdFormat::RewardedInterstitial
                   ? _production[i]
                   : settings.String("ad_test_unit_" + format, "test/" + format);
  }
}

const std::string& AdUnits::For(AdFormat format, bool isTestMode) const {
  // `at` throws for a value outside the named formats.
  return (isTestMode ? _test : _production).at(static_cast<std::size_t>(format));
}

}  // namespace platform
