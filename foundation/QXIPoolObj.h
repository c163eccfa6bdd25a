#pragma once

#include <cstdint>

#include "platform/scene/Fwd.h"

namespace Vantor {

/// An object that a QXPool keeps for reuse (board pieces, effect objects). How it measures its pool life is
/// its own.
class QXIPoolObj {
 public:
  virtual ~QXIPoolObj() = default;
  /// Restarts the object's pool life (each time it is taken from the cache).
  virtual void ResetLiveStartTime() = 0;
  /// True while the object may stay cached; false once its pool life has run out.
  virtual bool CheckPoolLife() = 0;
  /// Destroys the object for good.
  virtual void RealDispose() = 0;
  /// Hangs the object's scene object under `parent`.
  virtual void SetObjParent(platform::Transform* parent) = 0;
};

/// How long a cached effect object may wait for reuse after its life last restarted: five minutes.
inline constexpr int64_t kEffectObjPoolLifeMs = 300000;

/// The pool life of an effect object, on the client clock: restarted when it is taken from the cache, over
/// once five minutes have passed since.
class EffectObjPoolLife {
 public:
  void Reset();
  bool IsAlive() const;
  int64_t liveStartTime() const { return liveStartTime_; }

 private:
  int64_t liveStartTime_ = 0;
};

}  // namespace Vantor
