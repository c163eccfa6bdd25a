#pragma once

#include <cstdint>

namespace Vantor::platform {

/// Frame time as the engine steps it. Scaled values follow `timeScale`; inside fixed updates `deltaTime`
/// is the fixed step and `time` the fixed time. Tests step frames by hand through Engine::Step(dt).
class Time {
 public:
  /// Scaled seconds of this frame (the fixed step inside fixed updates).
  static float deltaTime();
  static float unscaledDeltaTime();
  /// Scaled seconds since the engine started (the fixed time inside fixed updates).
  static float time();
  static double timeAsDouble();
  static float unscaledTime();
  static double unscaledTimeAsDouble();
  /// Seconds of wall-clock time since the engine started, from the Clock (fake in tests).
  static float realtimeSinceStartup();
  static float timeScale();
  /// A negative scale is refused with an error log.
  static void set_timeScale(float scale);
  static float fixedDeltaTime();
  /// A step of 0 or less is refused with an error log.
  static void set_fixedDeltaTime(float step);
  static float fixedTime();
  /// The most fixed-step time one frame catches up (default 1/3 s); longer frames drop the rest.
  static float maximumDeltaTime();
  static void set_maximumDeltaTime(float seconds);
  static bool inFixedTimeStep();
  /// Frames begun so far; the first Step is frame 1.
  static int32_t frameCount();
  /// Frames per second the real-time loop aims for; -1 (the default) means 60.
  static int32_t targetFrameRate();
  static void set_targetFrameRate(int32_t rate);

 private:
  friend class Engine;
  struct State;
  static State& state();
};

}  // namespace Vantor::platform
