#pragma once

#include <cstdint>

#include "board/Gemstone.h"

namespace Vantor {

/// The package (tiles 146 on, 147 off): one life, hit only while switched on. After each move's damage has
/// ended it switches, unless fewer than 2 moves are left, a live chain holds it, or it switched within the
/// last second; the step to the last move switches every off package on for good. Its view hears
/// "PackageStateChange" 0.06 s after a switch (at once for the last step).
///
/// The scene owns the piece; its messenger subscriptions end with it.
class PackageItemModel final : public Gemstone {
 public:
  static constexpr float kDecLifeCD = 0.3f;
  static constexpr float kSwitchGate = 1.0f;
  static constexpr float kShowDelay = 0.06f;

  using Gemstone::Dispose;
  void init(int32_t tileId) override;
  /// A plain hit lands only while on, straight on the data model.
  void Dispose() override;
  void OnDispose() override;
  bool CanWithNeighborMatchExplode(Gemstone* gem) override {
    (void)gem;
    return isON;
  }
  bool GetIsTarget() override { return Gemstone::GetIsTarget() && isON; }
  void UpdateSwitchState(bool on);

  bool isON = true;
  bool isCanChange = true;

 private:
  void OnDamageEnd(int32_t type);
  void OnLastStep();
  bool UnderLiveChain() const;
};

}  // namespace Vantor
