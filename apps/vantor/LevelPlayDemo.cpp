#include "LevelPlayDemo.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "QuitSignals.h"
#include "assets/ConfigText.h"
#include "assets/DataManager.h"
#include "assets/LevelManager.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "board/TiledIdTable.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/SceneObject.h"
#include "play/GemController.h"
#include "play/GemManager.h"
#include "play/HintManager.h"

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

/// The first hint of a fresh search, swiped as the player would: its moving gem towards its swipe.
bool PlayFirstHint(GemManager& manager) {
  HintManager* hints = HintManager::Instance;
  if (hints == nullptr) return false;
  hints->ManualUpdate(true);
  if (hints->getMatches().empty()) return false;
  const MatchGroupPtr& hint = hints->getMatches().front();
  Gemstone* piece = hint->SwipeTarget.get();
  if (piece == nullptr) return false;
  const platform::Vector2Int to = piece->SwipeTarget(hint->SwipeType);
  manager.DoSwap(piece, to.x, to.y);
  return true;
}

void PrintResult(GemManager& manager, int32_t level) {
  std::printf("result: level %d, state %d, moves used %d, targets left %d\n", level,
              static_cast<int>(manager.NowGameState()), manager.GetGemResult().UseMoveNum, manager.GetNowTargetNum());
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
    platform::SceneObject* board = platform::SceneObject::Create("GemManager");
    GemManager* manager = board->AddComponent<GemManager>();
    manager->SetFixedSeed(options.seed);
    manager->selectGame(options.level, Const::GameType::Normal, Const::GameRunType::LimitMove, "");
    if (manager->NowGameState() == GS::IsGameing) {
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
        if (manager->NowGameState() != GS::IsGameing || QuitRequested()) break;  // the level ended, or the program
        if (!PlayFirstHint(*manager)) {
          Log::Warning(Format("level play: no hint for move {0}", move + 1));
          break;
        }
        engine.Step(kFrame);
      }
      if (!SettleBoard(engine, *manager)) Log::Error("level play: the board did not settle");
      PrintResult(*manager, options.level);
      result = 0;
    } else {
      Log::Error(Format("level play: level {0} could not be started", options.level));
    }
    manager->exitGame(false);
    platform::DestroyImmediate(board);
    CellGridManager::ClearGemstone();
  }
  return result;
}

}  // namespace Vantor
