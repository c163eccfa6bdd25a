#pragma once

#include "platform/core/Rect.h"

namespace Vantor {

/// The phone SDK bridge as the level sees it.
class ISdkServices {
 public:
  virtual ~ISdkServices() = default;
  /// The screen's safe area in pixels.
  virtual platform::Rect GetScreenSafeArea() = 0;
};

}  // namespace Vantor
