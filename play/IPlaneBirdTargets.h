#pragma once

#include <cstdint>

namespace Vantor {

/// The exits of the collectables that must reach the bottom (snails, wizards), as the special items' aiming
/// asks them: whether the level has such pieces, and whether a cell is an exit with one of them above it, so
/// that clearing the cell lets it come down. The obstacles' exit table implements it and installs itself with
/// Set; without one no level has them.
class IPlaneBirdTargets {
 public:
  virtual ~IPlaneBirdTargets() = default;
  /// The level holds pieces that must reach the bottom.
  virtual bool GetIsHasBird() const = 0;
  /// The cell is an exit with such a piece above it.
  virtual bool Contain(int32_t column, int32_t row) = 0;

  /// Not owned: the installer keeps it alive until it installs null.
  static void Set(IPlaneBirdTargets* targets) { instance_ = targets; }
  static IPlaneBirdTargets* Get() { return instance_; }

 private:
  static inline IPlaneBirdTargets* instance_ = nullptr;
};

}  // namespace Vantor
