/*
 * Turns the move counts of a level's repeated runs into pass and fail statistics. SetAutoRunTime
 * sizes the slots, the runs' moves go straight into the public vector, and ComputeStatistics reads
 * them, overwriting each figure it derives, so it can be called again on the same slots. Item
 * totals build up apart from this, through AddItemCount, until Reset.
 */
#include "autoplay/RunTestResult.h"

#include <limits>

#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace Vantor {

using GT = Const::GemstoneType;

namespace {
/// A float division as the record keeps it: 0 ÷ 0 is not-a-number.
float Divide(int64_t sum, int32_t count) {
  // The zero count is settled before dividing, so the result does not rest on how the platform
  // divides by zero.
  if (count == 0) return sum == 0 ? std::numeric_limits<float>::quiet_NaN() : std::numeric_limits<float>::infinity();
  return static_cast<float>(sum) / static_cast<float>(count);
}
}  // namespace

void RunTestResult::SeedItemCounts() {
  composeItemCount = {{GT::Plane, 0}, {GT::LightSphere, 0}, {GT::Bomb, 0}, {GT::Rocket, 0},
                      {GT::SuperLightSphere, 0}};
}

// The slot vector keeps its length, so a following level with as many runs needs no new
// SetAutoRunTime.
void RunTestResult::Reset() {
  moveOrCoinNum = 0.0f;
  sucTimes = failTimes = 0;
  sucAverage = failAverage = 0.0f;
  minMove = maxMove = 0;
  isCoinLEvel = false;
  level.clear();
  ResetMoveNum();
  SeedItemCounts();
  retryCount = 0;
  currentRunTime = 0;
}

void RunTestResult::ResetMoveNum() {
  for (int32_t& slot : autoTimesMoveNum) slot = 0;
}

void RunTestResult::SetAutoRunTime(int32_t count) { autoTimesMoveNum.assign(count > 0 ? count : 0, 0); }

void RunTestResult::AddItemCount(GT type, int32_t count) {
  for (auto& entry : composeItemCount)
    if (entry.first == type) {
      entry.second += count;
      return;
    }
  composeItemCount.emplace_back(type, count);
}

int32_t RunTestResult::ItemCount(GT type) const {
  for (const auto& entry : composeItemCount)
    if (entry.first == type) return entry.second;
  return 0;
}

void RunTestResult::ComputeStatistics(int32_t levelMoves) {
  int32_t most = -1;
  int32_t least = 1000;
  // This scan takes in slots of 0 too, unlike the loop below: 12, 0 and 30 with a limit of 20 give
  // minMove 0 and maxMove 30, yet sucAverage 12, failAverage 30 and moveOrCoinNum 21.
  for (int32_t m : autoTimesMoveNum) {
    if (m > most) most = m;
    if (m < least) least = m;
  }
  maxMove = most > -1 ? most : 0;
  minMove = least < 1000 ? least : 0;
  sucTimes = failTimes = 0;
  int64_t passSum = 0, failSum = 0;
  for (size_t i = 0; i < autoTimesMoveNum.size(); ++i) {
    const int32_t m = autoTimesMoveNum[i];
    if (m <= 0) {
      platform::Log::Error(platform::Format("第{0}步数为0？？？", i));
      continue;
    }
    if (m <= levelMoves) {
      ++sucTimes;
      passSum += m;
    } else {
      ++failTimes;
      failSum += m;
    }
  }
  // Float divisions: no pass (or no failure) gives not-a-number, as the file records it.
  sucAverage = Divide(passSum, sucTimes);
  failAverage = Divide(failSum, failTimes);
  moveOrCoinNum = Divide(passSum + failSum, sucTimes + failTimes);
}

}  // namespace Vantor
