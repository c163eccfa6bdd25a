/*
 * Sets up everything a level needs to play itself without display, then steps the engine until the
 * automatic player reports the end of its batch. The constructor loads the tables, creates the
 * engine and the board and ties the player to the board's manager. The player's onFinished
 * callback raises the flag that RunToEnd watches.
 */
#include "autoplay/HeadlessAutoPlay.h"

#include "assets/ConfigText.h"
#include "assets/DataManager.h"
#include "assets/Global.h"
#include "assets/LevelManager.h"
#include "autoplay/GameAutoRun.h"
#include "autoplay/SaveLevelTestData.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "board/TiledIdTable.h"
#include "components/Components.h"
#include "obstacles/Obstacles.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/SceneObject.h"
#include "play/GemManager.h"
#include "specials/SpecialItems.h"

namespace Vantor {

HeadlessAutoPlay::HeadlessAutoPlay(const HeadlessAutoPlayDef& def) {
  Global::ShowGemDisplay = false;
  RegisterSpecialItems();
  RegisterObstacles();
  RegisterComponents();
  // A failure doesn't stop the construction, so callers have to check ready() before starting a
  // batch.
  ready_ = DataManager::Instance().Init(FolderTextSource(def.tablesDir));
  LevelManagerDef levelDef;
  levelDef.persistentDataPath = def.dataDir;
  levelDef.dataPath = def.dataDir;
  levelDef.projectPath = def.dataDir;
  levelDef.loadAsset = LevelFolderAssetSource(def.levelDir);
  levelDef.levelTable = [] { return static_cast<const ConstDataConfig*>(nullptr); };
  levelDef.tiledIdToGemstoneType = [](int32_t id) {
    return static_cast<int32_t>(TiledIdTable::TiledIdToGemstoneType(id));
  };
  levels_ = std::make_unique<LevelManager>(levelDef);
  SaveLevelTestData::SetFolders(def.dataDir, def.dataDir);
  engine_ = std::make_unique<platform::Engine>();
  board_ = platform::SceneObject::Create("GemManager");
  manager_ = board_->AddComponent<GemManager>();
  player_ = &InstallGameAutoRun();
  player_->Init(*manager_);
  player_->seedBase = def.seedBase;
  player_->onFinished = [this] { finished_ = true; };
}

HeadlessAutoPlay::~HeadlessAutoPlay() {
  // The finish callback captures this object, so both callbacks are dropped before the teardown
  // can trigger them.
  player_->onFinished = {};
  player_->onRunEnd = {};
  if (manager_ != nullptr) manager_->exitGame(false);
  platform::DestroyImmediate(board_);
  CellGridManager::ClearGemstone();
  engine_.reset();
  SaveLevelTestData::SetFolders({}, {});
}

// With the flag still up from an earlier batch it returns true without a single step, hence
// ClearFinished between batches.
bool HeadlessAutoPlay::RunToEnd(int64_t maxFrames) {
  for (int64_t i = 0; i < maxFrames && !finished_; ++i) {
    engine_->Step(kFrame);
    ++frames_;
  }
  return finished_;
}

}  // namespace Vantor
