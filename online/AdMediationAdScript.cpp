/*
 * Keeps a rewarded ad loading: InitializeRewardedAds hooks the network's reports and starts the
 * first load, and the reports then drive the rest. A closed ad or a failed display loads the next
 * one at once, while a failed load goes through OnLoadFailed and RetryAfter. Awake must have set
 * adUnitId first, since every load passes it on.
 */
#include "online/AdMediationAdScript.h"

#include <algorithm>
#include <exception>

#include "online/KLumenSDKImp.h"
#include "online/SdkTexts.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/data/Json.h"
#include "platform/framework/Messenger.h"
#include "platform/native/NativeBackend.h"

namespace Vantor {

namespace {
constexpr int32_t kLongestBackOffPower = 6;
}  // namespace

void AdMediationAdScript::Awake() {
  adUnitId = kLumenSDK::KLumenSDKImp::Setting(SdkTexts::AdUnitSetting, SdkTexts::AdUnitDefault);
}

float AdMediationAdScript::RetryDelaySeconds(int32_t failures) {
  // The clamp bounds the shift: 3 failures give 1 << 3 = 8 s, 9 failures are cut to 6 and give 64
  // s, and 0 gives 1 s.
  const int32_t power = std::clamp(failures, 0, kLongestBackOffPower);
  return float(int32_t(1) << power);
}

void AdMediationAdScript::InitializeRewardedAds() {
  // The network may report after this component is gone: each handler checks it still stands.
  platform::Ref<AdMediationAdScript> self(this);
  platform::RewardedAdEvents events;
  events.loaded = [self](const std::string&) {
    if (self) self->OnLoaded();
  };
  events.loadFailed = [self](const std::string&, const std::string&) {
    if (self) self->OnLoadFailed();
  };
  events.hidden = [self](const std::string&) {
    if (self) self->LoadRewardedAd();
  };
  events.displayFailed = [self](const std::string&, const std::string&) {
    if (self) self->LoadRewardedAd();
  };
  events.rewardReceived = [self](const std::string&, const std::string&) {
    if (self) self->OnRewardReceived();
  };
  // Displayed, clicked and revenue paid change nothing.
  platform::NativeBridge::backend().ads().SetEvents(std::move(events));
  // The handlers are set before the first load, so its report finds them in place.
  LoadRewardedAd();
}

void AdMediationAdScript::LoadRewardedAd() { platform::NativeBridge::backend().ads().Load(adUnitId); }

void AdMediationAdScript::OnLoaded() { retryAttempt = 0; }

void AdMediationAdScript::OnLoadFailed() {
  ++retryAttempt;
  // The earlier wait is stopped first, so at most one retry waits at a time.
  StopCoroutine(retry_);
  retry_ = StartCoroutine(*this, RetryAfter(RetryDelaySeconds(retryAttempt)));
}

platform::Coroutine AdMediationAdScript::RetryAfter(float seconds) {
  co_await platform::WaitForSeconds(seconds);
  LoadRewardedAd();
}

void AdMediationAdScript::OnRewardReceived() {
  // A std::exception from building or publishing the notice ends as a log line here and does not
  // reach the network's callback.
  try {
    platform::OrderedJson data = platform::OrderedJson::object();
    data[std::string(SdkTexts::EventKey)] = adUnitId;
    data[std::string(SdkTexts::KeyKey)] = adKey;
    platform::OrderedJson notice = platform::OrderedJson::object();
    notice[std::string(SdkTexts::MsgKey)] = std::string(SdkTexts::RewardAdMsg);
    notice[std::string(SdkTexts::DataKey)] = std::move(data);
    platform::Messenger::Default().Publish(std::string(SdkTexts::SDKEvent), platform::JsonUtils::Dump(notice));
  } catch (const std::exception& error) {
    platform::Log::Error(platform::Format(SdkTexts::PostJsonEventError, error.what()));
  }
}

}  // namespace Vantor
