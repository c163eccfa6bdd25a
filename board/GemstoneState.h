#pragma once

#include <cstdint>
#include <string>

namespace Vantor {

/// The keys of a piece's states. Level files and scripts never store them, but the item kinds register their
/// states under these numbers, so they stay fixed.
enum class GemstoneState : int32_t {
  None = 0,
  Idle = 1,
  Fallin = 2,
  Swaping = 3,
  Using = 4,
  Disposed = 5,
  DisposeFly = 6,
  SpecialFly = 7,
  PlaneBirthFly = 8,
  Roll = 9,
  RayDispose = 10,
  GeneralFly = 11,
};

/// The state's name as logs show it ("Idle"), or its number for an unknown key.
std::string GemstoneStateName(GemstoneState state);

/// What the player may do with a piece (a tutorial guide narrows it).
enum class OperationType : int32_t {
  None = 0,
  Click = 1,
  Swape = 2,
  AllOp = 3,
};

}  // namespace Vantor
