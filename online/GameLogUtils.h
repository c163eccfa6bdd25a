#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "assets/Const.h"
#include "assets/LevelRecords.h"
#include "assets/LogCollector.h"
#include "platform/data/Fwd.h"

namespace Vantor {

class GemResult;

/// The log collector's records: one compact JSON object per event, posted plain to Global::logUrl through
/// HttpManager::SendHttpLog.
///
/// A record holds "key", "cause1" to "cause3", "values", "uuid", "channel" (0), "uid", "app_version",
/// "app_build", "time" (client seconds), "register_time" and "cv". "values" are the parameter values ordered
/// by key (the keys carry letter prefixes for that), filled with "" up to 30 entries; a longer map keeps every
/// value. Token members are always sent empty. Without the player data service "uid" is "", and "cv" is
/// "0-0-0-0" until the content package has a version. A lost record is lost: no retry.
class GameLogUtils {
 public:
  GameLogUtils() = delete;

  static constexpr size_t kMinValues = 30;
  /// Level results closer together than this are not sent.
  static constexpr int64_t kLevelResultGapMs = 5000;

  static platform::OrderedJson BuildRecord(const std::string& key, const std::string& cause1, const std::string& cause2,
                                           const std::string& cause3, const LogCollectorParameters& parameters);
  static std::vector<std::string> Values(const LogCollectorParameters& parameters);

  /// A level's end: "win" or "fail" with the result record and the targets. Within 5000 ms of the last one
  /// sent, only the error "Error LevelResult Log" is written.
  static void LogLevelResult(const GemResult& result, bool isVictory, const LevelTargetRecord& targets);
  /// The parameters of a level result, in the order they are listed.
  static LogCollectorParameters LevelResultParameters(const GemResult& result, bool isVictory,
                                                      const LevelTargetRecord& targets);
  /// A special item that replaced a target piece; only when the cell holds a piece whose type is a target
  /// of the level in play.
  static void SendSpecialReplaceEvent(const std::string& logId, Const::GemstoneType newGemType, int32_t col,
                                      int32_t row);
  /// A login stage reached, and the login's result.
  static void LogLoginTrace(int32_t stage, int32_t subIndex);
  static void LogLoginResult(int32_t httpCode, int32_t serverCode, const std::string& msg);
  /// A change of an item's count (`change` signed: its sign picks "+" or "-").
  static void LogItem(const std::string& eventType, int32_t itemId, int32_t change, int32_t before, int32_t after);
  static void LogGoldEvent(const std::string& eventType, int32_t change, int32_t before, int32_t current,
                           const std::string& type);
  /// A timed item started or extended: its id, the seconds added, now and its end (seconds since 1970) as
  /// local date-times.
  static void LogUnlimitedItem(int32_t itemId, int64_t durationSeconds, int64_t endSeconds);
  /// The server's token differed from the local one at login; both tokens go out empty.
  static void LogRefreshUserData(int32_t clientLevel, int32_t serverLevel);

  /// Forgets when the last level result went out (tests).
  static void ResetLevelResultClock() { lastLevelResultMs_.reset(); }

 private:
  static inline std::optional<int64_t> lastLevelResultMs_;
};

}  // namespace Vantor
