#pragma once

#include <memory>

#include "platform/native/DesktopOverlay.h"
#include "platform/runtime/Engine.h"

namespace Vantor::platform {
class InputState;
}

namespace Vantor {

/// The native SDK's side of a desktop run in a window, until the start-up chain and the city's buttons take
/// it over: starts the bridge (ads, notices, device facts) and the callback listener, lets the desktop backend
/// open web addresses with the system's opener, and shows the ad panel and the notice toasts in the window.
/// Two keys stand in for the city's buttons: "R" shows a rewarded ad once one is loaded, "N" asks for a notice
/// in three seconds. Keep it for the run; the input is owned by you and must outlive it.
class NativeWindowSession {
 public:
  static constexpr const char* kRewardKey = "R";
  static constexpr const char* kNoticeKey = "N";

  explicit NativeWindowSession(const platform::InputState& input);

 private:
  void OnInput();

  const platform::InputState& input_;
  platform::DesktopOverlay overlay_;
  platform::ScopedHook keys_;
};

}  // namespace Vantor
