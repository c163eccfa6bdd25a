#include <gtest/gtest.h>

#include <vector>

#include "play/MatchGroup.h"
#include "tests/play/MatchBoardFixture.h"

namespace Vantor::testing {
namespace {

using PT = Const::PatternType;
using DT = Const::DirectionType;

class MatchGroupKeptTest : public MatchBoardTest {};

// The finders' groups are kept for reuse once let go of; a group handed out again must read as a fresh one in
// every field, whatever the last holder left in it, and share nothing with a group still held.
TEST_F(MatchGroupKeptTest, AGroupHandedOutAgainIsFresh) {
  const Cells cells = Board({"RRRB"});
  Gemstone* const row[] = {cells.at({0, 0}), cells.at({1, 0}), cells.at({2, 0})};
  MatchGroupPtr used = MatchGroup::Make();
  used->Init(7, PT::RocketV, Const::MatchType::Red, std::span<Gemstone* const>(row), DT::Horizontal);
  used->AddCell(cells.at({3, 0}));
  used->SwipeType = Const::SwipeType::LeftToRight;
  used->SwipeTarget = cells.at({3, 0});
  used->IsManual = true;
  used->AllCount = 3;
  used->WaitFallGemstone = true;
  MatchGroupPtr held = MatchGroup::Make();
  held->Init(1, PT::Simple, Const::MatchType::Red, std::span<Gemstone* const>(row), DT::Horizontal);
  used.reset();

  std::vector<MatchGroupPtr> again;
  for (int i = 0; i < 4; ++i) again.push_back(MatchGroup::Make());
  for (const MatchGroupPtr& group : again) {
    ASSERT_NE(group, held);
    EXPECT_TRUE(group->cells.empty());
    EXPECT_TRUE(group->fixedPosition.empty());
    EXPECT_TRUE(group->gemstoneIds.empty());
    EXPECT_EQ(group->CellCount, 0);
    EXPECT_EQ(group->PatternType, PT::None);
    EXPECT_EQ(group->MatchType, Const::MatchType::None);
    EXPECT_EQ(group->Direction, DT::None);
    EXPECT_EQ(group->SwipeType, Const::SwipeType::None);
    EXPECT_EQ(group->SwipeTarget.get(), nullptr);
    EXPECT_FALSE(group->IsManual);
    EXPECT_EQ(group->AllCount, 0);
    EXPECT_EQ(group->Index, 0);
    EXPECT_FALSE(group->WaitFallGemstone);
  }
  // The group still held kept its own gems.
  EXPECT_EQ(held->CellCount, 3);
  EXPECT_EQ(held->GetCell(2), cells.at({2, 0}));
}

}  // namespace
}  // namespace Vantor::testing
