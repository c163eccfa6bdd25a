#pragma once

#include <functional>
#include <utility>

#include "platform/core/Color.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Vector.h"
#include "platform/tween/Tween.h"

namespace Vantor::platform {

/// How tweened values mix and add; overloads for every value type a tween can carry.
struct TweenMath {
  static float Lerp(float a, float b, float t) { return a + (b - a) * t; }
  static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return Vector2::LerpUnclamped(a, b, t); }
  static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return Vector3::LerpUnclamped(a, b, t); }
  static Vector4 Lerp(Vector4 a, Vector4 b, float t) { return Vector4::LerpUnclamped(a, b, t); }
  static Color Lerp(Color a, Color b, float t) { return Color::LerpUnclamped(a, b, t); }
  static Quaternion Lerp(Quaternion a, Quaternion b, float t) { return Quaternion::SlerpUnclamped(a, b, t); }

  static float Add(float a, float b) { return a + b; }
  static Vector2 Add(Vector2 a, Vector2 b) { return a + b; }
  static Vector3 Add(Vector3 a, Vector3 b) { return a + b; }
  static Vector4 Add(Vector4 a, Vector4 b) { return a + b; }
  static Color Add(Color a, Color b) { return a + b; }
  static Quaternion Add(Quaternion a, Quaternion b) { return a * b; }
};

/// A tween of one value from its start (read through the getter when the tween starts, or given with
/// From) to an end value, written through the setter at each step. Create it through `Tweens::To` or a
/// `Tweens` helper; the getter and setter must tolerate being called only while the target lives.
template <class T>
class ValueTween : public Tween {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(const T&)>;

  ValueTween(Getter getter, Setter setter, T end, float duration)
      : getter_(std::move(getter)), setter_(std::move(setter)), end_(end), endSetting_(end) {
    duration_ = duration > 0.0f ? duration : 0.0;
  }

  /// Starts from `start` instead of the value read at the start.
  ValueTween& From(T start) {
    from_ = start;
    hasFrom_ = true;
    return *this;
  }
  T startValue() const { return start_; }
  T endValue() const { return end_; }

 protected:
  void Startup() override {
    start_ = hasFrom_ ? from_ : getter_();
    end_ = relative() ? TweenMath::Add(start_, endSetting_) : endSetting_;
    OnStartValues();
  }
  void Apply(float eased, float fraction) override {
    (void)fraction;
    setter_(Evaluate(eased));
  }
  /// The value at an eased fraction.
  virtual T Evaluate(float eased) const { return TweenMath::Lerp(start_, end_, eased); }
  /// For kinds that prepare more once the start is known (paths, shakes).
  virtual void OnStartValues() {}

  Getter getter_;
  Setter setter_;
  T start_{};
  T end_{};
  T endSetting_{};
  T from_{};
  bool hasFrom_ = false;
};

}  // namespace Vantor::platform
