#pragma once

#include <array>
#include <cstdint>

namespace Vantor {

/// The level generator: Knuth's subtractive generator in its ran3 form. Levels replay from their seed, so
/// every step is reproduced to the bit, with the table arithmetic wrapping at 32 bits.
class SubtractiveRandom {
 public:
  explicit SubtractiveRandom(int32_t seed);

  /// A value in [minValue, maxValue); minValue when both are equal (one sample is still used).
  int32_t NextInt(int32_t minValue, int32_t maxValue);
  /// A value in [0, 1).
  double NextUnit();

 private:
  static constexpr int32_t MBIG = 2147483647;
  static constexpr int32_t MSEED = 161803398;

  int32_t InternalSample();

  int32_t inext = 0;
  int32_t inextp = 21;
  std::array<int32_t, 56> seedArray{};  // entry 0 is never used
};

}  // namespace Vantor
