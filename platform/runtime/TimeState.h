#pragma once

// The engine's time values; written by the Engine only.
#include <cstdint>

#include "platform/runtime/Time.h"

namespace Vantor::platform {

struct Time::State {
  float deltaTime = 0.0f;
  float unscaledDeltaTime = 0.0f;
  double time = 0.0;
  double unscaledTime = 0.0;
  double fixedTime = 0.0;
  float timeScale = 1.0f;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.0f / 3.0f;
  bool inFixedStep = false;
  int32_t frameCount = 0;
  int32_t targetFrameRate = -1;
  int64_t startMs = 0;
};

}  // namespace Vantor::platform
