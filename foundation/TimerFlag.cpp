/*
 * Counts stepped time down while raised; SetFlag during a countdown starts it again in full.
 */
#include "foundation/TimerFlag.h"

namespace Vantor {

TimerFlag::TimerFlag(float checkInterval, bool defalutValue, std::function<void()> callback)
    : _flag(defalutValue), _interval(checkInterval), _callback(std::move(callback)) {
  if (defalutValue) _time = _interval;
}

void TimerFlag::SetFlag() {
  _flag = true;
  _time = _interval;
}

void TimerFlag::Update(float dt) {
  if (!_flag) return;
  _time -= dt;
  if (_time <= 0.0f) {
    // Lowered before the callback runs, so a SetFlag made inside it holds.
    _flag = false;
    if (_callback) _callback();
  }
}

}  // namespace Vantor
