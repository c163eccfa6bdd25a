#pragma once

#include <cstdint>
#include <optional>

#include "platform/core/Vector.h"
#include "platform/presenter/DrawList.h"
#include "platform/runtime/Engine.h"

namespace Vantor::platform {

class DesktopAdNetwork;
class DesktopNotifications;
class InputState;

/// Shows what the desktop native backend puts on screen, above everything else: the full-window panel of a
/// rewarded ad and the toasts of shown notifications (newest at the top). A touch that begins while the
/// panel shows closes it; one that begins on a toast opens the app through it. Reads whatever backend
/// NativeBridge holds each frame and draws nothing for a backend that is not the desktop one.
/// Make one per engine after the input hook; it removes itself when it goes. The input is owned by you and
/// must outlive it.
class DesktopOverlay {
 public:
  explicit DesktopOverlay(const InputState& input);
  ~DesktopOverlay();
  DesktopOverlay(const DesktopOverlay&) = delete;
  DesktopOverlay& operator=(const DesktopOverlay&) = delete;

  /// The overlay's items on a screen of that size in pixels; either source may be null.
  static void AppendItems(const DesktopAdNetwork* ads, const DesktopNotifications* notifications, float width,
                          float height, DrawList& out);
  /// The toast under a screen point, by index in DesktopNotifications::toasts().
  static std::optional<size_t> ToastAt(const DesktopNotifications& notifications, float width, float height,
                                       Vector2 point);

 private:
  void OnInput();

  const InputState& input_;
  ScopedHook inputHook_;
  int32_t drawSource_ = 0;
};

}  // namespace Vantor::platform
