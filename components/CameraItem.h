#pragma once

#include <cstdint>
#include <memory>
#include <set>

#include "board/GemstoneComponent.h"
#include "board/GemstoneRef.h"
#include "platform/core/Listener.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector.h"
#include "play/BaseSpecialItemMgr.h"

namespace Vantor {

class Gemstone;

/// The level's reservations of the cameras: the items a camera has chosen whose lock is not placed yet, so
/// that no two cameras aim at one item. It overrides no manager hook.
class CameraItemManager final : public BaseSpecialItemMgr {
 public:
  void PreLockItem(Gemstone* gem);
  /// False without a cell, in a cell frozen for an item lock, for a gem not at rest, in a cell with a live
  /// camera lock or wizard lock, for a reserved gem and for a gem a light sphere has taken.
  bool CanLock(Gemstone* gem) const;
  void LockFinish(Gemstone* gem);
  /// Drops the reservation ("CameraLockCancel" with the id), or else kills the lock standing on the gem.
  void CancelLock(Gemstone* gem);
  bool IsReserved(int32_t instanceId) const { return _prelockItems.contains(instanceId); }

 private:
  std::set<int32_t> _prelockItems;
};

/// The camera (type 1003): after every move it aims at one special item and, 0.3 s later, puts a camera lock
/// (tile 1007) on it as an extra piece of its cell.
class CameraItemComponent final : public GemstoneComponent {
 public:
  static constexpr float kLockDelay = 0.3f;
  static constexpr int32_t kLockTile = 1007;

  CameraItemComponent();
  ~CameraItemComponent() override;

  void OnAttach() override;
  void OnDetach() override;
  void TryLock();
  bool TryLockItem(Gemstone* gem);
  void TryLockNext();
  int32_t TargetInstanceId() const { return targetInstanceId; }

 private:
  void Listen(bool on);
  void StopTimer() { ++timerGeneration_; }
  void OnTimer(const GemstoneRef& gem);
  void OnCameraDispose();
  void OnTargetEvent(int32_t instanceId);
  void OnItemIdle(const platform::Ref<Gemstone>& gem);
  void OnItemDispose(const platform::Ref<Gemstone>& gem);
  void OnMoveStepFinish();
  void RaiseTarget(int32_t instanceId);

  int32_t targetInstanceId = 0;
  uint64_t timerGeneration_ = 0;  // a pending placement runs only while this has not moved on
  bool listening_ = false;
  std::shared_ptr<CameraItemComponent*> alive_ = std::make_shared<CameraItemComponent*>(this);
  platform::Listener<void()> boardInit_, dispose_, moveStep_;
  platform::Listener<void(int32_t)> lockFinish_, lockCancel_;
  platform::Listener<void(platform::Ref<Gemstone>)> initIdle_, idle_, release_, itemDispose_;
};

/// The camera lock (type 1004): follows its item until the end of the next move, then closes over it (one hit
/// breaks it and frees the item), or cancels when its item is falling then or goes.
class CameraLockItemComponent final : public GemstoneComponent {
 public:
  static constexpr float followDistance = 0.3f;
  static constexpr float moveSpeed = 1.0f;
  static constexpr float stopThreshold = 0.1f;

  CameraLockItemComponent();
  ~CameraLockItemComponent() override;

  void OnAttach() override;
  void OnDetach() override;
  void OnUpdateFrame(float deltaTime) override;
  int32_t TargetInstanceId() const { return targetInstanceId; }
  void set_TargetInstanceId(int32_t id) { targetInstanceId = id; }
  bool LockFinish() const { return lockFinish; }
  /// The scan look for an item: "ScanPlane", "ScanBomb", "ScanLightBall", "ScanRocketV", "ScanRocketH", else "".
  static const char* ScanName(const Gemstone& item);

 private:
  void Listen(bool on);
  void OnInitFinish();
  void OnMoveStepFinish();
  void OnItemDispose(const platform::Ref<Gemstone>& gem);
  void OnLockDestroy();
  void Follow(const Gemstone& target, float dt);
  void Cancel();
  void SetCollider(bool on);

  bool lockFinish = false;
  bool listening_ = false;
  bool ended_ = false;
  platform::Vector3 lastBPos;
  platform::Vector3 currentVelocity;
  int32_t createMoveNum = 0;
  int32_t targetInstanceId = 0;
  platform::Listener<void()> initFinish_, destroy_, moveStep_;
  platform::Listener<void(platform::Ref<Gemstone>)> itemDispose_;
};

}  // namespace Vantor
