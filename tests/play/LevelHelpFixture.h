#pragma once

// A level with the help the player brings or is given: boosters, tools and the butler's gifts. The board
// target scanner is a stand-in whose row and column target lives the test sets, and the scripts' board
// service records the gifts it is asked to fly.

#include <map>
#include <memory>
#include <vector>

#include "PlayFixture.h"
#include "board/Gemstone.h"
#include "play/IBoardTargetScanner.h"
#include "support/NullUserDataService.h"

namespace Vantor::testing {

/// Target lives per row and column, as the test sets them.
struct ScriptedTargets {
  std::map<int32_t, int32_t> rows;
  std::map<int32_t, int32_t> columns;
};

class ScriptedScanner : public IBoardTargetScanner {
 public:
  explicit ScriptedScanner(const ScriptedTargets* targets) : targets_(targets) {}
  int32_t GetRowTargetNum(int32_t row) const override { return Find(targets_->rows, row); }
  int32_t GetColTargetNum(int32_t column) const override { return Find(targets_->columns, column); }

 private:
  static int32_t Find(const std::map<int32_t, int32_t>& table, int32_t key) {
    const auto it = table.find(key);
    return it == table.end() ? 0 : it->second;
  }
  const ScriptedTargets* targets_;
};

/// Installs the scripted scanner before the level controller is made (it makes its scanner once).
struct ScriptedScannerInstall {
  ScriptedTargets targets;
  ScriptedScannerInstall() {
    IBoardTargetScanner::SetFactory([this] { return std::make_unique<ScriptedScanner>(&targets); });
  }
  ~ScriptedScannerInstall() { IBoardTargetScanner::SetFactory({}); }
};

class GiftServices : public FakeGemServices {
 public:
  std::vector<std::vector<platform::Vector3>> giftPositions;
  std::vector<std::vector<int32_t>> giftTiles;
  std::vector<std::pair<int32_t, bool>> skills;
  void UseButlersGit(const std::vector<platform::Vector3>& positions, const std::vector<int32_t>& tiles) override {
    giftPositions.push_back(positions);
    giftTiles.push_back(tiles);
  }
  void UseSkill(int32_t type, bool isFree) override { skills.emplace_back(type, isFree); }
};

class BagUserData : public NullUserDataService {
 public:
  std::vector<std::pair<int32_t, int32_t>> added;
  void AddBagItem(int32_t id, int32_t count, const std::string&) override { added.emplace_back(id, count); }
};

class LevelHelpTest : public ScriptedScannerInstall, public PlayTest {
 protected:
  LevelHelpTest() {
    PlayServices::Container().Register<IGemServices>(&gifts);
    PlayServices::Container().Register<IUserDataService>(&bag);
  }
  ~LevelHelpTest() override {
    // The level goes before these stand-ins do.
    PlayServices::Container().Register<IGemServices>(&services);
    PlayServices::Container().Unregister<IUserDataService>();
    GemController::SuperPlaneEnable = false;
  }

  static Gemstone* At(int32_t c, int32_t r) { return CellGridManager::GetGemstone(c, r, true, false); }
  static int32_t TileAt(int32_t c, int32_t r) {
    Gemstone* g = At(c, r);
    return g == nullptr ? -1 : g->tiledId();
  }
  /// How many pieces of the board carry the tile.
  static int32_t CountTile(int32_t tile) {
    int32_t n = 0;
    for (int32_t c = 0; c < CellGridManager::columnNum; ++c)
      for (int32_t r = 0; r < CellGridManager::rowNum; ++r)
        if (TileAt(c, r) == tile) ++n;
    return n;
  }
  /// The board is built and entered, but before the level-start placements run: `prepare` sees it first.
  template <typename F>
  void StartPrepared(int32_t level, F prepare) {
    manager->selectGame(level, Const::GameType::Normal, Const::GameRunType::LimitMove, "");
    prepare();
    manager->CheckEnterScene();
    for (int i = 0; i < 80 && !manager->gemController()->BoardInitFinish(); ++i) Step(1.0f / 60.0f);
  }

  GiftServices gifts;
  BagUserData bag;
};

/// Four by four without a line; no colour stands three in a row or column, and no gem is one the pickers
/// keep for last.
inline const std::vector<std::vector<int32_t>> kQuiet = {
    {4, 1, 4, 1},
    {1, 4, 1, 4},
    {2, 3, 2, 3},
    {3, 2, 3, 2},
};

}  // namespace Vantor::testing
