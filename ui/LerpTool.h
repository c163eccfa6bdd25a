#pragma once

#include <functional>
#include <string>

#include "platform/core/Boxed.h"
#include "platform/core/Color.h"
#include "platform/core/Mathf.h"
#include "platform/core/Vector.h"

namespace Vantor {

/// Eases a value from where it last settled towards a target: lerp(s) moves the current value to
/// last + (target − last) × clamp01(s) and hands it to applyCall under `key`; apply() settles on the target.
class LerpTool {
 public:
  using ApplyValue = std::function<void(const platform::Boxed& value, const std::string& key)>;

  virtual ~LerpTool() = default;
  virtual void lerp(float scale) = 0;
  virtual void apply() = 0;

  ApplyValue applyCall;
  std::string key;

 protected:
  void Hand(const platform::Boxed& value) const {
    if (applyCall) applyCall(value, key);
  }
};

/// One lerp tool per value type; the type needs + − and × by a float.
template <typename T>
class LerpValue : public LerpTool {
 public:
  /// A new target; the current value becomes the start. Settles on the target at once when asked.
  void init(T value, bool isApply) {
    targetValue = value;
    lastValue = currentValue;
    if (isApply) apply();
  }
  void lerp(float scale) override {
    currentValue = lastValue + (targetValue - lastValue) * platform::Mathf::Clamp01(scale);
    Hand(currentValue);
  }
  void apply() override {
    lastValue = currentValue = targetValue;
    Hand(targetValue);
  }

  T lastValue{};
  T currentValue{};
  T targetValue{};
};

using LerpFloat = LerpValue<float>;
using LerpVector3 = LerpValue<platform::Vector3>;
using LerpVector4 = LerpValue<platform::Vector4>;
using LerpColor = LerpValue<platform::Color>;

}  // namespace Vantor
