#include "LevelPlayDemo.h"

#include <filesystem>
#include <string>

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

namespace Vantor {

using platform::Format;
using platform::Log;

int RunLevelPlayDemo() {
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
    platform::SceneObject* board = platform::SceneObject::Create("GemManager");
    GemManager* manager = board->AddComponent<GemManager>();
    manager->selectGame(1, Const::GameType::Normal, Const::GameRunType::LimitMove, "");
    if (manager->NowGameState() == Const::GameState::IsGameing) {
      manager->CheckEnterScene();
      for (int frame = 0; frame < 120; ++frame) engine.Step(1.0f / 60.0f);
      std::string targets;
      for (const auto& [type, count] : manager->GetTargetData())
        targets += Format("{0}{1} x{2}", targets.empty() ? "" : ", ", type, count);
      const GemController* controller = manager->gemController();
      Log::Info(Format("level play: level {0} started, board {1}x{2}, {3} moves, targets: {4}", manager->CurrentLv(),
                       controller->ColumnNum(), controller->RowNum(), manager->MoveNum(), targets));
      Log::Info(Format("level play: board ready {0}, {1} playable cells, {2} level steps, seed {3}",
                       controller->BoardInitFinish(), CellGridManager::availBoardData.size(), manager->frameCount,
                       manager->GetGemResult().RandomSeed));
      result = 0;
    } else {
      Log::Error("level play: level 1 could not be started");
    }
    manager->exitGame(false);
    platform::DestroyImmediate(board);
    CellGridManager::ClearGemstone();
  }
  return result;
}

}  // namespace Vantor
