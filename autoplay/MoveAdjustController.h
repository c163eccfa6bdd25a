#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Vantor {

/// One level's tuning record.
struct LevelDiffcultData {
  int32_t level = 0;
  float originalPassRate = 0.0f;
  int32_t originalMoveCount = 0;
  float originalFailMoveNum = 0.0f;
  float adjustPassRate = 0.0f;
  float adjustFailMoveNum = 0.0f;
  int32_t adjustMoveCount = 0;
  int32_t currentMoveCount = 0;
  bool AdjustResult = false;
  /// Element 0 is the move count under test, the rest the moves each run used.
  std::vector<int32_t> firstRoundResult, secondRoundResult, thirdRoundResult;
};

/// What the tuner asks of the game: start a level, its move count, write a new one, finish, and the state
/// texts for the window. The automatic player serves it; the tests script it.
class IMoveAdjustRunner {
 public:
  virtual ~IMoveAdjustRunner() = default;
  virtual void PlayLevel(int32_t level) = 0;
  virtual int32_t LevelMoveCount(int32_t level) = 0;
  virtual bool SaveMoveNum(int32_t level, int32_t moveCount) = 0;
  virtual void Finish() = 0;
  virtual void AutoRunState(int32_t state, const std::string& text) = 0;
};

/// Finds for a range of levels a move count at which the automatic player passes each about as often as in a
/// reference test run (the source file, a test result file), in up to three rounds of runs, and writes it
/// into the level file.
class MoveAdjustController {
 public:
  static constexpr float kAcceptedDifference = 0.08f;
  static constexpr int32_t kRounds = 3;

  explicit MoveAdjustController(IMoveAdjustRunner& runner) : runner_(runner) {}

  /// The next round's move count from the previous round's run results: i = ceil(rate × n); below 1 the
  /// smallest − 1, below n the i-th (from 0) of the sorted results, else the largest + 1.
  static int32_t NextMoveCount(std::vector<int32_t> results, float passRate);

  /// `sourceFile` holds the reference entries, `resultFile` gets the tuning records, `adjustFile` the saved
  /// counts. False when no level of the range has source data.
  bool StartAdjust(int32_t start, int32_t end, int32_t loop, const std::filesystem::path& sourceFile,
                   const std::filesystem::path& resultFile, const std::filesystem::path& adjustFile);
  /// A run of the current level ended with `moves` used.
  void handleLevelResult(int32_t level, int32_t moves);

  bool Running() const { return running_; }
  int32_t CurrentLevel() const { return currentLevelNum; }
  const std::map<int32_t, LevelDiffcultData>& Data() const { return moveAdjustData; }

 private:
  std::vector<int32_t>& NewestRound(LevelDiffcultData& data);
  bool EvaluateRound(LevelDiffcultData& data, const std::vector<int32_t>& round, int32_t roundNumber);
  void Save(LevelDiffcultData& data);
  void NextLevel();
  bool StartFirstFrom(int32_t level, int32_t last);
  void WriteResultFile();

  IMoveAdjustRunner& runner_;
  int32_t MaxLoopCount = 100;
  int32_t currentLoopCount = 0;
  int32_t startLevelNum = 0, endLevelNum = 0, currentLevelNum = 0;
  bool IsSave = false;
  bool running_ = false;
  std::filesystem::path resultFilePath, adjustFilePath;
  std::map<int32_t, LevelDiffcultData> moveAdjustData;
};

}  // namespace Vantor
