#pragma once

#include <any>
#include <cstdint>
#include <functional>

#include "board/GemstoneState.h"
#include "foundation/IBaseState.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector.h"
#include "platform/scene/Transform.h"

namespace Vantor {

class GemstoneDataModel;

enum class FlyType : int32_t {
  Safe = 0,
  GreenDiamond = 1,
};

/// The start value of a SpecialFly: where the piece flies and what runs when it arrives.
struct FlyParam {
  platform::Ref<platform::Transform> FlyTargetTransform;
  std::function<void(GemstoneDataModel*)> FinishCallback;
  /// When set, it does the whole flight itself.
  std::function<void(const FlyParam&)> FlyFunc;
  FlyType Type = FlyType::Safe;
  platform::Vector3 FlyTargetPos;
};

/// A piece flown away to a target (a safe's prize). The level holds it as a piece removed later; a safe
/// rebounds to its goal and ends with KillSelf.
///
/// The rebound: the piece first backs away from the goal by half the distance (out-sine, the first third of
/// the time), then flies to the goal (in-sine, the rest). The whole flight takes max(d - 1.83, 0) * 0.08 + 0.2
/// seconds for a goal d away.
class GemSpecialFlyState : public IBaseState<GemstoneState, GemstoneDataModel*> {
 public:
  GemSpecialFlyState() : IBaseState(GemstoneState::SpecialFly) {}

  /// `userData` is a FlyParam; anything else flies nowhere.
  void OnEnter(GemstoneDataModel* model, const std::any& userData) override;

  static float ReboundTime(float distance);
  /// Where the rebound puts the piece at `progress` (0..1, before easing) of its flight.
  static platform::Vector3 ReboundPoint(platform::Vector3 start, platform::Vector3 goal, float progress);
};

}  // namespace Vantor
