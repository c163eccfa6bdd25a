#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Boxed.h"
#include "platform/core/Delegate.h"

namespace Vantor {

class TimeManager;

/// The values handed to every callback of a timer.
using TimerDatas = std::vector<platform::Boxed>;

/// A delay and repeat timer stepped by the clock (TimeManager) with the scaled frame time. It ticks first in
/// the first update in which its delay has passed (its accumulator starts full), then every interval; a long
/// frame can give several ticks. A positive repeat count stops it after that many ticks and then calls
/// OnTimerComplete; 0 or less repeats without end (then give a positive interval).
/// Held by shared_ptr: the clock's list keeps a running timer alive; keep the pointer to stop it later.
/// Callbacks that touch a piece must capture a Ref to it and check it: a tick can come after the piece is gone.
class Timer : public std::enable_shared_from_this<Timer> {
 public:
  using Event = platform::Delegate<void(const TimerDatas&)>;

  static std::shared_ptr<Timer> Create(float delay, float interval, int32_t repeatCount, TimerDatas datas = {});
  Timer(float delay, float interval, int32_t repeatCount, TimerDatas datas = {});
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  /// Adds the timer to the clock's list, making the clock when there is none. A stopped timer goes on
  /// from its current values. The timer must be held by a shared_ptr.
  void Start();
  /// Takes the timer off the clock's list (at once, also during the clock's pass).
  void Stop();
  /// Stops the timer and zeroes the elapsed time and the tick count; the accumulator keeps its value.
  void Reset();
  /// One step of `deltaTime` scaled seconds; the clock calls it each frame. Callback failures are not caught.
  void Update(float deltaTime);

  /// Ticks; every tick, with the timer's values. Subscribing during a tick affects the next one.
  Event OnTimer;
  /// After the last tick of a timer with a positive repeat count.
  Event OnTimerComplete;

  bool isRunning() const { return clock_ != nullptr; }
  float timeElapsed() const { return _timeElapsed; }
  float currentElapsed() const { return _currentElapsed; }
  float delay() const { return _delay; }
  float interval() const { return _interval; }
  int32_t repeatCount() const { return _repeatCount; }
  int32_t currentCount() const { return _currentCount; }
  const TimerDatas& datas() const { return _datas; }

 private:
  friend class TimeManager;

  float _timeElapsed = 0.0f;
  float _currentElapsed = 0.0f;
  float _delay = 0.0f;
  float _interval = 0.0f;
  int32_t _repeatCount = 0;
  int32_t _currentCount = 0;
  TimerDatas _datas;

  TimeManager* clock_ = nullptr;  // the clock whose list holds the timer; it clears this when it goes
  uint64_t listSerial_ = 0;       // changes each time the timer enters a list, so a pass skips re-added timers
};

}  // namespace Vantor
