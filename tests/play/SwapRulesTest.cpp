// The hint search and the player's swap ask the same swap rules: on a board whose one move is the 1 at (3,0)
// swiping left into (2,0), each blocker the rules know takes that move away from the hints, and the rules
// name why; without a blocker the hint is offered and the player's swap takes it.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "board/CellGridInfo.h"
#include "board/Gemstone.h"
#include "play/GemController.h"
#include "play/HintManager.h"
#include "play/SwapRules.h"

namespace Vantor::testing {
namespace {

using GS = Const::GameState;
using R = SwapRefusal;

// Rows top first. The only line of three one swap away: the 1 at (3,0) into (2,0) makes 1 1 1 along the
// bottom row; the four colours above never line up three.
const std::vector<std::vector<int32_t>> kOneMove = {
    {5, 6, 3, 4},
    {3, 4, 5, 6},
    {6, 5, 4, 3},
    {1, 1, 2, 1},
};

constexpr platform::Vector2Int kFrom{3, 0};
constexpr platform::Vector2Int kTo{2, 0};

class SwapRulesTest : public PlayTest {
 protected:
  void SetUp() override {
    AddLevel(5, LevelDoc(kOneMove, 12, {{1, 5}}, 0));
    StartLevel(5);
    ASSERT_TRUE(controller().BoardInitFinish());
    ASSERT_EQ(GS::IsGameing, manager->NowGameState());
  }
  static Gemstone* At(platform::Vector2Int cell) { return CellGridManager::GetGemstone(cell.x, cell.y, true, false); }
  /// A piece of the tile placed beside the main piece of the cell.
  static Gemstone* AddPiece(platform::Vector2Int cell, int32_t tile) {
    Gemstone* piece = GemController::MakeBasicPiece(cell.x, cell.y, tile, nullptr, false);
    CellGridManager::SetCellItem(cell.x, cell.y, piece);
    return piece;
  }
  /// The moves of a fresh hint search, each as "column,row>column,row" of its moving gem.
  static std::vector<std::string> Hints() {
    HintManager search(nullptr);
    search.ManualUpdate(true);
    std::vector<std::string> out;
    for (const MatchGroupPtr& hint : search.getMatches()) {
      Gemstone* moving = hint->SwipeTarget.get();
      const platform::Vector2Int to = moving->SwipeTarget(hint->SwipeType);
      out.push_back(std::to_string(moving->ColumnIndex()) + "," + std::to_string(moving->RowIndex()) + ">" +
                    std::to_string(to.x) + "," + std::to_string(to.y));
      // Whatever the search offers, the player's swap takes.
      EXPECT_EQ(R::None, SwapRules::Refusal(moving, to.x, to.y)) << out.back();
    }
    return out;
  }
};

TEST_F(SwapRulesTest, TheOneMoveIsOfferedAndThePlayersSwapTakesIt) {
  EXPECT_EQ(std::vector<std::string>{"3,0>2,0"}, Hints());
  Gemstone* moving = At(kFrom);
  manager->DoSwap(moving, kTo.x, kTo.y);
  EXPECT_TRUE(moving->isSwaping());
  EXPECT_EQ(kTo.x, moving->ColumnIndex());
}

struct Blocker {
  const char* name;
  std::function<void()> apply;
  SwapRefusal expected;
};

// Each row blocks the one move in its own way; the expected reason is the rules' first refusal for it.
const Blocker kBlockers[] = {
    {"FrozenTarget", [] { CellGridManager::SetFreezeCellGrid(kTo.x, kTo.y, 5.0f, Const::GridFreezeType::Default); },
     R::FrozenTarget},
    {"TargetAboveAFillPoint", [] { CellGridManager::SetFillIndex(kTo.x, kTo.y - 1, 1); }, R::SpawnCell},
    {"LockedMovingPiece", [] { CellGridManager::GetGemstone(kFrom.x, kFrom.y, true, false)->SetLock(5.0f); },
     R::Locked},
    {"LockedTargetPiece", [] { CellGridManager::GetGemstone(kTo.x, kTo.y, true, false)->SetLock(5.0f); }, R::Locked},
    // Tile 51 leads a two-by-two machine in the mechanism table.
    {"TargetOfAPieceSpanningCells", [] { CellGridManager::GetGemstone(kTo.x, kTo.y, true, false)->set_tiledId(51); },
     R::SpansCells},
    {"StaticTarget", [] { CellGridManager::GetGemstone(kTo.x, kTo.y, true, false)->set_isStaticItem(true); },
     R::StaticItem},
    {"MovingPieceTakesNoSwipe",
     [] { CellGridManager::GetGemstone(kFrom.x, kFrom.y, true, false)->set_OpType(OperationType::Click); }, R::NoSwipe},
    // Tile 149 is a chain; it covers the moving gem, which then neither matches nor swaps.
    {"ChainOverTheMovingPiece",
     [] { CellGridManager::SetCellItem(kFrom.x, kFrom.y, GemController::MakeBasicPiece(kFrom.x, kFrom.y, 149, nullptr, false)); },
     R::Covered},
    // Tile 1041 is a wizard lock: the hint does not swipe into a cell a lock holds.
    {"WizardLockInTheTargetCell",
     [] { CellGridManager::SetCellItem(kTo.x, kTo.y, GemController::MakeBasicPiece(kTo.x, kTo.y, 1041, nullptr, false)); },
     R::LockedCell},
};

class SwapBlockerTest : public SwapRulesTest, public ::testing::WithParamInterface<Blocker> {};

TEST_P(SwapBlockerTest, TakesTheMoveAwayAndNamesItsReason) {
  const Blocker& blocker = GetParam();
  ASSERT_EQ(std::vector<std::string>{"3,0>2,0"}, Hints());
  blocker.apply();
  EXPECT_TRUE(Hints().empty());
  Gemstone* moving = At(kFrom);
  const SwapRefusal why = SwapRules::HintRefusal(moving, kTo.x, kTo.y, true);
  EXPECT_EQ(blocker.expected, why) << SwapRefusalName(why);
  // The player's swap refuses too, unless only the hint's own target rules stand against it.
  if (why <= R::Covered) {
    manager->DoSwap(moving, kTo.x, kTo.y);
    EXPECT_FALSE(moving->isSwaping());
    EXPECT_EQ(kFrom.x, moving->ColumnIndex());
  }
}

INSTANTIATE_TEST_SUITE_P(Blockers, SwapBlockerTest, ::testing::ValuesIn(kBlockers),
                         [](const ::testing::TestParamInfo<Blocker>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Vantor::testing
