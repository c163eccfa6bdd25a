#pragma once

#include <functional>
#include <string>

namespace Vantor {

/// A countdown flag its owner steps: raised by SetFlag, it lowers itself `interval` seconds of stepped time
/// later and calls the callback then.
class TimerFlag {
 public:
  /// `defalutValue` true starts raised with the whole interval left.
  TimerFlag(float checkInterval, bool defalutValue, std::function<void()> callback = {});

  const std::string& Name() const { return name_; }
  void set_Name(std::string name) { name_ = std::move(name); }

  /// Raises the flag and sets the time left to the interval.
  void SetFlag();
  bool Flag() const { return _flag; }
  float timeLeft() const { return _time; }
  /// While raised, counts down; at 0 or less lowers the flag and calls the callback.
  void Update(float dt);

 private:
  std::string name_;
  bool _flag = false;
  float _time = 0.0f;
  float _interval = 0.0f;
  std::function<void()> _callback;
};

}  // namespace Vantor
