#pragma once

#include <cstdint>
#include <string>

#include "foundation/QXIPoolObj.h"
#include "foundation/QXPool.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector.h"
#include "platform/scene/Component.h"

namespace Vantor {

/// The pooled part of an effect instance: it knows its pool, how long it may play, and how long it may
/// wait in the cache (five minutes on the client clock).
///
/// While `IsNeedTime` is set and `time` is above 0, the instance goes back to its pool by itself once more
/// than `time` seconds of client time have passed since it was last activated. The effects pool clears
/// `IsNeedTime` for instances that carry their own auto-destroy component; those are timed by it alone.
///
/// The pool an instance returns to is the one that handed it out (set_pool), else the shared effects pool
/// (set_effectsPool, which the effects pool calls when it comes up). Without either the instance is
/// destroyed instead, with a warning.
class EffectObj : public platform::Component, public QXIPoolObj {
 public:
  using Pool = QXPool<std::string>;
  /// Pool life limit in milliseconds.
  static constexpr int64_t MAX_POOL_LIFE_TIME = kEffectObjPoolLifeMs;

  static void Register();
  static void set_effectsPool(Pool* pool);
  static Pool* effectsPool();

  void set_pool(Pool* pool) { pool_ = pool; }
  /// The pool this instance returns to; null when none is left.
  Pool* pool() const;

  /// Deactivates the instance and parks it in its pool's cache under its object name (the effect name); its
  /// pool life starts over.
  void PushToPool();

  void ResetLiveStartTime() override { life_.Reset(); }
  bool CheckPoolLife() override { return life_.IsAlive(); }
  /// Destroys the instance's scene object (at the end of the frame).
  void RealDispose() override;
  /// Hangs the instance under the pool keeping its local values.
  void SetObjParent(platform::Transform* parent) override;

  int64_t liveStartTime() const { return life_.liveStartTime(); }

  void Serialize(platform::FieldSet& fields) override;

  /// Seconds an activation may play; 3 by default.
  float time = 3.0f;
  /// Client time in ms of the last activation.
  int64_t startTime = 0;
  /// The pool return after `time` is this component's job.
  bool IsNeedTime = false;
  /// The instance's own scale, restored whenever the pool hands it out.
  platform::Vector3 localScale = platform::Vector3::one();

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  platform::Ref<Pool> pool_;
  EffectObjPoolLife life_;
};

}  // namespace Vantor
