#pragma once

#include <cstdint>
#include <string>

#include "platform/runtime/Coroutine.h"
#include "platform/scene/Component.h"

namespace Vantor {

/// Keeps one rewarded ad loaded through the ad network of the native backend, and tells the scripts on
/// "SDKEvent" when the player has earned a reward: {"msg": "RewardAd", "data": {"event": <unit>, "key":
/// <the key of the latest show>}}. A failed load tries again after 2^min(6, failures in a row) seconds
/// (2, 4, 8 ... 64, 64 s, scaled time); a loaded ad resets the count; a closed ad, or one that failed to show,
/// has the next one loaded at once. The bridge makes it on a persistent object once the network has started.
class AdMediationAdScript : public platform::Component {
 public:
  /// The rewarded-ad unit: the build's setting "ads.reward_unit", read when the component wakes.
  std::string adUnitId;
  /// The key of the latest show request.
  std::string adKey;
  /// Failed loads in a row.
  int32_t retryAttempt = 0;

  /// Takes the network's rewarded-ad reports, then loads the first ad.
  void InitializeRewardedAds();
  void LoadRewardedAd();
  /// Seconds before the next try after `failures` failed loads in a row.
  static float RetryDelaySeconds(int32_t failures);

 protected:
  void Awake() override;

 private:
  void OnLoaded();
  void OnLoadFailed();
  void OnRewardReceived();
  platform::Coroutine RetryAfter(float seconds);

  platform::CoroutineHandle retry_;
};

}  // namespace Vantor
