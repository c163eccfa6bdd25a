#pragma once

#include <any>
#include <cstdint>
#include <string>

#include "board/GemstoneState.h"
#include "foundation/IBaseState.h"

namespace Vantor {

class GemstoneDataModel;

/// A piece taken by a totem's ray: the hit view replaces the piece, plays the piece's own animation on its
/// skeleton ("spine"), and after 0.5 s its mover ("mover") speeds it off the board on the ray's side, where
/// it is destroyed. A hit template that cannot be loaded is logged and the piece is removed without it.
class GemRayDisposeState : public IBaseState<GemstoneState, GemstoneDataModel*> {
 public:
  GemRayDisposeState() : IBaseState(GemstoneState::RayDispose) {}

  /// `userData` is the totem's TotemItemComponent* (the ray's side and the totem's row).
  void OnEnter(GemstoneDataModel* model, const std::any& userData) override;

  /// The hit animation of a tile; the `_L` name when `isLeft`, else `_R`; empty for other tiles.
  static std::string GetSkeletonAnimationName(int32_t tileId, bool isLeft);

  int32_t gemstoneEntityId = 0;
  static inline std::string HitTemplatePath = "Assets/ArtRes/Skeleton/TotemHit/Hit2.prefab";
};

}  // namespace Vantor
