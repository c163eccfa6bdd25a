#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "assets/Const.h"

namespace Vantor {

/// What the automatic player learns about one level while it plays it a number of times: one slot per run
/// (the moves that run used, 0 while not yet played), the special pieces created over the runs, and the
/// statistics worked out from the slots when the last run ends. One record serves every level of a batch.
class RunTestResult {
 public:
  RunTestResult() { SeedItemCounts(); }

  std::string level;
  float moveOrCoinNum = 0.0f;
  bool isCoinLEvel = false;
  int32_t minMove = 0;
  int32_t maxMove = 0;
  int32_t sucTimes = 0;
  int32_t failTimes = 0;
  float sucAverage = 0.0f;
  float failAverage = 0.0f;
  std::string levelState;
  std::vector<int32_t> autoTimesMoveNum;
  /// Kept in the order the kinds were first added.
  std::vector<std::pair<Const::GemstoneType, int32_t>> composeItemCount;
  int32_t retryCount = 0;
  int32_t currentRunTime = 0;

  void Reset();
  /// Every slot back to 0; the number of slots stays.
  void ResetMoveNum();
  /// `count` slots of 0 (none for count ≤ 0).
  void SetAutoRunTime(int32_t count);
  /// Adds a finished run's created special pieces (pairs of kind and count) to the totals.
  template <typename Pairs>
  void HandleGameResult(const Pairs& created) {
    for (const auto& [type, count] : created) AddItemCount(type, count);
  }
  void AddItemCount(Const::GemstoneType type, int32_t count);
  int32_t ItemCount(Const::GemstoneType type) const;

  /// The statistics of a non-coin level from its slots with the move limit `levelMoves`: the largest and
  /// smallest slot, passes (≤ limit) and failures with their means and the mean of both. A slot ≤ 0 is
  /// logged and left out of the counts and means.
  void ComputeStatistics(int32_t levelMoves);

 private:
  void SeedItemCounts();
};

}  // namespace Vantor
