#pragma once

#include <cstdint>

namespace Vantor {

namespace platform {
class Transform;
}

/// A main wind-up paint chain as the special-item registry (SpecialItemMgr) sees it: the gems it collects, how
/// many it still asks for and where its end node stands. The wind-up paint kind implements it and owns its
/// chains; a chain registers with the registry when it is built and unregisters before it is destroyed.
class IMainWindupPaint {
 public:
  virtual ~IMainWindupPaint() = default;
  /// The tile id of the gems the chain collects.
  virtual int32_t TargetId() const = 0;
  /// The gems the chain still asks for.
  virtual int32_t TargetNum() const = 0;
  /// The gems not yet on their way to the chain.
  virtual int32_t RealTargetNum() const = 0;
  virtual void set_RealTargetNum(int32_t value) = 0;
  /// The end node the gems fly to; null when the chain has no view.
  virtual platform::Transform* TargetEndNodeTrans() const = 0;
  /// A gem of the tile reached the chain: one target less (a warning when it asks for none of that tile).
  virtual void KillTarget(int32_t tiledId) = 0;
};

}  // namespace Vantor
