/*
 * Tunes the move counts of a range of levels until automatic play passes each about as often as
 * the source data says. StartAdjust loads the recorded pass rates and starts the first level; from
 * then on the runner drives the work by reporting every played game to handleLevelResult. When a
 * round is full it is compared with the recorded rate: a hit is saved, a miss leads to another
 * round with a new move count, and after the last round the level is given up. NextLevel writes
 * the results and moves on, or tells the runner that the batch is finished.
 */
#include "autoplay/MoveAdjustController.h"

#include <algorithm>
#include <cmath>
#include <system_error>

#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/data/Json.h"

namespace Vantor {

using platform::Format;
using platform::Log;
using platform::OrderedJson;
namespace fs = std::filesystem;

namespace {

constexpr const char* kAdjustComment = "//key 为关卡  ,orMoveNum 原始步数 , adJustMoveCount 调整后的步数";

/// The object of a file that may start with a comment line; none when missing or unreadable.
std::optional<OrderedJson> ReadObject(const fs::path& path, std::string* error) {
  const auto text = platform::ReadWholeFile(path, error);
  if (!text) return std::nullopt;
  std::string_view body(*text);
  if (body.starts_with("//")) {
    const size_t end = body.find('\n');
    body = end == std::string_view::npos ? std::string_view() : body.substr(end + 1);
  }
  auto doc = platform::JsonUtils::TryParseOrdered(body, error);
  if (doc && !doc->is_object()) {
    if (error != nullptr) *error = "not an object";
    return std::nullopt;
  }
  return doc;
}

// A missing key counts as 0, while a value that isn't a number becomes NaN. Callers must be ready
// for NaN.
double Number(const OrderedJson& entry, const char* key) {
  const auto it = entry.find(key);
  if (it == entry.end()) return 0.0;
  if (it->is_number()) return it->get<double>();
  return std::nan("");  // "NaN" and the other texts of non-finite floats
}

}  // namespace

// Chooses the next move count from the sorted results, at the position the wanted pass rate points
// to. For 12, 15, 18, 20 and a rate of 0.5 the index is ceil(2.0) = 2, which gives 18. A rate of 0
// gives one less than the smallest, 11, and a rate of 1 one more than the largest, 21. No results
// give 0.
int32_t MoveAdjustController::NextMoveCount(std::vector<int32_t> results, float passRate) {
  if (results.empty()) return 0;
  std::sort(results.begin(), results.end());
  const auto n = static_cast<int32_t>(results.size());
  const auto i = static_cast<int32_t>(std::ceil(passRate * static_cast<float>(n)));
  if (i < 1) return results.front() - 1;
  if (i < n) return results[static_cast<size_t>(i)];
  return results.back() + 1;
}

bool MoveAdjustController::StartAdjust(int32_t start, int32_t end, int32_t loop, const fs::path& sourceFile,
                                       const fs::path& resultFile, const fs::path& adjustFile) {
  MaxLoopCount = loop;
  startLevelNum = start;
  endLevelNum = end;
  resultFilePath = resultFile;
  adjustFilePath = adjustFile;
  moveAdjustData.clear();
  running_ = false;
  std::error_code ec;
  if (!fs::exists(sourceFile, ec)) {
    Log::Error("找不到SourceLevel.json");
    return false;
  }
  std::string error;
  const auto source = ReadObject(sourceFile, &error);
  if (!source) {
    Log::Error(Format("LoadSourceData error:{0} {1}", sourceFile.string(), error));
    return false;
  }
  for (const auto& [key, entry] : source->items()) {
    const auto level = platform::ParseInteger<int32_t>(key);
    if (!level || !entry.is_object()) continue;
    const double suc = Number(entry, "sucTimes");
    const double fail = Number(entry, "failTimes");
    // An entry without counted runs has no pass rate: it counts as missing.
    if (!(suc + fail > 0.0)) continue;
    LevelDiffcultData data;
    data.level = *level;
    // 3 successes and 1 failure give 0.75.
    data.originalPassRate = static_cast<float>(suc / (suc + fail));
    data.originalFailMoveNum = static_cast<float>(Number(entry, "failAverage"));
    const double mean = Number(entry, "moveOrCoinNum");
    // Converting NaN or infinity to an integer is undefined, so such a mean becomes 0.
    data.originalMoveCount = std::isfinite(mean) ? static_cast<int32_t>(mean) : 0;
    moveAdjustData[*level] = std::move(data);
  }
  if (moveAdjustData.empty()) {
    Log::Error(Format("LoadSourceData error:{0} {1}", sourceFile.string(), "no entries"));
    return false;
  }
  return StartFirstFrom(start, end);
}

// Starts the first level from `level` to `last`, both included, that has source data; the others
// are skipped with a warning. False means none was left.
bool MoveAdjustController::StartFirstFrom(int32_t level, int32_t last) {
  for (int32_t l = level; l <= last; ++l) {
    const auto it = moveAdjustData.find(l);
    if (it == moveAdjustData.end()) {
      Log::Warning(Format("找不到关卡:{0}的原始通关数据", l));
      continue;
    }
    currentLevelNum = l;
    currentLoopCount = 0;
    IsSave = false;
    // The state is complete before PlayLevel is called, because handleLevelResult drops results
    // while running_ is false or the level number doesn't match.
    running_ = true;
    it->second.currentMoveCount = runner_.LevelMoveCount(l);
    runner_.PlayLevel(l);
    return true;
  }
  running_ = false;
  return false;
}

// Each round's list begins with the move count it was played with, followed by the results. A
// later list is non-empty as soon as handleLevelResult has put that count in, so the last
// non-empty one is the current round. The first round is opened here on demand.
std::vector<int32_t>& MoveAdjustController::NewestRound(LevelDiffcultData& data) {
  if (!data.thirdRoundResult.empty()) return data.thirdRoundResult;
  if (!data.secondRoundResult.empty()) return data.secondRoundResult;
  if (data.firstRoundResult.empty()) data.firstRoundResult.push_back(data.currentMoveCount);
  return data.firstRoundResult;
}

bool MoveAdjustController::EvaluateRound(LevelDiffcultData& data, const std::vector<int32_t>& round,
                                         int32_t roundNumber) {
  const int32_t moveCount = round.front();
  int32_t passes = 0, failures = 0;
  int64_t failSum = 0;
  // Starts at 1 because element 0 is the move count. A game passes when it needed no more than
  // that: a round of 20, 18, 20, 25 has two passes and one failure, a rate of about 0.67.
  for (size_t i = 1; i < round.size(); ++i) {
    if (round[i] <= moveCount) {
      ++passes;
    } else {
      ++failures;
      failSum += round[i];
    }
  }
  const auto runs = static_cast<float>(round.size() - 1);
  const float rate = runs > 0 ? static_cast<float>(passes) / runs : 0.0f;
  // The difference must be smaller than the limit in either direction, so a level that became too
  // easy is rejected like one that became too hard.
  if (std::fabs(rate - data.originalPassRate) < kAcceptedDifference) {
    data.adjustPassRate = rate;
    data.adjustFailMoveNum = failures > 0 ? static_cast<float>(failSum) / static_cast<float>(failures) : 0.0f;
    data.adjustMoveCount = moveCount;
    data.AdjustResult = true;
    return true;
  }
  Log::Info(Format("关卡{0}第{1}轮调整失败，调整前成功率:{2}, 调整后成功率:{3}", data.level, roundNumber,
                   data.originalPassRate, rate));
  return false;
}

void MoveAdjustController::handleLevelResult(int32_t level, int32_t moves) {
  // Ignores reports that come in after the end or belong to another level, which would distort the
  // current round.
  if (!running_ || level != currentLevelNum) return;
  LevelDiffcultData& data = moveAdjustData[level];
  std::vector<int32_t>& round = NewestRound(data);
  round.push_back(moves);
  ++currentLoopCount;
  if (currentLoopCount < MaxLoopCount) {
    runner_.PlayLevel(level);
    return;
  }
  currentLoopCount = 0;
  // The round is recognised by the address of its list, so `round` must stay a reference; a copy
  // would always count as round 3.
  const int32_t roundNumber = &round == &data.firstRoundResult ? 1 : (&round == &data.secondRoundResult ? 2 : 3);
  if (!IsSave && EvaluateRound(data, round, roundNumber)) {
    Log::Info(Format("关卡:{0} 调整后步数:{1}, 成功率:{2}", level, data.adjustMoveCount, data.adjustPassRate));
    Save(data);
    runner_.AutoRunState(1, "下一关！");
    NextLevel();
    return;
  }
  if (roundNumber >= kRounds) {
    Log::Info(Format("关卡:{0}调整失败，具体数据请查看结果json数据", level));
    NextLevel();
    return;
  }
  // The first element is left out, since it is the move count and not a result. The new count then
  // opens the next list, which makes NewestRound switch to it for the following games.
  const int32_t next = NextMoveCount(std::vector<int32_t>(round.begin() + 1, round.end()), data.originalPassRate);
  data.currentMoveCount = next;
  (roundNumber == 1 ? data.secondRoundResult : data.thirdRoundResult).push_back(next);
  runner_.PlayLevel(level);
}

void MoveAdjustController::Save(LevelDiffcultData& data) {
  IsSave = true;
  Log::Info(Format("保存关卡{0}新的目标步数", data.level));
  // Read before SaveMoveNum, so that orMoveNum records the count from before the change.
  const int32_t before = runner_.LevelMoveCount(data.level);
  runner_.SaveMoveNum(data.level, data.adjustMoveCount);
  std::string error;
  OrderedJson doc = OrderedJson::object();
  std::error_code ec;
  if (fs::exists(adjustFilePath, ec)) {
    // Existing entries are loaded first, so that saving one level keeps those of the others; only
    // the entry of this level is replaced.
    if (auto read = ReadObject(adjustFilePath, &error))
      doc = std::move(*read);
    else
      Log::Error(Format("{0} is unreadable ({1}); its entries are replaced", adjustFilePath.string(), error));
  }
  OrderedJson& entry = doc[std::to_string(data.level)];
  entry = OrderedJson::object();
  entry["orMoveNum"] = before;
  entry["adJustMoveCount"] = data.adjustMoveCount;
  entry["originalPassRate"] = data.originalPassRate;
  entry["adjustPassRate"] = data.adjustPassRate;
  entry["adjustFailMoveNum"] = data.adjustFailMoveNum;
  entry["adjustMoveCount"] = data.adjustMoveCount;
  entry["currentMoveCount"] = data.currentMoveCount;
  std::string text = kAdjustComment;
  text += '\n';
  text += doc.dump(2);
  if (!platform::WriteFileAtomically(adjustFilePath, text, &error))
    Log::Error(Format("could not write {0}: {1}", adjustFilePath.string(), error));
}

// Writes all levels anew each time one ends, so the file already holds the finished levels while
// the batch is still running.
void MoveAdjustController::WriteResultFile() {
  OrderedJson doc = OrderedJson::object();
  for (const auto& [level, d] : moveAdjustData) {
    OrderedJson e = OrderedJson::object();
    e["level"] = d.level;
    e["originalPassRate"] = d.originalPassRate;
    e["originalMoveCount"] = d.originalMoveCount;
    e["originalFailMoveNum"] = d.originalFailMoveNum;
    e["adjustPassRate"] = d.adjustPassRate;
    e["adjustFailMoveNum"] = d.adjustFailMoveNum;
    e["adjustMoveCount"] = d.adjustMoveCount;
    e["currentMoveCount"] = d.currentMoveCount;
    e["AdjustResult"] = d.AdjustResult;
    e["firstRoundResult"] = d.firstRoundResult;
    e["secondRoundResult"] = d.secondRoundResult;
    e["thirdRoundResult"] = d.thirdRoundResult;
    doc[std::to_string(level)] = std::move(e);
  }
  std::string error;
  if (!platform::WriteFileAtomically(resultFilePath, doc.dump(2), &error))
    Log::Error(Format("could not write {0}: {1}", resultFilePath.string(), error));
}

void MoveAdjustController::NextLevel() {
  currentLoopCount = 0;
  WriteResultFile();
  const int32_t next = currentLevelNum + 1;
  // A later level at or above the end finishes the run.
  if (!StartFirstFrom(next, endLevelNum - 1)) {
    running_ = false;
    runner_.Finish();
  }
}

}  // namespace Vantor
