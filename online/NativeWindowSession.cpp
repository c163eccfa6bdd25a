/*
 * Starts the native SDK for a desktop window and turns two key presses into SDK requests. The
 * constructor does the whole setup, after which the frame hook calls OnInput in the input phase.
 */
#include "online/NativeWindowSession.h"

#include "online/KLumenSDK.h"
#include "online/LuaSDKListener.h"
#include "platform/core/Log.h"
#include "platform/input/InputState.h"
#include "platform/native/NativeBackend.h"

namespace Vantor {
namespace {

constexpr const char* kRewardAdKey = "desktop_reward";
constexpr const char* kNoticeId = "1";
constexpr const char* kNoticeTitle = "Vantor";
constexpr const char* kNoticeText = "Your lives are full again";
constexpr int64_t kNoticeSeconds = 3;
constexpr int32_t kKeyOrder = 110;  // after the frame's keys are read

}  // namespace

NativeWindowSession::NativeWindowSession(const platform::InputState& input)
    : input_(input),
      overlay_(input),
      keys_(
          platform::FramePhase::Input, [this] { OnInput(); }, kKeyOrder) {
  // With another backend the pointer is null and the switch is left alone.
  if (platform::DesktopNativeBackend* desktop = platform::NativeBridge::desktop()) desktop->urls().launch = true;
  // The listener comes before the bridge, so an early callback finds its receiver.
  LuaSDKListener::Init();
  kLumenSDK::KLumenSDK::Instance()->init();
  platform::Log::Info("native: press R for a rewarded ad, N for a notice in three seconds");
}

void NativeWindowSession::OnInput() {
  kLumenSDK::KLumenSDK* sdk = kLumenSDK::KLumenSDK::Instance();
  if (input_.GetKeyDown(kRewardKey)) {
    // This only logs; the request below goes to the SDK either way.
    if (!sdk->IsRewardAdAvailable()) platform::Log::Info("native: no rewarded ad is loaded yet");
    sdk->ShowRewardAd(kRewardAdKey);
  }
  if (input_.GetKeyDown(kNoticeKey)) sdk->RequestTimerNotice(kNoticeId, kNoticeTitle, kNoticeText, kNoticeSeconds);
}

}  // namespace Vantor
