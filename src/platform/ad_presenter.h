// A real ad network draws its own views. Its stand-in has none, and borrows the scene's.
#pragma once

#include <functional>
#include <optional>

#include "engine/component.h"

namespace platform {

class AdPresenter : public engine::Component {
 public:
  // Yes or no to personalised ads; nothing when the form was dismissed.
  using ConsentAnswer = std::function<void(std::optional<bool>)>;

  static inline engine::Handle<AdPresenter> Instance;

  // Covers the screen and takes all input until the player closes it. `rewardSeconds` is 0 for a
  // card without a reward.
  virtual void ShowCard(float rewardSeconds, engine::Action onClosed) = 0;
  virtual bool IsCardShown() const = 0;
  virtual void ShowRewardEarned() = 0;
  virtual void SetBannerShown(bool isShown) = 0;
  // What tapping an ad does, in place of opening an advertiser's page.
  virtual void FollowAd() = 0;
  virtual void ShowConsentForm(ConsentAnswer onClosed) = 0;

  void OnCreate() override { Instance = this; }
};

}  // namespace platform
