#pragma once

#include <cstdint>

#include "obstacles/BlockerItemModel.h"

namespace Vantor {

/// The shrewmouse (tile 152): two lives; a move in which it was not hit gives one back (never above two).
/// Destroyed, it leaves the grid at once so its cell refills, flies to the level's target counter in its
/// view, and is counted when it arrives.
class ShrewmouseItemModel final : public BlockerItemModel {
 public:
  static constexpr float kRowFlyTime = 0.04f;
  static constexpr float kArriveDelay = 0.7f;
  static constexpr float kMaxDelayDispose = 5.0f;

  void init(int32_t tileId) override;
  void OnDispose() override;
  bool GetMultipleCombFlag() const override { return MultipleCom() && life() < 2; }
  /// One life back, up to the maximum; the view hears the new life.
  void DealMassageData();

  int32_t maxLife = 2;
  bool isHit = false;

 protected:
  BlockerDef Def(int32_t tileId) const override;

 private:
  void OnDamageStart(int32_t type);
  void OnDamageEnd(int32_t type);
  void OnArrive();

  bool hitListening_ = false;
};

}  // namespace Vantor
