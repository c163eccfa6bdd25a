#pragma once

#include <cstdint>

namespace Vantor {

/// The piece factory. The board's fall rules need its main-tile test; the creation paths come with the
/// factory itself.
class GemstoneModelFactory {
 public:
  GemstoneModelFactory() = delete;

  /// Crusher and boxing parts are never main tiles; their bases, the camera lock and the wizard lock always
  /// are; every other tile asks the mechanism table.
  static bool isMainGemstone(int32_t tiledId);
};

}  // namespace Vantor
