/*
 * Turns game events into records for the log collector. The event methods fill a parameter map and
 * hand it to Send, which passes it to HttpManager::SendHttpLog; BuildRecord wraps such a map with
 * user, app and time fields, and Values reduces it to a bare list. In that list only the position
 * tells which value is which, so the key names are part of the format. The one state kept here is
 * the time of the last level result.
 */
#include "online/GameLogUtils.h"

#include <algorithm>
#include <utility>

#include "assets/Global.h"
#include "assets/ResourceModule.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "foundation/TimeManager.h"
#include "online/HttpManager.h"
#include "online/OnlineTexts.h"
#include "online/UserDataManager.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/data/Json.h"
#include "platform/native/NativeSdk.h"
#include "play/GemManager.h"
#include "play/GemResult.h"
#include "play/IUserDataService.h"
#include "play/PlayServices.h"

namespace Vantor {
namespace {

using platform::Format;
using platform::Log;
using platform::OrderedJson;
namespace T = OnlineTexts;

constexpr std::string_view kDateTime = "{0:yyyy-MM-dd HH:mm:ss}";
// Target slots in a level result; further targets are left out.
constexpr size_t kLevelTargets = 4;

void Send(std::string_view key, std::string_view cause1, std::string_view cause2, const LogCollectorParameters& p) {
  HttpManager::Instance()->SendHttpLog(std::string(key), std::string(cause1), std::string(cause2), "", p);
}

std::string Text(int64_t value) { return std::to_string(value); }

// The content version once the package knows one.
std::string ContentVersion() {
  if (!ResourceModule::HasInstance()) return std::string(T::NoContentVersion);
  const std::string version = ResourceModule::Instance()->GetPackageVersion("");
  return version.empty() ? std::string(T::NoContentVersion) : version;
}

// Takes seconds since 1970 in UTC; the factor 1000 gives the milliseconds DateTime expects, and
// the text is in local time.
std::string LocalDateTime(int64_t seconds) {
  return Format(kDateTime, platform::DateTime::FromUtcMsLocal(seconds * 1000));
}

}  // namespace

// The keys set the order and are then dropped: {b: 2, a: 1} becomes "1", "2" and 28 empty strings.
// The comparison is plain string order, so a new or renamed key can shift the place of other
// values.
std::vector<std::string> GameLogUtils::Values(const LogCollectorParameters& parameters) {
  std::vector<std::pair<std::string, std::string>> pairs(parameters.begin(), parameters.end());
  std::stable_sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string> values;
  values.reserve(std::max(kMinValues, pairs.size()));
  for (auto& pair : pairs) values.push_back(std::move(pair.second));
  // Only shorter lists are resized; without the test a list of more than 30 would be cut.
  if (values.size() < kMinValues) values.resize(kMinValues);
  return values;
}

OrderedJson GameLogUtils::BuildRecord(const std::string& key, const std::string& cause1, const std::string& cause2,
                                      const std::string& cause3, const LogCollectorParameters& parameters) {
  const bool withService = PlayServices::Resolve<IUserDataService>() != nullptr;
  OrderedJson record = OrderedJson::object();
  record["key"] = key;
  record["cause1"] = cause1;
  record["cause2"] = cause2;
  record["cause3"] = cause3;
  record["values"] = Values(parameters);
  record["uuid"] = Global::DeviceUUID;
  record["channel"] = 0;
  record["uid"] = withService ? UserDataManager::UserId() : std::string();
  record["app_version"] = platform::NativeSdk::GetAppVersion();
  record["app_build"] = platform::NativeSdk::GetBuildCode();
  record["time"] = TimeManager::GetCurrentClientTimestamp() / 1000;
  record["register_time"] = UserDataManager::registerTime;
  record["cv"] = ContentVersion();
  return record;
}

// The keys run from a_ to z_ without a gap, so Values puts a_result at index 0 and z_abMode at
// index 25, with four empty strings after it. A key added in between moves the later ones.
LogCollectorParameters GameLogUtils::LevelResultParameters(const GemResult& result, bool isVictory,
                                                           const LevelTargetRecord& targets) {
  LogCollectorParameters p;
  p.Append("a_result", isVictory ? "win" : "fail");
  p.Append("b_level_type", result.Level != 0 ? "2" : "1");
  // A kingdomLevel text takes the place of the number when there is one.
  p.Append("c_level", result.kingdomLevel.empty() ? std::to_string(result.Level) : result.kingdomLevel);
  p.Append("d_move_num", Text(result.MoveNum));
  p.Append("e_use_move_num", Text(result.UseMoveNum));
  p.Append("f_time", Text(result.EndTime - result.StartTime));
  p.Append("g_bulter_level", Text(result.ButlerLevel));
  p.Append("h_add_move_count", Text(result.AddMoveCount));
  // An entry the record does not hold (the rewarded ads and the pass type of a record never reset) reads "0"
  // for the boosters and tools, "" for the two last entries.
  const std::vector<int32_t>& boosts = result.useBoostItems;
  const std::vector<int32_t>& skills = result.useSkills;
  // Guards each read by the list's own length: with two boosters recorded, k_boost_item_3 reads
  // "0".
  const auto entry = [](const std::vector<int32_t>& list, size_t i, const char* absent) {
    return i < list.size() ? Text(list[i]) : std::string(absent);
  };
  const char* boostKeys[] = {"i_boost_item_1", "j_boost_item_2", "k_boost_item_3"};
  for (size_t i = 0; i < 3; ++i) p.Append(boostKeys[i], entry(boosts, i, "0"));
  const char* skillKeys[] = {"l_skill_1", "m_skill_2", "n_skill_3", "o_skill_4"};
  for (size_t i = 0; i < 4; ++i) p.Append(skillKeys[i], entry(skills, i, "0"));
  p.Append("p_refresh_token", "");
  // Targets are sorted by their first number and just the second is sent: {7: 20, 3: 15} gives
  // q_target_1 "15", r_target_2 "20" and two empty entries.
  std::vector<std::pair<int32_t, int32_t>> ordered(targets.begin(), targets.end());
  std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  const char* targetKeys[kLevelTargets] = {"q_target_1", "r_target_2", "s_target_3", "t_target_4"};
  for (size_t i = 0; i < kLevelTargets; ++i) p.Append(targetKeys[i], i < ordered.size() ? Text(ordered[i].second) : "");
  p.Append("u_rewardAd", entry(boosts, GemResult::kRewardAdEntry, ""));
  p.Append("v_levelPassType", entry(boosts, GemResult::kPassTypeEntry, ""));
  p.Append("w_buyEndItems", result.BuyEndItem);
  // Not a tally: "1" stands for any purchase text, "0" for none.
  p.Append("x_buyEndCount", result.BuyEndItem.empty() ? "0" : "1");
  p.Append("y_lightingEventStart", result.lightingEventStartTime);
  p.Append("z_abMode", UserDataManager::abMode);
  return p;
}

void GameLogUtils::LogLevelResult(const GemResult& result, bool isVictory, const LevelTargetRecord& targets) {
  const int64_t now = TimeManager::GetCurrentClientTimestamp();
  // The gap runs from the last result sent, as a skipped one does not move the clock: with results
  // at 0, 3000 and 6000 ms the second is skipped and the third goes out. A gap of exactly 5000 ms
  // passes, and the first result has no gap to check.
  if (lastLevelResultMs_ && now - *lastLevelResultMs_ < kLevelResultGapMs) {
    Log::Error(T::LevelResultSkipped);
    return;
  }
  lastLevelResultMs_ = now;
  Log::Info(Format(T::LevelResultLine, result.ToString()));
  Send(T::LevelResultKey, T::CauseUser, "", LevelResultParameters(result, isVictory, targets));
}

void GameLogUtils::SendSpecialReplaceEvent(const std::string& logId, Const::GemstoneType newGemType, int32_t col,
                                           int32_t row) {
  // Reads the piece that is in the cell now, so the call has to come before the new item takes the
  // cell; afterwards it would find the new type.
  const Gemstone* piece = CellGridManager::GetGemstone(col, row, false, false);
  const GemManager* level = GemManager::Instance();
  if (piece == nullptr || level == nullptr || !level->TargetDataIsContains(piece->gemstoneType())) return;
  const std::string newType = EnumToString(newGemType);
  const std::string targetType = EnumToString(piece->gemstoneType());
  Log::Info(Format(T::SpecialReplaceLine, newType, targetType, col, row, logId));
  LogCollectorParameters p;
  p.Append("a_newGemType", newType);
  p.Append("b_targetGemType", targetType);
  p.Append("c_colIndex", Text(col));
  p.Append("d_rowIndex", Text(row));
  p.Append("e_logId", logId);
  Send(T::SpecialReplaceKey, T::CauseUser, "", p);
}

void GameLogUtils::LogLoginTrace(int32_t stage, int32_t subIndex) {
  LogCollectorParameters p;
  p.Append("a_stage", Text(stage));
  p.Append("b_subIndex", Text(subIndex));
  p.Append("c_timestamp", Text(TimeManager::GetCurrentClientTimestamp() / 1000));
  Send(T::LoginTraceKey, T::CauseUser, "", p);
}

// Shares the LoginTraceKey records with LogLoginTrace: the first three parameters match, a fixed
// stage text marks the result, and three more values follow.
void GameLogUtils::LogLoginResult(int32_t httpCode, int32_t serverCode, const std::string& msg) {
  LogCollectorParameters p;
  p.Append("a_stage", std::string(T::LoginResultStage));
  p.Append("b_subIndex", "0");
  p.Append("c_timestamp", Text(TimeManager::GetCurrentClientTimestamp() / 1000));
  p.Append("d_httpCode", Text(httpCode));
  p.Append("e_serverCode", Text(serverCode));
  p.Append("f_msg", msg);
  Send(T::LoginTraceKey, T::CauseUser, "", p);
}

void GameLogUtils::LogItem(const std::string& eventType, int32_t itemId, int32_t change, int32_t before,
                           int32_t after) {
  LogCollectorParameters p;
  p.Append("a_itemId", Text(itemId));
  // The size goes out without its sign, which cause2 carries: -3 is sent as "3" with "-". Widening
  // before the negation keeps the lowest int32 value from overflowing.
  p.Append("b_change", Text(change < 0 ? -static_cast<int64_t>(change) : change));
  p.Append("c_before", Text(before));
  p.Append("d_after", Text(after));
  Send(T::ItemKey, eventType, change < 0 ? "-" : "+", p);
}

void GameLogUtils::LogGoldEvent(const std::string& eventType, int32_t change, int32_t before, int32_t current,
                                const std::string& type) {
  LogCollectorParameters p;
  // Unlike LogItem, the change keeps its sign here: -50 goes out as "-50" and cause2 is "-" as
  // well.
  p.Append("a_change", Text(change));
  p.Append("b_before", Text(before));
  p.Append("c_current", Text(current));
  p.Append("d_type", type);
  Send(T::GoldEventKey, eventType, change < 0 ? "-" : "+", p);
}

void GameLogUtils::LogUnlimitedItem(int32_t itemId, int64_t durationSeconds, int64_t endSeconds) {
  LogCollectorParameters p;
  p.Append("a_item_id", Text(itemId));
  p.Append("b_item_duration", Text(durationSeconds));
  // The start is the moment of logging, so for an extended item the span up to the end can be
  // longer than the duration.
  p.Append("c_start_time", LocalDateTime(TimeManager::GetCurrentClientTimestamp() / 1000));
  p.Append("d_ending_time", LocalDateTime(endSeconds));
  Send(T::UnlimitedItemKey, "", "", p);
}

// These keys have no letter prefix, but their alphabetical order is already the order of the
// appends.
void GameLogUtils::LogRefreshUserData(int32_t clientLevel, int32_t serverLevel) {
  LogCollectorParameters p;
  p.Append("client_level", Text(clientLevel));
  p.Append("client_token", "");
  p.Append("server_level", Text(serverLevel));
  p.Append("server_token", "");
  Send(T::RefreshUserDataKey, T::CauseToken, "", p);
}

}  // namespace Vantor
