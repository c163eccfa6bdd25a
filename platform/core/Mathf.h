#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace Vantor::platform {

/// Float helpers with the engine's rules: angles in degrees, rounding half to even,
/// and one checked conversion from float to int.
struct Mathf {
  static constexpr float PI = 3.14159274f;
  static constexpr float Deg2Rad = PI / 180.0f;
  static constexpr float Rad2Deg = 57.29578f;
  /// The smallest positive float (a denormal), as the game's math library defines it.
  static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
  static constexpr float Infinity = std::numeric_limits<float>::infinity();

  static float Abs(float v) { return std::fabs(v); }
  static float Min(float a, float b) { return a < b ? a : b; }
  static float Max(float a, float b) { return a > b ? a : b; }
  static int32_t Min(int32_t a, int32_t b) { return a < b ? a : b; }
  static int32_t Max(int32_t a, int32_t b) { return a > b ? a : b; }
  static float Sqrt(float v) { return std::sqrt(v); }
  static float Pow(float v, float p) { return std::pow(v, p); }
  static float Sin(float v) { return std::sin(v); }
  static float Cos(float v) { return std::cos(v); }
  static float Atan2(float y, float x) { return std::atan2(y, x); }
  static float Floor(float v) { return std::floor(v); }
  static float Ceil(float v) { return std::ceil(v); }
  /// 1 for zero and positive values, -1 for negative ones.
  static float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

  static float Clamp(float v, float min, float max) { return v < min ? min : (v > max ? max : v); }
  static int32_t Clamp(int32_t v, int32_t min, int32_t max) { return v < min ? min : (v > max ? max : v); }
  static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }

  static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  /// Where v lies between a and b, clamped to [0, 1]; 0 when a equals b.
  static float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
  static float LerpAngle(float a, float b, float t) {
    float delta = Repeat(b - a, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return a + delta * Clamp01(t);
  }
  static float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
  }

  static float MoveTowards(float current, float target, float maxDelta) {
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
  }
  static float MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
  }
  /// v wrapped into [0, length).
  static float Repeat(float v, float length) { return Clamp(v - std::floor(v / length) * length, 0.0f, length); }
  static float PingPong(float v, float length) {
    v = Repeat(v, length * 2.0f);
    return length - Abs(v - length);
  }
  /// The shortest signed difference between two angles in degrees, in (-180, 180].
  static float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
  }
  /// Equal within a relative tolerance of 1e-6 (and a few denormals near zero).
  static bool Approximately(float a, float b) { return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f); }

  /// Nearest whole number; halves go to the even neighbour (2.5 -> 2, 3.5 -> 4).
  static float Round(float v) { return std::nearbyint(v); }
  static int32_t RoundToInt(float v) { return TruncToInt(std::nearbyint(v)); }
  static int32_t FloorToInt(float v) { return TruncToInt(std::floor(v)); }
  static int32_t CeilToInt(float v) { return TruncToInt(std::ceil(v)); }

  /// The one float-to-int conversion: truncates toward zero; NaN and values outside the int range
  /// give INT32_MIN, as the phone's processors do, instead of undefined behaviour.
  static int32_t TruncToInt(float v) {
    if (!(v >= -2147483648.0f && v < 2147483648.0f)) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
  }
  static int32_t TruncToInt(double v) {
    if (!(v >= -2147483648.0 && v < 2147483648.0)) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
  }
  /// The same for 64-bit results (ms time stamps computed in floating point).
  static int64_t TruncToLong(double v) {
    if (!(v >= -9223372036854775808.0 && v < 9223372036854775808.0)) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(v);
  }
};

}  // namespace Vantor::platform
