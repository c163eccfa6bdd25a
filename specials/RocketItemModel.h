#pragma once

#include <cstdint>
#include <memory>

#include "board/Gemstone.h"
#include "platform/core/Ref.h"
#include "specials/RocketAnimation.h"

namespace Vantor {

class GemstoneDamageTargetComponent;

/// The rocket, the special item a straight line of four leaves: set off (swapped, tapped or reached by damage)
/// it hides its view and launches travelling rockets along its row (the horizontal kind) or its column (the
/// vertical kind), or along both when it was swapped with another rocket; they hit the pieces of the cells
/// they pass until the rocket is killed 0.833 s later. Falling is held back along a horizontal rocket's path
/// while its rockets fly.
///
/// The two kinds share this base; the piece factory builds them by their class names once RegisterSpecialItems
/// ran. The scene owns the piece, like every board piece; the piece owns its animation. A pooled piece set up
/// again (Reactivate) runs init again, which makes a new animation.
class RocketItemModel : public Gemstone {
 public:
  /// The row kind (tile 30) or the column kind (tile 20).
  bool isHorizontal() const { return isHorizontal_; }
  RocketAnimation* rocketAnimation() const { return rocketAnimation_.get(); }
  GemstoneDamageTargetComponent* targetComponent() const { return targetComponent_.get(); }

  void init(int32_t tileId) override;
  void UpdateFrame(float deltaTime) override;
  /// Setting off: alone it launches its own layout; with a rocket partner the cross, and the partner goes;
  /// with a partner already in use (not a plane) the partner's combination does the work and this rocket only
  /// goes away.
  void OnDispose() override;

 protected:
  explicit RocketItemModel(bool horizontal) : isHorizontal_(horizontal) {}

 private:
  /// The jelly the rocket takes along before its partner is looked at.
  bool OwnJelly(Gemstone* partner) const;
  /// Holds falling back along the path and deals with the partner.
  void FreezePath(Gemstone* partner, bool partnerIsRocket);

  bool isHorizontal_;
  std::unique_ptr<RocketAnimation> rocketAnimation_;
  platform::Ref<GemstoneDamageTargetComponent> targetComponent_;
};

/// The horizontal rocket (tile RocketH 30).
class RocketHItemModel final : public RocketItemModel {
 public:
  RocketHItemModel() : RocketItemModel(true) {}
};

/// The vertical rocket (tile RocketV 20).
class RocketVItemModel final : public RocketItemModel {
 public:
  RocketVItemModel() : RocketItemModel(false) {}
};

}  // namespace Vantor
