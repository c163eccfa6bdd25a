#pragma once

// The board target table's tests: a small level without refills whose only target is a piece type the board
// does not hold, so no normal gem counts; the tests then put stand-in target pieces of the kinds they need
// into cells (covers, main pieces, floors) and scan. Stand-ins of kinds not built yet carry the small
// interfaces the scanner reads of them.

#include <memory>
#include <utility>
#include <vector>

#include "board/CellGridInfo.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "board/IHitTargetStrategy.h"
#include "specials/BoardTargetScanner.h"
#include "specials/TargetScannerKinds.h"
#include "tests/specials/SpecialsFixture.h"

namespace Vantor::testing {

/// A piece whose target answer the test sets.
class TargetPiece : public Gemstone {
 public:
  bool target = true;
  bool GetIsTarget() override { return target; }
};

/// A wizard hat or bell bag stand-in with its hits left.
class HitCountPiece : public TargetPiece, public ITargetHitCountModel {
 public:
  int32_t hitsLeft = 0;
  int32_t LeftHitCount() const override { return hitsLeft; }
};

/// A window-shades or refrigerator stand-in: its root and its farthest part.
class MachinePiece : public TargetPiece, public ITargetMachineModel {
 public:
  GemstoneRef root;
  GemstoneRef farthest;
  Gemstone* MachineMainGemstone() const override { return root.get(); }
  Gemstone* GetFastestChildren() const override { return farthest.get(); }
};

/// A part of a multi-cell piece: hits go to its main piece.
class MainPieceStrategy : public IHitTargetStrategy {
 public:
  explicit MainPieceStrategy(Gemstone* main) : main_(main) {}
  Gemstone* GetHitTarget(Gemstone&) override { return main_.get(); }

 private:
  GemstoneRef main_;
};

class ScannerTest : public SpecialsTest {
 protected:
  using GT = Const::GemstoneType;
  using V = platform::Vector2Int;
  static constexpr int32_t kWidth = 6;
  static constexpr int32_t kHeight = 6;

  /// A 6 x 6 board of normal gems, (c, r) holding colour (c + 2r) mod 5 + 1 (no two neighbours alike), whose
  /// targets are `targets` (by default one box, a kind the board lacks).
  void StartScanBoard(const std::vector<std::pair<int32_t, int32_t>>& targets = {{11, 1}}) {
    std::vector<std::vector<int32_t>> rows;
    for (int32_t r = kHeight - 1; r >= 0; --r) {
      std::vector<int32_t> row;
      for (int32_t c = 0; c < kWidth; ++c) row.push_back((c + 2 * r) % 5 + 1);
      rows.push_back(row);
    }
    AddLevel(7, LevelDoc(rows, 20, targets, 0));
    StartLevel(7);
    ASSERT_TRUE(controller().BoardInitFinish());
    table = dynamic_cast<BoardTargetScanner*>(&manager->TargetScanner());
    ASSERT_NE(nullptr, table);
  }

  /// A stand-in piece of the class at a cell, put in as the cell's main piece.
  template <typename T = TargetPiece>
  T* Main(int32_t c, int32_t r, GT type, int32_t life = 1, int32_t tile = 0) {
    T* piece = MakePiece<T>(c, r, type);
    piece->set_life(life);
    piece->set_tiledId(tile);
    PutMain(c, r, piece);
    return piece;
  }
  /// A stand-in piece for a layer slot (not put in the grid).
  template <typename T = TargetPiece>
  T* Layer(int32_t c, int32_t r, GT type, int32_t life = 1) {
    T* piece = MakePiece<T>(c, r, type);
    piece->set_life(life);
    return piece;
  }
  /// A 2 x 2 piece led by its lower-left cell (c, r): four target pieces of one life, the others pointing
  /// at the main one.
  Gemstone* Cellar(int32_t c, int32_t r, int32_t tile = 53) {
    Gemstone* main = Main(c, r, GT::Cellar, 1, tile);
    for (const V& part : {V(c + 1, r), V(c, r + 1), V(c + 1, r + 1)}) {
      Gemstone* piece = Main(part.x, part.y, GT::Cellar, 1, tile + 1);
      piece->hitTargetStrategy = std::make_unique<MainPieceStrategy>(main);
    }
    return main;
  }

  /// A fresh scan, as a new frame would make it.
  void Rescan() {
    table->ClearScanFlag();
    table->Scan();
  }
  const TargetScanData& Data(int32_t c, int32_t r) const { return *table->GetTargetData(V(c, r)); }

  BoardTargetScanner* table = nullptr;
};

}  // namespace Vantor::testing
