#pragma once

#include <cstdint>
#include <functional>

#include "assets/Const.h"
#include "assets/LevelRecords.h"
#include "platform/core/Vector.h"

namespace Vantor {

class GemResult;

/// The board's service to the scripts: the level passes values, the scripts own the presentation. The script
/// bridge implements it; the level controller only calls.
class IGemServices {
 public:
  virtual ~IGemServices() = default;
  /// The scripts' moves callback, or empty.
  std::function<void(int32_t)> MoveNumFun;
  virtual void RefreshTargetData(const LevelTargetRecord& targets, bool mustReset) = 0;
  /// -1 the level could not be loaded, 1 the level started, 2 the level was left.
  virtual void GameState(int32_t code) = 0;
  virtual void GameOver(Const::OverState state) = 0;
  virtual void ClearGameTarget() = 0;
  /// The level's reward is ready in the result record.
  virtual void ReceiveCoinReward(const GemResult& result) = 0;
  /// A target piece flies from `position` (+ `offset`) to its counter, which then shows `left`.
  virtual void DoFly(int32_t type, int32_t left, platform::Vector3 position, platform::Vector3 offset, float delay) {
    (void)type, (void)left, (void)position, (void)offset, (void)delay;
  }
  /// The counter of the target type plays its effect.
  virtual void PlayTargetEffect(int32_t type) { (void)type; }
  /// The collect animation of a counted kind (Const::GemCollectType) from `position`.
  virtual void DoCollectAni(int32_t kind, platform::Vector3 position, int32_t count) {
    (void)kind, (void)position, (void)count;
  }
  /// Where flying pieces of target `id` go: the position of its panel object, or (0, 0, 0) when none is set.
  virtual platform::Vector3 GetGameTarget(int32_t id) {
    (void)id;
    return {};
  }
  /// Whether the scripts' plane event is on (asked at the victory).
  virtual bool GetPlaneActivityStatues() { return false; }
};

}  // namespace Vantor
