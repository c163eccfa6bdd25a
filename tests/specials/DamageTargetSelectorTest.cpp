// Choosing what a flyer aims at, on small boards whose only level targets are the stand-in boxes each test
// puts in. The level generator is reseeded before a choice; the draw r of a seed is read off the generator
// itself before the choice runs.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "foundation/RandomUtils.h"
#include "play/IPlaneBirdTargets.h"
#include "specials/DamageTargetSelector.h"
#include "specials/GemstoneDamageTargetComponent.h"
#include "tests/specials/ScannerFixture.h"

namespace Vantor::testing {
namespace {

using Type = DamageTargetSelector::TargetType;

/// The first two draws a seed gives: the 0..99 draw, then an index among two.
struct Draws {
  int32_t r;
  int32_t pick;
};
Draws DrawsOf(int32_t seed) {
  RandomUtils::InitLevelRandom(seed);
  const int32_t r = RandomUtils::LevelRange(0, 100);
  const int32_t pick = RandomUtils::LevelRange(0, 2);
  return {r, pick};
}

class SelectorTest : public ScannerTest {
 protected:
  GemstoneDamageTargetComponent* NewComponent() {
    platform::SceneObject* object = platform::SceneObject::Create("flyer");
    return object->AddComponent<GemstoneDamageTargetComponent>();
  }
  DamageTargetSelector Make(Type type) { return DamageTargetSelector(type, NewComponent(), ScanInput{}); }
  static void ClearBoard() {
    for (int32_t c = 0; c < CellGridManager::columnNum; ++c)
      for (int32_t r = 0; r < CellGridManager::rowNum; ++r) Clear(c, r);
  }
};

TEST_F(SelectorTest, AMultiHitTargetWhoseLivesAreAllLockedIsSkippedUnlessTheDrawIsBelow25) {
  StartScanBoard();
  // (1, 1): a multi-hit box on its last life, its one life locked by another flyer, over grass that keeps the
  // cell alive; (4, 3): a plain box.
  Gemstone* locked = Main(1, 1, GT::Box, 1);
  locked->set_MultipleCom(true);
  CellGridManager::GetCellGrid(1, 1)->grass = GemstoneRef(Layer(1, 1, GT::Grass, 1));
  Gemstone* plain = Main(4, 3, GT::Box, 1);
  Rescan();
  table->LockTargetCell(V(1, 1));
  ASSERT_EQ(1, Data(1, 1).GetLockLife());
  ASSERT_TRUE(table->IsAliveCell(V(1, 1)));

  int32_t high = 0, lowLocked = 0;
  for (int32_t seed = 1; seed <= 60; ++seed) {
    const Draws draws = DrawsOf(seed);
    RandomUtils::InitLevelRandom(seed);
    Gemstone* chosen = Make(Type::Single).GetSingleTarget();
    if (draws.r >= 25) {
      ++high;
      EXPECT_EQ(plain, chosen) << "seed " << seed;
    } else {
      // Both are plain candidates, in scan order: (1, 1) first.
      EXPECT_EQ(draws.pick == 0 ? locked : plain, chosen) << "seed " << seed;
      lowLocked += chosen == locked;
    }
  }
  EXPECT_GT(high, 0);
  EXPECT_GT(lowLocked, 0);
}

/// An exit table that names its exit cells by hand.
class FakeExits final : public IPlaneBirdTargets {
 public:
  explicit FakeExits(std::vector<platform::Vector2Int> cells) : cells_(std::move(cells)) {}
  bool GetIsHasBird() const override { return hasBird; }
  bool Contain(int32_t column, int32_t row) override {
    return std::find(cells_.begin(), cells_.end(), platform::Vector2Int(column, row)) != cells_.end();
  }
  bool hasBird = true;

 private:
  std::vector<platform::Vector2Int> cells_;
};

/// Installs an exit table for one test and takes it away after.
struct InstalledExits {
  explicit InstalledExits(IPlaneBirdTargets* exits) : before(IPlaneBirdTargets::Get()) {
    IPlaneBirdTargets::Set(exits);
  }
  ~InstalledExits() { IPlaneBirdTargets::Set(before); }
  IPlaneBirdTargets* before;
};

TEST_F(SelectorTest, APieceOnAnExitIsPreferredWhileTheLevelHasBirdsAndSkippedWhenItsLivesAreLocked) {
  StartScanBoard();
  // Two plain boxes; (4, 3) stands on an exit.
  Gemstone* other = Main(1, 1, GT::Box, 1);
  Gemstone* onExit = Main(4, 3, GT::Box, 1);
  Rescan();
  FakeExits exits({{4, 3}});
  InstalledExits installed(&exits);

  // Whatever the draw, the exit's piece is the one preferred.
  for (int32_t seed = 1; seed <= 20; ++seed) {
    RandomUtils::InitLevelRandom(seed);
    EXPECT_EQ(onExit, Make(Type::Single).GetSingleTarget()) << "seed " << seed;
  }
  // A level without birds: both plain, picked by the second draw in scan order.
  exits.hasBird = false;
  std::set<Gemstone*> seen;
  for (int32_t seed = 1; seed <= 20; ++seed) {
    const Draws draws = DrawsOf(seed);
    RandomUtils::InitLevelRandom(seed);
    Gemstone* chosen = Make(Type::Single).GetSingleTarget();
    EXPECT_EQ(draws.pick == 0 ? other : onExit, chosen) << "seed " << seed;
    seen.insert(chosen);
  }
  EXPECT_EQ(2u, seen.size());
  // Its one life locked by another flyer: skipped entirely, so the other box is taken.
  exits.hasBird = true;
  table->LockTargetCell(V(4, 3));
  ASSERT_EQ(1, Data(4, 3).GetLockLife());
  for (int32_t seed = 1; seed <= 20; ++seed) {
    RandomUtils::InitLevelRandom(seed);
    EXPECT_EQ(other, Make(Type::Single).GetSingleTarget()) << "seed " << seed;
  }
}

TEST_F(SelectorTest, AMultiHitPieceOnAnExitIsListedTwice) {
  StartScanBoard();
  // Both boxes take several hits; only (1, 1) stands on an exit, so with a draw of 25 or more the preferred
  // list is (1, 1), (1, 1), (4, 3) and the third draw, among three, picks from it.
  Gemstone* twice = Main(1, 1, GT::Box, 1);
  twice->set_MultipleCom(true);
  Gemstone* once = Main(4, 3, GT::Box, 1);
  once->set_MultipleCom(true);
  Rescan();
  FakeExits exits({{1, 1}});
  InstalledExits installed(&exits);
  int32_t checked = 0;
  for (int32_t seed = 1; seed <= 80; ++seed) {
    RandomUtils::InitLevelRandom(seed);
    const int32_t r = RandomUtils::LevelRange(0, 100);
    const int32_t pick = RandomUtils::LevelRange(0, 3);
    RandomUtils::InitLevelRandom(seed);
    Gemstone* chosen = Make(Type::Single).GetSingleTarget();
    if (r < 25) {
      EXPECT_EQ(twice, chosen) << "seed " << seed << ": the exit alone prefers it";
      continue;
    }
    ++checked;
    EXPECT_EQ(pick < 2 ? twice : once, chosen) << "seed " << seed;
  }
  EXPECT_GT(checked, 10);
}

TEST_F(SelectorTest, TwoPlanesWithoutTargetsTakeDifferentGemsAndABoardBuildForgetsThem) {
  StartScanBoard();
  ClearBoard();
  Gemstone* a = Main(0, 0, GT::Red, 1);
  a->set_isNormal(true);
  Gemstone* b = Main(5, 5, GT::Blue, 1);
  b->set_isNormal(true);
  Rescan();
  for (int32_t seed = 1; seed <= 8; ++seed) {
    DamageTargetSelector::ClearNormalTargets();
    RandomUtils::InitLevelRandom(seed);
    DamageTargetSelector first = Make(Type::Single);
    DamageTargetSelector second = Make(Type::Single);
    Gemstone* one = first.UpdateTargetGemstone();
    Gemstone* two = second.UpdateTargetGemstone();
    ASSERT_NE(nullptr, one);
    ASSERT_NE(nullptr, two);
    EXPECT_NE(one, two) << "seed " << seed;
    EXPECT_EQ(2u, DamageTargetSelector::NormalTargets().size());
  }
  StartScanBoard();
  EXPECT_TRUE(DamageTargetSelector::NormalTargets().empty());
}

TEST_F(SelectorTest, ASingleWhoseTargetDiedAimsAtTheNewPieceInItsCell) {
  StartScanBoard();
  Main(2, 2, GT::Box, 1);
  Main(4, 4, GT::Box, 1);
  for (int32_t seed = 1; seed <= 6; ++seed) {
    Clear(2, 2);
    Clear(4, 4);
    Gemstone* old = Main(2, 2, GT::Box, 1);
    Main(4, 4, GT::Box, 1);
    Rescan();
    std::vector<std::pair<Gemstone*, V>> calls;
    DamageTargetSelector selector = Make(Type::Single);
    selector.SetTargetUpdateFunc([&calls](Gemstone* g, V cell) { calls.emplace_back(g, cell); });
    // Aim at (2, 2) first: while (4, 4) is locked only the box at (2, 2) is worth a flight.
    table->LockTargetCell(V(4, 4));
    ASSERT_EQ(old, selector.UpdateTargetGemstone());
    Clear(2, 2);
    Gemstone* fresh = Main(2, 2, GT::Box, 1);
    Rescan();
    RandomUtils::InitLevelRandom(seed);
    EXPECT_EQ(fresh, selector.UpdateTargetGemstone()) << "seed " << seed;
    ASSERT_EQ(2u, calls.size());
    EXPECT_EQ(fresh, calls[1].first);
    EXPECT_EQ(V(2, 2), calls[1].second);
  }
}

TEST_F(SelectorTest, ARowIsKeptWhileTiedOrNotBelowTheBestAndLeftForABetterOne) {
  StartScanBoard();
  for (int32_t c : {1, 3}) Main(c, 1, GT::Box, 1);
  for (int32_t c : {0, 4}) Main(c, 3, GT::Box, 1);
  Rescan();
  std::vector<V> calls;
  GemstoneDamageTargetComponent* component = NewComponent();
  DamageTargetSelector selector(Type::Row, component, ScanInput{});
  selector.SetTargetUpdateFunc([&calls](Gemstone* g, V cell) {
    EXPECT_EQ(nullptr, g);
    calls.push_back(cell);
  });
  // Rows 1 and 3 tie at two boxes and no locks: the lower row; its cells are locked at once.
  const V first = selector.UpdateTargetPos();
  EXPECT_EQ(1, first.y);
  EXPECT_TRUE(first.x == 1 || first.x == 3);
  EXPECT_EQ(1, Data(1, 1).GetLockLife());
  EXPECT_EQ(1, Data(3, 1).GetLockLife());
  // Locked, row 1 has no alive box left, but its own count (2) is not below the best (row 3's 2).
  EXPECT_EQ(first, selector.UpdateTargetPos());
  // A fresh scan: the two rows tie again.
  Rescan();
  EXPECT_EQ(first, selector.UpdateTargetPos());
  EXPECT_TRUE(calls.empty());
  // Row 3 gets a third box: row 1 is left for it.
  Main(5, 3, GT::Box, 1);
  Rescan();
  const V moved = selector.UpdateTargetPos();
  EXPECT_EQ(3, moved.y);
  ASSERT_EQ(1u, calls.size());
  EXPECT_EQ(moved, calls[0]);
  EXPECT_EQ(1, Data(5, 3).GetLockLife());
}

TEST_F(SelectorTest, ARowWithNothingToAimAtReturnsNoCellAndTriesAgainNextCall) {
  StartScanBoard();
  ClearBoard();
  Rescan();
  DamageTargetSelector selector = Make(Type::Row);
  EXPECT_EQ(V(-1, -1), selector.UpdateTargetPos());
  Main(3, 2, GT::Box, 1);
  Rescan();
  EXPECT_EQ(V(3, 2), selector.UpdateTargetPos());
  EXPECT_EQ(1, Data(3, 2).GetLockLife());
}

TEST_F(SelectorTest, EachTypeAnswersOnlyItsOwnQuestion) {
  StartScanBoard();
  Main(3, 2, GT::Box, 1);
  Rescan();
  EXPECT_EQ(nullptr, Make(Type::Row).UpdateTargetGemstone());
  EXPECT_EQ(nullptr, Make(Type::Rect).UpdateTargetGemstone());
  EXPECT_EQ(V(-1, -1), Make(Type::Single).UpdateTargetPos());
  EXPECT_TRUE(Make(Type::Single).IsTargetGemstone());
  EXPECT_FALSE(Make(Type::Column).IsTargetGemstone());
  // A column aims at the box's column.
  EXPECT_EQ(V(3, 2), Make(Type::Column).UpdateTargetPos());
}

class SelectorNineTest : public SelectorTest {
 protected:
  void StartNine() {
    AddLevel(7, LevelDoc(NineByNine(), 20, {{11, 1}}, 0));
    StartLevel(7);
    ASSERT_TRUE(controller().BoardInitFinish());
    table = dynamic_cast<BoardTargetScanner*>(&manager->TargetScanner());
    ASSERT_NE(nullptr, table);
  }
};

TEST_F(SelectorNineTest, ARectanglesCornerIsTheCentreLessTwoWhateverItsSize) {
  StartNine();
  Main(4, 6, GT::Box, 1);
  Rescan();
  struct Case {
    V size;
    V lastCell;
    size_t cells;
  };
  for (const Case& c : {Case{{5, 5}, {6, 8}, 25}, Case{{3, 3}, {4, 6}, 9}}) {
    GemstoneDamageTargetComponent* component = NewComponent();
    DamageTargetSelector selector(Type::Rect, component, ScanInput{});
    selector.SetRectSize(c.size);
    // Outside a scanning frame, so that only the selector itself could lock.
    table->ClearScanFlag();
    EXPECT_EQ(V(4, 6), selector.UpdateTargetPos());
    const auto& cells = component->Target().TargetCells();
    ASSERT_EQ(c.cells, cells.size()) << c.size.x;
    EXPECT_EQ(2, cells.front().x);
    EXPECT_EQ(4, cells.front().y);
    EXPECT_EQ(c.lastCell.x, cells.back().x);
    EXPECT_EQ(c.lastCell.y, cells.back().y);
    // No lock is taken by the first choice.
    EXPECT_EQ(0, Data(4, 6).GetLockLife());
  }
}

TEST_F(SelectorNineTest, ARectangleWithoutTargetsAimsAtAPlayableCell) {
  StartNine();
  Rescan();
  std::set<std::pair<int32_t, int32_t>> seen;
  for (int32_t seed = 1; seed <= 5; ++seed) {
    RandomUtils::InitLevelRandom(seed);
    DamageTargetSelector selector = Make(Type::Rect);
    selector.SetRectSize({5, 5});
    const V cell = selector.UpdateTargetPos();
    EXPECT_TRUE(cell.x >= 0 && cell.x < 9 && cell.y >= 0 && cell.y < 9) << cell.x << "," << cell.y;
    seen.insert({cell.x, cell.y});
  }
  EXPECT_GT(seen.size(), 1u);
}

}  // namespace
}  // namespace Vantor::testing
