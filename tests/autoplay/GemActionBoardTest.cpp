// The candidate moves on small boards without refills: a board without gems or items offers nothing, two
// neighbouring items give one combination and no single use, and a horizontal rocket above a lower row rich
// in targets scores -1 (it would rather fall), while targets in the row above make it swap up.

#include <gtest/gtest.h>

#include "autoplay/GemActions.h"
#include "board/CellGridInfo.h"
#include "board/CellGridManager.h"
#include "play/IHintManager.h"
#include "specials/ScannerFixture.h"

namespace Vantor::testing {
namespace {

class GemActionBoardTest : public ScannerTest {
 protected:
  // The real hint search, not the level tests' stand-in.
  GemActionBoardTest() { IHintManager::SetFactory({}); }

  /// A 6 x 6 board without lines, (c, r) of colour (c + 2r) mod 5 + 1, with `tiles` at some cells; one box is
  /// the target, a kind the board lacks.
  void StartTiles(const std::map<Cell, int32_t>& tiles, int32_t frames = 20,
                  const std::vector<std::pair<int32_t, int32_t>>& targets = {{11, 1}}) {
    std::vector<std::vector<int32_t>> rows;
    for (int32_t r = kHeight - 1; r >= 0; --r) {
      std::vector<int32_t> row;
      for (int32_t c = 0; c < kWidth; ++c) {
        const auto it = tiles.find({c, r});
        row.push_back(it != tiles.end() ? it->second : (c + 2 * r) % 5 + 1);
      }
      rows.push_back(row);
    }
    AddLevel(7, LevelDoc(rows, 20, targets, 0));
    StartLevel(7);
    ASSERT_TRUE(controller().BoardInitFinish());
    table = dynamic_cast<BoardTargetScanner*>(&manager->TargetScanner());
    ASSERT_NE(nullptr, table);
    Frames(frames);
  }
  std::vector<GemActionPtr> Gather() { return GatherGemActions(*manager, ActionPhase{20, 0}); }
};

TEST_F(GemActionBoardTest, ABoardWithoutLinesOrItemsOffersNoAction) {
  // A board without a possible line is shuffled as the level starts; boxes in every cell stay.
  StartTiles({}, 0);
  for (int32_t c = 0; c < kWidth; ++c)
    for (int32_t r = 0; r < kHeight; ++r) {
      Gemstone* box = Main(c, r, GT::Box);
      box->set_isNormal(false);
      box->set_isUnMatch(true);
    }
  std::vector<GemActionPtr> actions = Gather();
  EXPECT_TRUE(actions.empty());
  EXPECT_FALSE(PerformBestGemAction(actions, ActionPhase{20, 0}));
}

TEST_F(GemActionBoardTest, TwoNeighbouringItemsGiveOneCombinationAndNoSingleUse) {
  // A vertical rocket at (2, 2) beside a horizontal one at (3, 2).
  StartTiles({{{2, 2}, 20}, {{3, 2}, 30}});
  const std::vector<GemActionPtr> actions = Gather();
  int32_t combos = 0, uses = 0;
  for (const auto& a : actions) {
    combos += a->GetActionType() == GemActionType::ComboItem;
    uses += a->GetActionType() == GemActionType::UseItem;
  }
  EXPECT_EQ(1, combos);
  EXPECT_EQ(0, uses);
}

TEST_F(GemActionBoardTest, AHorizontalRocketAboveARicherLowRowScoresMinusOne) {
  struct Case {
    const char* what;
    int32_t boxRow;
    int32_t count;
    platform::Vector2Int offset;
  };
  const Case cases[] = {
      // Rows 3, 4 and 5 hold nothing; row 0 holds three boxes, and (2, 2) two rows below is a gem: -1.
      {"boxes low", 0, -1, {0, 0}},
      // The three boxes in row 5, above the rocket's row 4: swapped up to take them.
      {"boxes above", 5, 3, {0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartTiles({{{2, 4}, 30}});
    for (int32_t column : {0, 1, 3}) Main(column, c.boxRow, GT::Box);
    Rescan();
    Gemstone* rocket = At(2, 4);
    ASSERT_NE(nullptr, rocket);
    ASSERT_EQ(GT::Rocket, rocket->gemstoneType());
    const auto action = UseItemGemAction::Create(*manager, rocket);
    EXPECT_EQ(c.count, action->GetTargetCount());
    EXPECT_EQ(c.offset, action->swapOffset);
    manager->exitGame(false);
  }
}

TEST_F(GemActionBoardTest, AMatchCountsTheGrassCoverOfItsCells) {
  // Row 0 reads 1 1 3 4 5 1 and (2, 1) holds a 1: swapping it down lines up (0, 0), (1, 0) and (2, 0). Grass
  // is the target. Each covered cell of that line counts once for its unlock life and once for its cover.
  struct Case {
    const char* what;
    std::vector<Cell> grass;
    int32_t count;
  };
  const Case cases[] = {
      {"no grass", {}, 0},
      {"grass under (0, 0) and (1, 0)", {{0, 0}, {1, 0}}, 4},
      {"grass beside the line only", {{0, 1}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartTiles({{{1, 0}, 1}, {{2, 1}, 1}}, 20, {{13, 5}});
    for (const Cell& at : c.grass)
      CellGridManager::GetCellGrid(at.first, at.second)->grass =
          GemstoneRef(Layer(at.first, at.second, GT::Grass, 1));
    Rescan();
    Gemstone* corner = At(0, 0);
    ASSERT_NE(nullptr, corner);
    const MatchGemAction* line = nullptr;
    for (const auto& a : Gather()) {
      const auto* match = dynamic_cast<const MatchGemAction*>(a.get());
      if (match == nullptr) continue;
      for (const GemstoneRef& ref : match->group->cells)
        if (ref.get() == corner) line = match;
      if (line != nullptr) {
        EXPECT_EQ(c.count, line->GetTargetCount());
        break;
      }
    }
    EXPECT_NE(nullptr, line);
    manager->exitGame(false);
  }
}

}  // namespace
}  // namespace Vantor::testing
