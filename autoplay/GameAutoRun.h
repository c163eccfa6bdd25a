#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "autoplay/MoveAdjustController.h"
#include "autoplay/RunTestResult.h"
#include "play/IGameAutoRun.h"

namespace Vantor {

class GemManager;
class IGemServices;
class Timer;

enum class AutoRunType : int32_t { MoveTest = 0, MoveAjust = 1 };

/// The automatic player: plays levels on the real board without a player. It starts a level in the
/// pass-level run type, makes one move (the best candidate action) whenever the board has settled, detects
/// the end, stores each run's moves and the level's statistics in the test result files (or feeds the
/// move-count tuner), and goes on to the next level. The level controller steps it each frame while its state
/// is the automatic run.
///
/// Every run of a batch starts its level on its own seed: the clock's seconds at the batch start (or a given
/// base) plus the run's index in the batch, so runs started within one second still play different games.
class GameAutoRun final : public IGameAutoRun, public IMoveAdjustRunner {
 public:
  GameAutoRun();
  ~GameAutoRun() override;

  // ---- settings and state ----
  bool autoEnable = false;
  bool skipGoldLevel = false;
  AutoRunType autoRunType = AutoRunType::MoveTest;
  std::vector<int32_t> levelList{305, 309, 315, 319, 325, 329, 335, 339, 345, 349,
                                 355, 359, 365, 369, 375, 379, 385, 389, 395, 399};
  bool isLvFromLvList = true;
  int32_t StartLevel = 0;
  int32_t EndLevel = 0;
  bool IsCoinLevel = false;
  std::vector<std::vector<std::vector<int32_t>>> matchGemData;
  std::vector<std::vector<int32_t>> fillInGemData, planeTargetData, lightSphereTargetData, crossPoint;
  float autoDetectionTime = 0.0f;
  int32_t MaxRetryCount = 10;
  int32_t autoLoopCount = 1;
  RunTestResult runTestResult;
  bool IsAutoRunAll = false;
  int32_t AutoRunNums = 200;
  bool SkipFailLevel = false;
  /// The base of the runs' seeds; none takes the clock's seconds at each batch start.
  std::optional<int32_t> seedBase;
  /// Told once the batch ends (FinishRunLevel).
  std::function<void()> onFinished;
  /// Told at each level end: the level, the run's index (in tuning: in the batch) and the moves it used.
  std::function<void(int32_t level, int32_t run, int32_t moves)> onRunEnd;

  // ---- the level controller's calls ----
  void Init(GemManager& controller) override;
  void AutoRunUpdate(float dt) override;
  void finish() override;

  // ---- entry points ----
  void SetAutoRunAllLevel(int32_t startLevel, bool silent);
  void SetAutoRunLevel(int32_t level, bool silent);
  void SetAutoRunLevelRange(int32_t start, int32_t end, bool silent);
  void SetAutoRunDefineLevel(bool silent);
  void SetAutoRunKingLevel(const std::string& level, bool silent);
  /// Tunes the move counts of the levels from start to end with `loopCount` runs per round; the reference
  /// is `sourceFile` (default: "<data>/SourceLevelData.json").
  bool StartMoveAdjust(int32_t start, int32_t end, int32_t loopCount, std::optional<std::string> sourceFile = {});
  void SetLoopCount(int32_t n);

  void StartPassLevel(int32_t level);
  void MockRun(int32_t type);
  void FinishRunLevel();
  bool IsAutoEnable() const { return autoEnable; }
  bool isTestRead() const;

  int32_t CurrentLevelNum() const { return currentLevel_; }
  /// The seed the current run started with.
  int32_t CurrentSeed() const { return currentSeed_; }
  /// Runs started in this batch (restarts included).
  int32_t RunsStarted() const { return runIndex_; }
  const MoveAdjustController& Adjuster() const { return *adjust_; }

 private:
  // IMoveAdjustRunner
  void PlayLevel(int32_t level) override { StartPassLevel(level); }
  int32_t LevelMoveCount(int32_t level) override;
  bool SaveMoveNum(int32_t level, int32_t moveCount) override;
  void Finish() override { FinishRunLevel(); }
  void AutoRunState(int32_t state, const std::string& text) override;

  void BeginBatch(bool silent);
  /// MockRun(1) a second from now.
  void ScheduleMockRun();
  void StartRun(int32_t level, bool silent);
  /// The seed of the next run, logged with the level.
  void PrepareSeed(int32_t level);
  bool IsLevelOver() const;
  /// Whether the board still offers a match or a special item; false restarts the level.
  static bool HasMoveLeft(GemManager& manager);
  void LevelOver();
  void handleRunTestLevelOver();
  void NextLevel();
  bool LevelExists(int32_t level) const;
  void OverMoveCap();
  int32_t LevelMoves() const;

  GemManager* gemManager = nullptr;
  IGemServices* gemServices = nullptr;
  std::unique_ptr<MoveAdjustController> adjust_;
  bool silent_ = true;
  int32_t currentLevel_ = 0;
  std::string kingLevel_;
  int32_t batchSeed_ = 0;
  int32_t runIndex_ = 0;
  int32_t currentSeed_ = 0;
  std::shared_ptr<Timer> mockTimer_;
};

/// Installs the one automatic player as the level controller's (on first use) and gives it.
GameAutoRun& InstallGameAutoRun();

}  // namespace Vantor
