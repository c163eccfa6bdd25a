/*
 * Answers time queries from one shared state that the engine advances. Scaled queries switch to
 * the fixed-step values while a fixed step is running, so the same game code works in both kinds
 * of update. The setters check their input and keep the old value when they refuse it.
 */
#include "platform/runtime/Time.h"

#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/runtime/TimeState.h"

namespace Vantor::platform {

Time::State& Time::state() {
  static State instance;
  return instance;
}

float Time::deltaTime() {
  const State& s = state();
  return s.inFixedStep ? s.fixedDeltaTime : s.deltaTime;
}
float Time::unscaledDeltaTime() { return state().unscaledDeltaTime; }
float Time::time() { return static_cast<float>(timeAsDouble()); }
double Time::timeAsDouble() {
  const State& s = state();
  return s.inFixedStep ? s.fixedTime : s.time;
}
float Time::unscaledTime() { return static_cast<float>(state().unscaledTime); }
double Time::unscaledTimeAsDouble() { return state().unscaledTime; }
float Time::realtimeSinceStartup() {
  // Subtracts in whole milliseconds and narrows to float last, which keeps the small difference
  // exact: 3500 - 1000 gives 2.5 s.
  return static_cast<float>(static_cast<double>(Clock::NowUtcMs() - state().startMs) / 1000.0);
}
float Time::timeScale() { return state().timeScale; }
void Time::set_timeScale(float scale) {
  // Written as a negated comparison so that NaN is refused too; 0 is accepted.
  if (!(scale >= 0.0f)) {
    Log::Error(Format("Time scale can't be negative: {0}", scale));
    return;
  }
  state().timeScale = scale;
}
float Time::fixedDeltaTime() { return state().fixedDeltaTime; }
void Time::set_fixedDeltaTime(float step) {
  // Refuses NaN as well, and unlike the time scale also 0.
  if (!(step > 0.0f)) {
    Log::Error(Format("Fixed step must be above 0: {0}", step));
    return;
  }
  state().fixedDeltaTime = step;
}
float Time::fixedTime() { return static_cast<float>(state().fixedTime); }
float Time::maximumDeltaTime() { return state().maximumDeltaTime; }
void Time::set_maximumDeltaTime(float seconds) {
  // Zero, negative and NaN values are ignored without a log.
  if (seconds > 0.0f) state().maximumDeltaTime = seconds;
}
bool Time::inFixedTimeStep() { return state().inFixedStep; }
int32_t Time::frameCount() { return state().frameCount; }
int32_t Time::targetFrameRate() { return state().targetFrameRate; }
void Time::set_targetFrameRate(int32_t rate) { state().targetFrameRate = rate; }

}  // namespace Vantor::platform
