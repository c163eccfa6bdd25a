#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "assets/Const.h"
#include "board/DamageParams.h"
#include "board/Gemstone.h"
#include "board/GemstoneComponent.h"
#include "board/GemstoneRef.h"
#include "platform/core/Listener.h"
#include "platform/core/Ref.h"
#include "specials/GemstoneDamageTargetComponent.h"
#include "specials/LinearDamage.h"

namespace Vantor {

/// The cola box (tiles 1045/1055 fire left and right, 1046/1056 down and up): half a second after its last
/// life it bursts, shooting two jelly-spreading lines along its axis, jellies its own cells, is counted, leaves
/// the grid and dies 3 s later.
class ColaBoxItemComponent final : public GemstoneComponent {
 public:
  static constexpr float disposeFlySpeed = 21.0f;
  static constexpr float kBurstDelay = 0.5f;
  static constexpr float kKillDelay = 3.0f;

  ColaBoxItemComponent() : GemstoneComponent("ColaBoxItemComponent") {}
  ~ColaBoxItemComponent() override;

  /// Left for the horizontal tiles, down for the others.
  static int32_t DirectionFor(int32_t tiledId);
  LinearDamage* Damage() const { return linearDamage.get(); }
  LinearDamage* ReverseDamage() const { return linearDamageReverse.get(); }

  void OnAttach() override;
  void OnDetach() override;
  void OnUpdateFrame(float deltaTime) override;

 private:
  void OnDispose();
  void Burst();

  std::unique_ptr<LinearDamage> linearDamage;
  std::unique_ptr<LinearDamage> linearDamageReverse;
  platform::Ref<GemstoneDamageTargetComponent> targetComponent;
};

/// The trap (tile 1042): lies in the grass layer under a piece and sleeps until that piece is destroyed by a
/// special item or is one; then it takes the cell, wakes with one life, and one hit snaps it shut.
class TrapItemComponent final : public GemstoneComponent {
 public:
  static constexpr float kCloseDelay = 0.15f;

  TrapItemComponent() : GemstoneComponent("TrapItemComponent") {}
  ~TrapItemComponent() override;

  bool Awake() const { return awake_; }

  void OnAttach() override;
  void OnDetach() override;

 private:
  void OnBoardInit();
  void OnLifeChange(int32_t life);
  void OnDispose();
  void Watch(Gemstone* piece);
  void Unwatch(Gemstone* piece);
  void OnGridGemDispose(platform::Ref<Gemstone> piece, DamageParams damageParams);
  void OnCellEnter(GemstoneRef piece);
  void OnCellExit(GemstoneRef piece, bool isDispose);
  void TakeCell();

  std::vector<GemstoneRef> watched_;
  bool boardInit_ = false;
  bool awake_ = false;
  platform::Listener<void(platform::Ref<Gemstone>, DamageParams)> disposeListener_{
      this, &TrapItemComponent::OnGridGemDispose};
  platform::Listener<void(GemstoneRef)> enterListener_{this, &TrapItemComponent::OnCellEnter};
  platform::Listener<void(GemstoneRef, bool)> exitListener_{this, &TrapItemComponent::OnCellExit};
};

/// The new cellar: each colour life it spends counts it once with the level; when the last goes it breaks
/// with the pieces of its other cells.
class NewCellarItemComponent final : public GemstoneComponent {
 public:
  NewCellarItemComponent() : GemstoneComponent("NewCellarItemComponent") {}

  void OnAttach() override;
  void OnDetach() override;

 private:
  void OnColorLifeUpdate(Const::ColorType color);
  void OnDispose();
};

}  // namespace Vantor
