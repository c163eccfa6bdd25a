#pragma once

#include <cstdint>

namespace Vantor::platform {

/// The engine's global random source (xorshift128). Seedable so that runs repeat.
class Random {
 public:
  static void InitState(int32_t seed);
  /// An int in [min, max); min when max <= min.
  static int32_t Range(int32_t min, int32_t max);
  /// A float in [min, max], both ends included.
  static float Range(float min, float max);
  /// A float in [0, 1].
  static float value();
};

}  // namespace Vantor::platform
