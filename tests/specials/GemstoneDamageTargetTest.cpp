// Damage targets: the cells and pieces a special item aims at, marked as they are hit, and locked in the
// board target scanner only in a frame in which the scanner rebuilt its table.

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "SpecialsFixture.h"
#include "platform/scene/SceneObject.h"
#include "play/IBoardTargetScanner.h"
#include "specials/GemstoneDamageTarget.h"
#include "specials/GemstoneDamageTargetComponent.h"

namespace Vantor::testing {
namespace {

using V = platform::Vector2Int;
using Cells = std::vector<std::pair<int32_t, int32_t>>;

Cells Pairs(const std::vector<V>& cells) {
  Cells out;
  for (const V& cell : cells) out.emplace_back(cell.x, cell.y);
  return out;
}

Cells Listed(const GemstoneDamageTarget& target) {
  Cells out;
  for (const auto& cell : target.TargetCells()) out.emplace_back(cell.x, cell.y);
  return out;
}

/// A target table that records the lives it is asked to lock; its scan flag is set by the test.
class RecordingScanner : public IBoardTargetScanner {
 public:
  static inline RecordingScanner* current = nullptr;
  bool scanning = false;
  std::vector<V> locked;
  RecordingScanner() { current = this; }
  ~RecordingScanner() override { current = nullptr; }
  bool ScanFlag() const override { return scanning; }
  void LockTargetCell(V cell) override { locked.push_back(cell); }
};

struct RecordingScannerInstalled {
  RecordingScannerInstalled() {
    IBoardTargetScanner::SetFactory([] { return std::make_unique<RecordingScanner>(); });
  }
  ~RecordingScannerInstalled() { IBoardTargetScanner::SetFactory({}); }
};

class GemstoneDamageTargetTest : public RecordingScannerInstalled, public SpecialsTest {
 protected:
  RecordingScanner& scanner() { return *RecordingScanner::current; }
};

TEST_F(GemstoneDamageTargetTest, ARectangleListsItsCellsColumnByColumnRowsUpwards) {
  GemstoneDamageTarget target;
  target.SetTargetRect(2, 3, 5, 5);
  const Cells expected = {{2, 3}, {2, 4}, {2, 5}, {2, 6}, {2, 7}, {3, 3}, {3, 4}, {3, 5}, {3, 6},
                          {3, 7}, {4, 3}, {4, 4}, {4, 5}, {4, 6}, {4, 7}, {5, 3}, {5, 4}, {5, 5},
                          {5, 6}, {5, 7}, {6, 3}, {6, 4}, {6, 5}, {6, 6}, {6, 7}};
  EXPECT_EQ(expected, Listed(target));
  EXPECT_EQ(expected, Pairs(target.GetNotHitTarget()));
}

TEST_F(GemstoneDamageTargetTest, ACellCountsAsHitOnlyOnceMarkedAndMarkingAnUnlistedCellListsIt) {
  GemstoneDamageTarget target;
  target.SetTargetCell(std::vector<V>{{1, 1}, {2, 1}, {1, 1}});
  EXPECT_EQ((Cells{{1, 1}, {2, 1}}), Listed(target));  // a repeated cell keeps its first place
  EXPECT_FALSE(target.ContainsPos(1, 1));
  EXPECT_TRUE(target.HasNotHitTarget());
  target.SetCellHit(1, 1);
  EXPECT_TRUE(target.ContainsPos(1, 1));
  EXPECT_EQ((Cells{{2, 1}}), Pairs(target.GetNotHitTarget()));
  target.SetCellHit(2, 1);
  EXPECT_FALSE(target.HasNotHitTarget());
  // A cell not listed is added as hit, and leaves nothing more to hit.
  EXPECT_FALSE(target.ContainsPos(5, 5));
  target.SetCellHit(5, 5);
  EXPECT_TRUE(target.ContainsPos(5, 5));
  EXPECT_FALSE(target.HasNotHitTarget());
  EXPECT_EQ((Cells{{1, 1}, {2, 1}, {5, 5}}), Listed(target));
  // A new list starts over, unhit: the row of a 9 x 9 board.
  StartBoard(NineByNine());
  target.SetTargetRow(0);
  EXPECT_FALSE(target.ContainsPos(1, 1));
  EXPECT_EQ(9u, target.GetNotHitTarget().size());
}

TEST_F(GemstoneDamageTargetTest, CellListsAndPiecesLockInTheScannerOnlyWhileItScans) {
  StartBoard(NineByNine());
  GemstoneDamageTarget target;
  target.SetTargetColumn(3);
  target.SetTargetGemstone(At(4, 4));
  EXPECT_TRUE(scanner().locked.empty());
  scanner().scanning = true;
  target.SetTargetRect(0, 0, 2, 1);
  EXPECT_EQ((Cells{{0, 0}, {1, 0}}), Pairs(scanner().locked));
  target.SetTargetGemstone(At(4, 4));
  EXPECT_EQ((Cells{{0, 0}, {1, 0}, {4, 4}}), Pairs(scanner().locked));
  EXPECT_TRUE(target.ContainsGemstone(At(4, 4)));
  EXPECT_FALSE(target.ContainsGemstone(At(4, 5)));
  // A single cell is never locked.
  target.SetTargetCell(V{6, 6});
  EXPECT_EQ(3u, scanner().locked.size());
}

TEST_F(GemstoneDamageTargetTest, TheComponentHasALockTargetWhileACellIsUnhitOrAPieceIsAimedAt) {
  StartBoard(NineByNine());
  auto* component = platform::SceneObject::Create("item")->AddComponent<GemstoneDamageTargetComponent>();
  EXPECT_FALSE(component->HasLockTarget());
  component->SetTargetCell(std::vector<V>{{2, 2}});
  EXPECT_TRUE(component->HasLockTarget());
  component->SetCellHit(2, 2);
  EXPECT_FALSE(component->HasLockTarget());
  component->SetTargetGemstone(At(3, 3));
  EXPECT_TRUE(component->HasLockTarget());
  component->ClearGemstoneTarget();
  EXPECT_FALSE(component->HasLockTarget());
  EXPECT_EQ(GemstoneDamageTarget::PRIORITY_SINGLE, component->PriorityValue());
}

}  // namespace
}  // namespace Vantor::testing
