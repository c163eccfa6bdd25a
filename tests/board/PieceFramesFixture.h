#pragma once

// The board tests that play pieces frame by frame: a level stand-in that also answers the player's moves,
// records what the pieces ask of it and hits cells for rolls; a frame step that runs the engine (tweens),
// the board's per-frame update and the level's time tasks, as the level loop does.

#include <string>
#include <utility>
#include <vector>

#include "board/BoardServices.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "tests/board/BoardFixture.h"

namespace Vantor::testing {

class PieceFramesLevel : public FakeLevel {
 public:
  int32_t moves = 10;
  std::vector<std::pair<int32_t, platform::Vector2Int>> swaps;  // (instance id, target cell)
  std::set<std::pair<int32_t, int32_t>> blockedCells;
  std::vector<int32_t> selected, skills, autoUsed, matchChecks;
  struct Delay {
    int32_t id;
    bool removeFromGrid;
    float maxDelay;
  };
  std::vector<Delay> delays;
  std::vector<platform::Vector2Int> cellHits;

  int32_t moveNum() override { return moves; }
  void DoSwap(const Ref<Gemstone>& gem, int32_t c, int32_t r) override {
    swaps.emplace_back(gem ? gem->InstanceId() : 0, platform::Vector2Int(c, r));
  }
  bool IsSwipeBlock(int32_t c, int32_t r) override { return blockedCells.contains({c, r}); }
  void SelectGemstone(const Ref<Gemstone>& g) override { selected.push_back(g ? g->InstanceId() : 0); }
  bool useSkill(const Ref<Gemstone>& g) override {
    skills.push_back(g ? g->InstanceId() : 0);
    return true;
  }
  void GetCheckMatches(const Ref<Gemstone>& g, int32_t) override { matchChecks.push_back(g ? g->InstanceId() : 0); }
  bool CheckMatches(platform::Vector2Int, int32_t, bool, GT) override {
    matchChecks.push_back(-1);
    return false;
  }
  void SetDelayDisposeStone(const Ref<Gemstone>& g, bool removeFromGrid, float maxDelay) override {
    if (!g) return;
    if (removeFromGrid && !CellGridManager::RemoverGemstoneFromBord(g.get(), true)) return;
    delays.push_back({g->InstanceId(), removeFromGrid, maxDelay});
    delayed.insert(g->InstanceId());
  }
  void RemoveDelayDisposeStone(const Ref<Gemstone>& g) override {
    FakeLevel::RemoveDelayDisposeStone(g);
    if (g) delayed.erase(g->InstanceId());
  }
  /// Hits the cell's main piece (a roll clears what it meets); true when there was one to hit.
  bool RemoveSelectGemstone(platform::Vector2Int cell, const DamageParams& params) override {
    cellHits.push_back(cell);
    CellGridInfo* info = CellGridManager::GetCellGrid(cell.x, cell.y);
    Gemstone* main = info != nullptr ? info->gem() : nullptr;
    if (main == nullptr || main->isDispose()) return false;
    main->Dispose(params);
    return true;
  }
  void AutoUseItem(const Ref<Gemstone>& g) override { autoUsed.push_back(g ? g->InstanceId() : 0); }
};

class PieceFramesTest : public BoardTest {
 protected:
  PieceFramesTest() { BoardServices::SetGemManager(&play); }
  ~PieceFramesTest() override { BoardServices::SetGemManager(&level); }

  /// One level frame: the engine (tweens, animation), the board's pieces, then the level's time tasks.
  void Frame(float dt = 1.0f / 60.0f) {
    Step(dt);
    CellGridManager::updateGemstonesByFrame(dt);
    play.tasks.UpdateTimeTask(dt);
  }
  void Frames(int32_t count, float dt = 1.0f / 60.0f) {
    for (int32_t i = 0; i < count; ++i) Frame(dt);
  }

  static platform::Vector3 CellAt(int32_t c, int32_t r) { return GemstoneDataModel::CellToLocalPosition(c, r); }

  // A red piece of row 1 of a one-column board, lifted 3 above its cell, one frame into its fall: row 1 stands
  // at 1.22 - 5.75 = -4.53, so it starts at -1.53 and stands at -1.53 - 0.1067111 (22/3600 + 0.1006) =
  // -1.6367111; the next frame takes it to -1.7556444 (88/3600 + 0.2012 below -1.53).
  Gemstone* FallingOneFrame() {
    CellGridManager::initCheckerboard(1, 6);
    Gemstone* piece = MakePiece(GT::Red, 3);
    Place(0, 1, piece);
    LiftAboveItsCell(piece, 3.0f);
    piece->DataModel().ChangeFallin({0, 1});
    Frame();
    EXPECT_NEAR(piece->DataModel().LocalPosition().y, -1.6367111f, 1e-5f);
    return piece;
  }

  PieceFramesLevel play;
};

}  // namespace Vantor::testing
