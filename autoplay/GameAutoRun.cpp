/*
 * Runs a batch of levels unattended, from the first start to the stored statistics. An entry point
 * calls BeginBatch and starts a level on a fresh seed; a second later MockRun resets the counters
 * and sets the state in which AutoRunUpdate may move. Each frame then advances the board and, at
 * intervals, restarts a stuck level, ends a finished one or performs the best action. LevelOver
 * hands the move count to the tuner or to the test statistics, which repeat the level or go on
 * through NextLevel. Init must have supplied the level controller before a level can start.
 */
#include "autoplay/GameAutoRun.h"

#include <algorithm>
#include <filesystem>

#include "assets/Global.h"
#include "assets/LevelManager.h"
#include "autoplay/GemActions.h"
#include "autoplay/SaveLevelTestData.h"
#include "foundation/TimeManager.h"
#include "foundation/Timer.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/framework/Messenger.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Time.h"
#include "play/BoardRecordPlayer.h"
#include "play/EstimateBoard.h"
#include "play/GemController.h"
#include "play/GemManager.h"
#include "play/IGemServices.h"
#include "play/IHintManager.h"
#include "play/PlayServices.h"

namespace Vantor {

using GS = Const::GameState;
using GT = Const::GemstoneType;
using platform::Format;
using platform::Log;

namespace {
constexpr float kMockRunDelay = 1.0f;
// An upper bound, not a count of levels: NextLevel passes over numbers that do not load.
constexpr int32_t kAllLevelsEnd = 6000;
constexpr int32_t kCoinTarget = 21;
// A coin level ends on this many moves whatever its targets say, and its result is the coin count
// instead of move statistics.
constexpr int32_t kCoinLevelMoves = 20;
}  // namespace

GameAutoRun::GameAutoRun() : adjust_(std::make_unique<MoveAdjustController>(*this)) {}
GameAutoRun::~GameAutoRun() {
  // The timer's callback holds a bare pointer to this object, so it must not fire after
  // destruction.
  if (mockTimer_) mockTimer_->Stop();
  if (IGameAutoRun::Get() == this) IGameAutoRun::Set(nullptr);
}

GameAutoRun& InstallGameAutoRun() {
  static GameAutoRun player;
  if (IGameAutoRun::Get() != &player) IGameAutoRun::Set(&player);
  return player;
}

void GameAutoRun::Init(GemManager& controller) {
  gemManager = &controller;
  gemServices = PlayServices::Resolve<IGemServices>();
  IsCoinLevel = false;
}

void GameAutoRun::finish() {
  Const::gemRunRate = 1.0f;
  platform::Time::set_timeScale(1.0f);
}

bool GameAutoRun::isTestRead() const {
  return gemManager != nullptr && gemManager->GameRunType() == Const::GameRunType::Replay;
}

void GameAutoRun::SetLoopCount(int32_t n) {
  autoLoopCount = n;
  runTestResult.SetAutoRunTime(n);
}

// ---- entry points ----

void GameAutoRun::BeginBatch(bool silent) {
  autoEnable = true;
  autoRunType = AutoRunType::MoveTest;
  runTestResult.Reset();
  runTestResult.currentRunTime = 0;
  silent_ = silent;
  // Runs take consecutive seeds from here: a base of 1000 gives 1000, 1001, 1002. With seedBase
  // set, a batch can be repeated on the same seeds.
  batchSeed_ = seedBase ? *seedBase : static_cast<int32_t>(TimeManager::GetCurrentClientTimestamp() / 1000);
  runIndex_ = 0;
}

void GameAutoRun::PrepareSeed(int32_t level) {
  currentSeed_ = batchSeed_ + runIndex_;
  Log::Info(Format("auto run: level {0}, run {1}, seed {2}", level, runIndex_, currentSeed_));
  // The index already points at the next run while this one plays, which is why LevelOver reports
  // runIndex_ - 1.
  ++runIndex_;
  // Callers start the level only after this, so that the board is built from the seed just set.
  if (gemManager != nullptr) gemManager->SetFixedSeed(currentSeed_);
}

void GameAutoRun::StartRun(int32_t level, bool silent) {
  if (gemManager == nullptr) {
    Log::Error("auto run: no level controller");
    return;
  }
  currentLevel_ = level;
  kingLevel_.clear();
  if (!LevelExists(level)) {
    // currentLevel_ is set by now, so the search goes on from the level that failed; a
    // single-level batch just finishes.
    NextLevel();
    return;
  }
  runTestResult.level = std::to_string(level);
  PrepareSeed(level);
  gemManager->StartAutoRun(level, Const::GameRunType::PassLevel, silent);
  ScheduleMockRun();
}

void GameAutoRun::ScheduleMockRun() {
  // On the clock's timers, not the level's: a silent level steps only once the run has begun.
  if (mockTimer_) mockTimer_->Stop();
  TimeManager::Instance();
  mockTimer_ = TimeManager::addOnceTimer(kMockRunDelay, [this](const TimerDatas&) { MockRun(1); });
}

void GameAutoRun::SetAutoRunAllLevel(int32_t startLevel, bool silent) {
  EndLevel = kAllLevelsEnd;
  IsAutoRunAll = true;
  isLvFromLvList = false;
  BeginBatch(silent);
  StartRun(startLevel, silent);
}

void GameAutoRun::SetAutoRunLevel(int32_t level, bool silent) {
  EndLevel = level;
  IsAutoRunAll = false;
  isLvFromLvList = false;
  BeginBatch(silent);
  StartRun(level, silent);
}

void GameAutoRun::SetAutoRunLevelRange(int32_t start, int32_t end, bool silent) {
  // The range's end is kept: without it a range would run on to the last level there is.
  StartLevel = start;
  EndLevel = end;
  IsAutoRunAll = true;
  isLvFromLvList = false;
  BeginBatch(silent);
  StartRun(start, silent);
}

void GameAutoRun::SetAutoRunDefineLevel(bool silent) {
  isLvFromLvList = true;
  IsAutoRunAll = false;
  BeginBatch(silent);
  // Ending the batch here still tells onFinished, and front() must not be called on an empty list.
  if (levelList.empty()) {
    FinishRunLevel();
    return;
  }
  StartRun(levelList.front(), silent);
}

void GameAutoRun::SetAutoRunKingLevel(const std::string& level, bool silent) {
  isLvFromLvList = true;
  IsAutoRunAll = false;
  BeginBatch(silent);
  if (gemManager == nullptr) return;
  // A name here makes NextLevel end the batch instead of walking levelList, although
  // isLvFromLvList is set.
  kingLevel_ = level;
  runTestResult.level = level;
  // The 0 appears only in the log line; the level itself is started by its name.
  PrepareSeed(0);
  gemManager->StartAutoRun(level, Const::GameRunType::PassLevel, silent);
  ScheduleMockRun();
}

bool GameAutoRun::StartMoveAdjust(int32_t start, int32_t end, int32_t loopCount, std::optional<std::string> sourceFile) {
  BeginBatch(true);
  // Has to follow BeginBatch, which sets the type back to MoveTest.
  autoRunType = AutoRunType::MoveAjust;
  const std::filesystem::path data = SaveLevelTestData::DataPath();
  const std::filesystem::path source = sourceFile ? std::filesystem::path(*sourceFile) : data / "SourceLevelData.json";
  const bool started = adjust_->StartAdjust(start, end, loopCount, source, data / "LevelAdjustData.json",
                                            SaveLevelTestData::PersistentDataPath() / "LevelGem" / "adjustMoveNum.json");
  // A tuning that cannot start still closes the batch, so a caller waiting on onFinished is told
  // as well as given false.
  if (!started) FinishRunLevel();
  return started;
}

// Used for repeats, restarts and later levels, whereas StartRun opens a batch. Each call takes a
// new seed, so a restarted level plays a different game from the one it replaces.
void GameAutoRun::StartPassLevel(int32_t level) {
  if (gemManager == nullptr) return;
  gemManager->exitGame(false);
  currentLevel_ = level;
  runTestResult.level = std::to_string(level);
  PrepareSeed(level);
  gemManager->set_NowGameState(GS::IsAutoRun);
  gemManager->selectGame(level, Const::GameType::Normal, Const::GameRunType::PassLevel, "");
  gemManager->CheckEnterScene();
  ScheduleMockRun();
}

void GameAutoRun::MockRun(int32_t type) {
  if (type != 1 || gemManager == nullptr) return;
  const GS state = gemManager->NowGameState();
  // A level already in the automatic state is switched to IsGameing and left there; its counters
  // and lists stay untouched.
  if (state == GS::IsAutoRun) {
    gemManager->set_NowGameState(GS::IsGameing);
    Log::Info("奇怪得设置 game得地方");
    return;
  }
  if (isTestRead() || state == GS::IsWin) return;
  gemManager->set_MoveNum(0);
  Const::gemRunRate = 1.0f;
  if (!Global::AutoVideoMode) platform::Time::set_timeScale(1.0f);
  gemManager->OnMoveNumChange();
  // AutoRunUpdate makes moves only in this state, so the move count is zeroed before it is set.
  gemManager->set_NowGameState(GS::IsAutoRun);
  matchGemData.clear();
  fillInGemData.clear();
  planeTargetData.clear();
  lightSphereTargetData.clear();
  crossPoint.clear();
  autoDetectionTime = 0.0f;
  platform::Messenger::Default().Publish(std::string("AutoRunStart"), runTestResult.currentRunTime);
}

void GameAutoRun::FinishRunLevel() {
  autoEnable = false;
  // A start still pending from ScheduleMockRun would otherwise fire after the batch has ended.
  if (mockTimer_) mockTimer_->Stop();
  if (gemManager != nullptr) {
    gemManager->exitGame(false);
    gemManager->SetSilentMode(false);
  }
  if (gemServices != nullptr) gemServices->FinishLevel();
  // Comes last, once the level is left and silent mode is off, so the callback sees a closed
  // batch.
  if (onFinished) onFinished();
}

void GameAutoRun::AutoRunState(int32_t state, const std::string& text) {
  if (gemServices != nullptr) gemServices->AutoRunState(state, text);
}

// Loads the level into the shared LevelManager on the way, so LevelMoves answers for this level
// afterwards. A level that cannot be loaded gives 0.
int32_t GameAutoRun::LevelMoveCount(int32_t level) {
  LevelManager* levels = LevelManager::Instance();
  if (levels == nullptr || !levels->loadLevelData(level)) return 0;
  return levels->getMoveNum();
}

bool GameAutoRun::SaveMoveNum(int32_t level, int32_t moveCount) {
  LevelManager* levels = LevelManager::Instance();
  return levels != nullptr && levels->SaveMoveNum(level, moveCount);
}

int32_t GameAutoRun::LevelMoves() const {
  const LevelManager* levels = LevelManager::Instance();
  return levels != nullptr ? levels->getMoveNum() : 0;
}

// ---- the frame ----

bool GameAutoRun::IsLevelOver() const {
  if (IsCoinLevel) return gemManager->MoveNum() >= kCoinLevelMoves;
  // A count is what remains of a target, so one above 0 keeps the level going; a level without
  // targets is over at once.
  for (const auto& [type, count] : gemManager->GetTargetData())
    if (count > 0) return false;
  return true;
}

bool GameAutoRun::HasMoveLeft(GemManager& manager) {
  IHintManager* hints = manager.hintManager();
  if (hints == nullptr) return false;
  auto found = [hints] { return hints->GetHintcount() != 0 || !hints->getItems().empty(); };
  // The lists as the board's last search left them. A move that leaves the board without moves is answered
  // by the level's stand-still check, which shuffles the board a second later; asking afresh here would
  // restart the level before that shuffle ever came. A search made while the shuffled gems still slide into
  // their cells finds nothing, so an empty answer is asked again of the board as it stands now.
  if (found()) return true;
  hints->ManualUpdate(false);
  return found();
}

void GameAutoRun::AutoRunUpdate(float dt) {
  if (gemManager == nullptr) return;
  GemManager& manager = *gemManager;
  manager.DoUpdateGemstones(dt);
  manager.ComposeReadyMatch();
  // Stops a hopeless run early: a level with 25 moves ends at a count of 26, and that count is
  // reported as its result.
  if (SkipFailLevel && manager.MoveNum() > LevelMoves()) {
    LevelOver();
    return;
  }
  autoDetectionTime += dt;
  // At a gemRunRate of 1 the moves are more than 1.2 seconds apart. The time keeps adding up while
  // the board is busy, so the next move comes in the first settled frame after that.
  if (autoDetectionTime > Const::gemRunRate * 1.2f && manager.NowGameState() == GS::IsAutoRun &&
      manager.IsFinishMove()) {
    autoDetectionTime = 0.0f;
    if (!HasMoveLeft(manager)) {
      Log::Info("Force Restart Game");
      // Neither currentRunTime nor retryCount changes, so a stuck board costs a seed but is not
      // counted as a run or as an overrun.
      StartPassLevel(currentLevel_);
      return;
    }
    if (IsLevelOver()) {
      LevelOver();
      return;
    }
    // Built from the moves used before this action. With 30 level moves the bound is 20.1, so 20
    // used moves still rank by the early rules and 21 by the late ones.
    const ActionPhase phase{LevelMoves(), manager.MoveNum()};
    std::vector<GemActionPtr> actions = GatherGemActions(manager, phase);
    PerformBestGemAction(actions, phase);
    manager.OnMoveNumChange();
    if (manager.MoveNum() > AutoRunNums) {
      OverMoveCap();
      return;
    }
  }
  // The steps above can change the state, and gems are refilled here only while the automatic run
  // goes on.
  if (manager.NowGameState() != GS::IsAutoRun) return;
  if (GemController* board = manager.gemController()) board->CheckFillInGemstone(false);
  manager.ComposeReadyMatch();
}

void GameAutoRun::OverMoveCap() {
  GemManager& manager = *gemManager;
  Log::Info(Format("超出最大步骤=============！！！！！{0}", manager.MoveNum()));
  for (const auto& [type, count] : manager.GetTargetData())
    Log::Info(Format("==剩余目标=== type:{0}  num: {1}", static_cast<int32_t>(type), count));
  ++runTestResult.retryCount;
  // With a MaxRetryCount of 10, nine overruns in a row restart the level and the tenth gives it
  // up. A completed run sets the count back to 0.
  if (runTestResult.retryCount < MaxRetryCount) {
    SaveLevelTestData::SaveAutoRunErrorData(runTestResult.level, runTestResult.retryCount);
    StartPassLevel(currentLevel_);
    return;
  }
  // Stored in place of a move average, so a level given up stands out from one with a real result.
  runTestResult.moveOrCoinNum = -1.0f;
  SaveLevelTestData::SaveAutoRunAllLevel(runTestResult, LevelMoves(), DifficultyBounds{}, AutoRunNums);
  runTestResult.retryCount = 0;
  runTestResult.currentRunTime = 0;
  runTestResult.ResetMoveNum();
  NextLevel();
}

// The one exit for finished levels. In tuning the result goes to the adjuster alone, and what is
// played next comes back through PlayLevel or Finish.
void GameAutoRun::LevelOver() {
  if (autoRunType == AutoRunType::MoveAjust) {
    if (onRunEnd) onRunEnd(currentLevel_, runIndex_ - 1, gemManager->MoveNum());
    adjust_->handleLevelResult(currentLevel_, gemManager->MoveNum());
    return;
  }
  handleRunTestLevelOver();
}

void GameAutoRun::handleRunTestLevelOver() {
  GemManager& manager = *gemManager;
  const int32_t moves = manager.MoveNum();
  if (manager.RecordPlayer().IsRecordEnable()) {
    manager.GetGemResult().boardRecord.Capture(moves);
    const std::filesystem::path path =
        std::filesystem::path(SaveLevelTestData::DataPath()) / Format("{0}_record.bytes", runTestResult.level);
    std::string error;
    if (!manager.GetGemResult().boardRecord.SaveTo(path, &error)) Log::Error(error);
  }
  // Guards the write below: without a slot left for this run the batch ends, and the run is not
  // recorded.
  if (runTestResult.currentRunTime >= static_cast<int32_t>(runTestResult.autoTimesMoveNum.size())) {
    FinishRunLevel();
    return;
  }
  runTestResult.HandleGameResult(manager.GetGemResult().composeItemCount);
  const int32_t run = runTestResult.currentRunTime;
  runTestResult.autoTimesMoveNum[static_cast<size_t>(run)] = moves;
  ++runTestResult.currentRunTime;
  runTestResult.retryCount = 0;
  if (onRunEnd) onRunEnd(currentLevel_, run, moves);
  // With an autoLoopCount of 3, runs 0 and 1 start the level again and run 2 falls through to the
  // statistics. A coin level is played just once when skipGoldLevel is set.
  if (runTestResult.currentRunTime < autoLoopCount && !(IsCoinLevel && skipGoldLevel)) {
    StartPassLevel(currentLevel_);
    return;
  }
  // The detail covers the last run only, because MockRun empties these lists whenever a run
  // begins.
  const std::string detail = SaveLevelTestData::saveData(runTestResult.level, moves, fillInGemData, matchGemData,
                                                         planeTargetData, lightSphereTargetData, crossPoint);
  AutoRunState(1, "关卡:" + runTestResult.level + " 步数:" + std::to_string(moves) + "\n详细log:\n" + detail);
  // Read before NextLevel, whose LevelExists loads another level into the same LevelManager.
  const int32_t levelMoves = LevelMoves();
  DifficultyBounds bounds;
  if (GemController* board = manager.gemController())
    if (const auto* model = dynamic_cast<const EstimateBoard*>(board->GetEstimateBoard())) {
      bounds.inGameEnable = model->InGameEnable();
      bounds.diffcultMax = model->DiffcultMax();
      bounds.diffcultMin = model->DiffcultMin();
      bounds.diffcultBMax = model->DiffcultBMax();
      bounds.diffcultBMin = model->DiffcultBMin();
      bounds.userABMode = model->UserABMode();
    }
  if (IsCoinLevel) {
    int32_t coins = 0;
    for (const auto& [type, count] : manager.GetTargetData())
      if (static_cast<int32_t>(type) == kCoinTarget) coins = count;
    runTestResult.moveOrCoinNum = static_cast<float>(coins);
    runTestResult.isCoinLEvel = true;
  } else {
    runTestResult.ComputeStatistics(levelMoves);
  }
  SaveLevelTestData::SaveAutoRunAllLevel(runTestResult, levelMoves, bounds, AutoRunNums);
  // Keeps the divisor of the averages above zero when the loop count is 0.
  const float runs = static_cast<float>(std::max(autoLoopCount, 1));
  Log::Info(Format("平均道具数量, 光球:{0}, 炸弹:{1}, ", runTestResult.ItemCount(GT::LightSphere) / runs,
                   runTestResult.ItemCount(GT::Bomb) / runs) +
            Format("火箭:{0}, 螺旋桨:{1}", runTestResult.ItemCount(GT::Rocket) / runs,
                   runTestResult.ItemCount(GT::Plane) / runs));
  // Cleared before NextLevel, so that the next level's first result goes into slot 0.
  runTestResult.currentRunTime = 0;
  runTestResult.retryCount = 0;
  if (IsAutoRunAll) runTestResult.ResetMoveNum();
  NextLevel();
}

// Checks by loading, so a true answer also leaves that level's data in the LevelManager.
bool GameAutoRun::LevelExists(int32_t level) const {
  LevelManager* levels = LevelManager::Instance();
  if (levels != nullptr && levels->loadLevelData(level)) return true;
  Log::Error(Format("auto run: level {0} cannot be loaded; it is skipped", level));
  return false;
}

void GameAutoRun::NextLevel() {
  // Levels that do not load are passed over here, in a loop, not by starting them.
  if (IsAutoRunAll) {
    // EndLevel is included: after level 10 of a range ending at 12, levels 11 and 12 are tried in
    // turn.
    for (int32_t level = currentLevel_ + 1; level <= EndLevel; ++level)
      if (LevelExists(level)) {
        StartPassLevel(level);
        return;
      }
  } else if (isLvFromLvList && kingLevel_.empty()) {
    // The place is found by the level's number, so levelList has to hold each level once.
    auto it = std::find(levelList.begin(), levelList.end(), currentLevel_);
    if (it != levelList.end())
      for (++it; it != levelList.end(); ++it)
        if (LevelExists(*it)) {
          StartPassLevel(*it);
          return;
        }
  }
  // Reached when the range or list has run out, and at once for a single level or a king level.
  FinishRunLevel();
}

}  // namespace Vantor
