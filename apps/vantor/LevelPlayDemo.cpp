#include "LevelPlayDemo.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "QuitSignals.h"
#include "assets/ConfigText.h"
#include "assets/DataManager.h"
#include "assets/Global.h"
#include "assets/LevelManager.h"
#include "assets/ResourceModule.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "board/TiledIdTable.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/SceneObject.h"
#include "presentation/EffectsPool.h"
#include "presentation/PlainViews.h"
#include "presentation/Presentation.h"
#include "play/BoardRecord.h"
#include "play/BoardRecordPlayer.h"
#include "play/GemController.h"
#include "play/GemManager.h"
#include "play/FirstHintPlay.h"
#include "play/PlayTexts.h"

namespace Vantor {

using platform::Format;
using platform::Log;
using GS = Const::GameState;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Frames a board may take to enter or to settle after a move before the run gives up on it.
constexpr int kEnterFrames = 600;
constexpr int kSettleFrames = 3600;

/// Steps frames until the level is no longer played or its board has settled; false when it never did.
bool SettleBoard(platform::Engine& engine, GemManager& manager) {
  for (int frame = 0; frame < kSettleFrames; ++frame) {
    if (manager.NowGameState() != GS::IsGameing || QuitRequested()) return true;
    if (manager.IsFinishMove() && manager.MatchGroupList().empty() && CellGridManager::isAllStandStill()) return true;
    engine.Step(kFrame);
  }
  return false;
}

void PrintResult(GemManager& manager, int32_t level, int32_t movesUsed) {
  std::printf("result: level %d, state %d, moves used %d, targets left %d\n", level,
              static_cast<int>(manager.NowGameState()), movesUsed, manager.GetNowTargetNum());
  for (int32_t r = CellGridManager::rowNum - 1; r >= 0; --r) {
    std::string line;
    for (int32_t c = 0; c < CellGridManager::columnNum; ++c) {
      const Gemstone* piece = CellGridManager::GetGemstone(c, r, true, false);
      line += (c == 0 ? "" : " ") + std::to_string(piece != nullptr ? piece->tiledId() : 0);
    }
    std::printf("%s\n", line.c_str());
  }
  std::fflush(stdout);
}

std::filesystem::path RecordFile(int32_t level) {
  return std::filesystem::path(platform::Application::dataPath()) / Format(PlayTexts::RecordFile, level);
}

/// Steps frames until the replay has run its record (or stopped at a difference), the level ended or the
/// frame budget, of four seconds before the first input and a minute for each recorded step, ran out.
bool RunReplay(platform::Engine& engine, GemManager& manager) {
  const BoardRecordPlayer& player = manager.RecordPlayer();
  const int budget = (5 + 60 * manager.GetGemResult().boardRecord.StepCount()) * 60;
  for (int frame = 0; frame < budget && !QuitRequested(); ++frame) {
    if (player.IsFinish()) return true;
    if (manager.NowGameState() != GS::IsGameing) {
      // The level ended on a replayed move: its board is checked here, as the tick no longer runs.
      manager.RecordPlayer().CheckEndedLevel();
      return player.IsFinish();
    }
    engine.Step(kFrame);
  }
  return player.IsFinish();
}

/// While recording, a move waits until the board has stood idle for as long as its replay will wait, so
/// that pieces that go away a moment after the board settles are gone in both.
void WaitAsTheReplayWill(platform::Engine& engine, GemManager& manager) {
  float idleSince = manager.newGameRunTime();
  for (int frame = 0; frame < kSettleFrames && !QuitRequested(); ++frame) {
    if (manager.NowGameState() != GS::IsGameing) return;
    if (!manager.isAllGemIdle()) idleSince = manager.newGameRunTime();
    if (manager.newGameRunTime() - idleSince >= BoardRecordPlayer::kCheckInterval) return;
    engine.Step(kFrame);
  }
}

/// The last step's board goes into the record, and the record into "{level}_record.bytes" in the data folder.
bool SaveRecord(GemManager& manager, int32_t level) {
  BoardRecord& record = manager.GetGemResult().boardRecord;
  record.Capture(record.StepCount());
  const std::filesystem::path file = RecordFile(level);
  std::string error;
  if (!record.SaveTo(file, &error)) {
    Log::Error(Format(PlayTexts::RecordSaveFailed, error));
    return false;
  }
  Log::Info(Format("level play: {0} steps recorded in {1}", record.StepCount(), file.string()));
  return true;
}

/// The pieces come up as in the window: their templates from the built-in content's package, their views with
/// the content's clips and effect pools, and the plain view for a kind that binds none. Nothing is drawn.
void OpenPieceViews(platform::Engine& engine) {
  platform::Application::set_streamingAssetsPath(VANTOR_BUILTIN_CONTENT_DIR);
  ResourceModule* resources = ResourceModule::Instance();
  resources->Init(Global::remote_res_url);
  auto started = resources->InitPackage("");
  for (int frame = 0; frame < kEnterFrames && !started.isDone() && !QuitRequested(); ++frame) engine.Step(kFrame);
  const std::shared_ptr<platform::InitializationOperation> opened = started.isDone() ? started.result() : nullptr;
  if (!opened || opened->status() != platform::OperationStatus::Succeed)
    Log::Error("level play: the built-in content did not open; the pieces are played without their templates");
  RegisterPresentation();
  LoadViewClips();
  EffectsPool::Init();
  PlainViews::Enable(true);
}

}  // namespace

int RunLevelPlayDemo(const LevelPlayOptions& options) {
  DataManager& tables = DataManager::Instance();
  if (!tables.Init(FolderTextSource(std::filesystem::path(VANTOR_CONTENT_DIR) / "tables")))
    Log::Warning("level play: the configuration tables did not all load");
  LevelManagerDef def;
  def.loadAsset = LevelFolderAssetSource(VANTOR_BUILTIN_LEVEL_DIR);
  def.tiledIdToGemstoneType = [](int32_t id) { return static_cast<int32_t>(TiledIdTable::TiledIdToGemstoneType(id)); };
  LevelManager levels(def);

  int result = 1;
  {
    platform::Engine engine;
    platform::ScopedHook quitCheck = QuitCheckHook();
    OpenPieceViews(engine);
    platform::SceneObject* board = platform::SceneObject::Create("GemManager");
    GemManager* manager = board->AddComponent<GemManager>();
    manager->SetFixedSeed(options.seed);
    // Recording runs the level in the fixed step from its start, as its replay will.
    manager->RecordPlayer().set_recordEnable(options.record);
    const auto runType = options.replay ? Const::GameRunType::Replay : Const::GameRunType::LimitMove;
    std::error_code missing;
    if (options.replay && !std::filesystem::exists(RecordFile(options.level), missing))
      Log::Error(Format("level play: no move record {0}", RecordFile(options.level).string()));
    manager->selectGame(options.level, Const::GameType::Normal, runType, "");
    if (manager->NowGameState() == GS::IsGameing && options.replay) {
      manager->CheckEnterScene();
      const bool finished = RunReplay(engine, *manager);
      const BoardRecordPlayer& player = manager->RecordPlayer();
      if (!finished) Log::Error("level play: the replay did not run to its end");
      // The last move's target pieces may still be on their way to the counter, as after the hinted moves.
      if (!SettleBoard(engine, *manager)) Log::Error("level play: the board did not settle");
      PrintResult(*manager, options.level, manager->MovesCounted());
      if (!player.FirstError().empty())
        std::printf("replay: %s\n", player.FirstError().c_str());
      else
        std::printf("replay: %d steps checked\n", player.CheckedSteps());
      std::fflush(stdout);
      const bool replayed =
          finished && player.FirstError().empty() && manager->GetGemResult().boardRecord.StepCount() > 0;
      result = replayed ? 0 : 1;
    } else if (manager->NowGameState() == GS::IsGameing) {
      manager->CheckEnterScene();
      for (int frame = 0; frame < kEnterFrames && !manager->gemController()->BoardInitFinish() && !QuitRequested();
           ++frame)
        engine.Step(kFrame);
      std::string targets;
      for (const auto& [type, count] : manager->GetTargetData())
        targets += Format("{0}{1} x{2}", targets.empty() ? "" : ", ", type, count);
      const GemController* controller = manager->gemController();
      Log::Info(Format("level play: level {0} started, board {1}x{2}, {3} moves, targets: {4}", manager->CurrentLv(),
                       controller->ColumnNum(), controller->RowNum(), manager->MoveNum(), targets));
      Log::Info(Format("level play: board ready {0}, {1} playable cells, seed {2}", controller->BoardInitFinish(),
                       CellGridManager::availBoardData.size(), manager->GetGemResult().RandomSeed));
      for (int32_t move = 0; move < options.playHints; ++move) {
        if (!SettleBoard(engine, *manager)) {
          Log::Error(Format("level play: the board did not settle before move {0}", move + 1));
          break;
        }
        if (options.record) WaitAsTheReplayWill(engine, *manager);
        if (manager->NowGameState() != GS::IsGameing || QuitRequested()) break;  // the level ended, or the program
        if (!PlayFirstHint(*manager)) {
          Log::Warning(Format("level play: no hint for move {0}", move + 1));
          break;
        }
        engine.Step(kFrame);
      }
      if (!SettleBoard(engine, *manager)) Log::Error("level play: the board did not settle");
      if (options.record) WaitAsTheReplayWill(engine, *manager);
      PrintResult(*manager, options.level, manager->GetGemResult().UseMoveNum);
      result = options.record && !SaveRecord(*manager, options.level) ? 1 : 0;
    } else {
      Log::Error(Format("level play: level {0} could not be started", options.level));
    }
    manager->exitGame(false);
    platform::DestroyImmediate(board);
    CellGridManager::ClearGemstone();
    PlainViews::Enable(false);
  }
  return result;
}

}  // namespace Vantor
