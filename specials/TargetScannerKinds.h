#pragma once

#include <cstdint>

namespace Vantor {

class Gemstone;

// What the board target scanner asks of the obstacle kinds, each as a small interface that the kind's class
// implements next to its piece base. A piece that does not implement one is read the plain way (its life,
// its own main piece), as the scanner does for every other kind.

/// A spawner that stands for the hits it can still take (the wizard hat, the bell bag).
class ITargetHitCountModel {
 public:
  virtual ~ITargetHitCountModel() = default;
  /// The maximum hit count less the hits taken.
  virtual int32_t LeftHitCount() const = 0;
};

/// A machine led by a root piece whose parts spread out from it (the refrigerator machine, the window shades).
class ITargetMachineModel {
 public:
  virtual ~ITargetMachineModel() = default;
  /// On a part, the machine's root piece; null on the root itself.
  virtual Gemstone* MachineMainGemstone() const = 0;
  /// The last piece of the machine's child list, or null when it has none.
  virtual Gemstone* GetFastestChildren() const = 0;
};

/// A special-item manager that treats a group of tiles together (the dinosaur tiles): their pieces keep what
/// lies beneath them.
class ITargetGroupTileManager {
 public:
  virtual ~ITargetGroupTileManager() = default;
  virtual bool IsGroupTiledId(int32_t tiledId) const = 0;
};

}  // namespace Vantor
