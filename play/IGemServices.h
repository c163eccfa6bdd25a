#pragma once

#include <cstdint>
#include <functional>

#include "assets/Const.h"
#include "assets/LevelRecords.h"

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
};

}  // namespace Vantor
