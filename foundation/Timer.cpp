#include "foundation/Timer.h"

#include "foundation/TimeManager.h"
#include "platform/core/Errors.h"

namespace Vantor {

std::shared_ptr<Timer> Timer::Create(float delay, float interval, int32_t repeatCount, TimerDatas datas) {
  return std::make_shared<Timer>(delay, interval, repeatCount, std::move(datas));
}

Timer::Timer(float delay, float interval, int32_t repeatCount, TimerDatas datas)
    : _currentElapsed(interval),
      _delay(delay),
      _interval(interval),
      _repeatCount(repeatCount),
      _datas(std::move(datas)) {}

Timer::~Timer() = default;

void Timer::Start() {
  std::shared_ptr<Timer> self = weak_from_this().lock();
  if (!self) throw platform::ArgumentError("A Timer must be held by a shared_ptr before it starts.");
  TimeManager::Instance()->addTimer(self);
}

void Timer::Stop() {
  if (clock_ != nullptr) clock_->removeTimer(this);
}

void Timer::Reset() {
  Stop();
  _timeElapsed = 0.0f;
  _currentCount = 0;
}

void Timer::Update(float deltaTime) {
  _timeElapsed += deltaTime;
  if (_timeElapsed < _delay) return;
  // A callback may stop the timer and so drop the clock's hold on it: keep it alive to the end of this step.
  std::shared_ptr<Timer> keep = weak_from_this().lock();
  const bool wasRunning = clock_ != nullptr;
  _currentElapsed += deltaTime;
  while (_currentElapsed >= _interval) {
    _currentElapsed -= _interval;
    ++_currentCount;
    OnTimer.Invoke(_datas);
    if (_repeatCount > 0 && _currentCount >= _repeatCount) {
      Stop();
      OnTimerComplete.Invoke(_datas);
      return;
    }
    // A tick that stopped its own timer gets no further ticks from a long frame.
    if (wasRunning && clock_ == nullptr) return;
    // Without a positive interval an endless timer would never leave this loop: one tick per update.
    if (!(_interval > 0.0f) && _repeatCount <= 0) return;
  }
}

}  // namespace Vantor
