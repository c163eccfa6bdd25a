/*
 * Holds colours as four floats or as four bytes and converts between the two. Float arithmetic
 * works on all four channels, alpha included, and does not clamp, so a sum can leave [0, 1];
 * FromColor brings the channels back into range when it makes bytes.
 */
#pragma once

#include <cstdint>

#include "platform/core/Mathf.h"
#include "platform/core/Vector.h"

namespace Vantor::platform {

/// A colour with float channels, normally in [0, 1].
struct Color {
  float r = 0.0f, g = 0.0f, b = 0.0f, a = 1.0f;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  static constexpr Color blue() { return {0, 0, 1, 1}; }
  static constexpr Color yellow() { return {1, 0.921568632f, 0.0156862754f, 1}; }
  static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }

  static Color Lerp(Color x, Color y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }
  // A t outside [0, 1] extrapolates: a channel going from 0 to 1 is 1.5 at t = 1.5.
  static Color LerpUnclamped(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
  /// The same colour with another alpha.
  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // The weights add up to 1, so white stays at 1 and black at 0; alpha plays no part.
  float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
  explicit operator Vector4() const { return {r, g, b, a}; }

  Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  Color operator/(float s) const { return {r / s, g / s, b / s, a / s}; }
  /// Approximate, like vectors: the channels as a 4-vector compared with squared distance below 1e-10.
  bool operator==(Color o) const { return Vector4(r, g, b, a) == Vector4(o.r, o.g, o.b, o.a); }
  bool operator!=(Color o) const { return !(*this == o); }
};

/// A colour with 8-bit channels.
struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 255;

  constexpr Color32() = default;
  constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_ = 255) : r(r_), g(g_), b(b_), a(a_) {}
  /// Each channel clamped to [0, 1], times 255, rounded half to even.
  static Color32 FromColor(Color c) {
    // The clamp must come before the cast: 1.2 becomes 255, while 306 would not fit a byte. 0.5
    // gives 127.5, which rounds to the even 128.
    auto channel = [](float v) { return static_cast<uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(v) * 255.0f)); };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
  }
  Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
  static Color32 Lerp(Color32 x, Color32 y, float t) {
    t = Mathf::Clamp01(t);
    // q - p is computed as int, so falling channels work: 200 to 100 at t = 0.25 gives 175. The
    // fraction is dropped: 10 to 13 at 0.5 is 11.5 and gives 11.
    auto mix = [t](uint8_t p, uint8_t q) {
      return static_cast<uint8_t>(Mathf::TruncToInt(static_cast<float>(p) + static_cast<float>(q - p) * t));
    };
    return {mix(x.r, y.r), mix(x.g, y.g), mix(x.b, y.b), mix(x.a, y.a)};
  }
  // Exact on all four bytes, unlike the approximate comparison of Color.
  constexpr bool operator==(const Color32&) const = default;
};

}  // namespace Vantor::platform
