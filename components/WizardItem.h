#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "board/GemstoneComponent.h"
#include "platform/core/Listener.h"
#include "platform/core/Ref.h"

namespace Vantor {

class Gemstone;

/// The wizard (type 1010): a falling collectable that swallows the attackable special items resting right
/// beside it (left first), sleeps through the move it was hit in, and is collected at the bottom.
class WizardItemComponent final : public GemstoneComponent {
 public:
  enum class State : int32_t { Sleep = 0, Idle = 1, Fallin = 2, Lock = 3, Goat = 4 };

  /// Seconds before a swallowed item is killed, without and with views.
  static constexpr float kSwallowTime = 0.1f;
  static constexpr float kSwallowShowTime = 1.25f;

  WizardItemComponent() : GemstoneComponent("WizardItemComponent") {}
  ~WizardItemComponent() override;

  void OnAttach() override;
  void OnDetach() override;

  int32_t LeftLockId() const { return _leftLockId; }
  int32_t RightLockId() const { return _rightLockId; }
  State WizardState() const { return _state; }
  bool IsSleep() const { return isSleep; }

  void UpdateState(State state);
  void CheckLockItem();
  /// The wizard's swipe rule: onto a special item not disposed, else a swap that makes a match.
  bool CanSwipeTo(int32_t toX, int32_t toY) const;

 private:
  void Listen(bool on);
  void OnInitFinish();
  void OnStartFall();
  void OnDragStart();
  void OnStopFall();
  void OnSwipeBack();
  void OnPositionUpdate();
  void OnLoopHit(std::string count);
  void OnLockDispose(platform::Ref<Gemstone> lock);
  void OnItemIdle(platform::Ref<Gemstone> item);
  void OnMoveStepFinish();
  void OnMoveChangeIdle();
  void OnFallinUpdate(platform::Ref<Gemstone> wizard, bool falling);
  bool TryCollect();
  void ReleaseAllLock();
  void SwallowItem(Gemstone* item);
  void SendFallin(bool falling);
  static bool Swallowable(const Gemstone* piece);

  State _state = State::Idle;
  bool isSleep = false;
  int32_t _leftLockId = 0;
  int32_t _rightLockId = 0;
  int32_t _currentStep = 0;
  std::vector<platform::Ref<Gemstone>> _lockItems;
  bool listening_ = false;
  std::shared_ptr<WizardItemComponent*> alive_ = std::make_shared<WizardItemComponent*>(this);
};

/// The wizard lock (type 1011): freezes its cell's main piece (no operations, unattackable) until that piece
/// falls or goes; a cell without a main piece loses its lock at once.
class WizardLockItemComponent final : public GemstoneComponent {
 public:
  static constexpr float kReleaseTime = 0.1f;

  WizardLockItemComponent() : GemstoneComponent("WizardLockItemComponent") {}
  ~WizardLockItemComponent() override;

  void OnAttach() override;
  void OnDetach() override;
  void OnUpdateFrame(float deltaTime) override;

  int32_t TargetInstanceId() const { return targetInstanceId; }
  bool KillSelfScheduled() const { return killSelfTimer; }
  void StartKillSelf();

 private:
  void Release();

  int32_t targetInstanceId = 0;
  bool killSelfTimer = false;
  bool gone_ = false;
  bool listening_ = false;
  std::shared_ptr<WizardLockItemComponent*> alive_ = std::make_shared<WizardLockItemComponent*>(this);
};

/// Makes the wizard, its lock and the touch part known to the entity assembly table.
void RegisterWizardKinds();

}  // namespace Vantor
