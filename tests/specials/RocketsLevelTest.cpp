// Built-in level 12, the rockets level: its gems are of three colours and its refills of the other two, so
// nothing a refill brings lines up with a gem of the board.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "SpecialsFixture.h"
#include "board/CellGridInfo.h"
#include "platform/core/Files.h"
#include "platform/core/Listener.h"
#include "specials/RocketItemModel.h"

namespace Vantor::testing {
namespace {

using Cells = std::vector<std::pair<int32_t, int32_t>>;

class RocketsLevelTest : public SpecialsTest {
 protected:
  void SetUp() override {
    const auto text = platform::ReadWholeFile(SourceRoot() / "content" / "levels" / "12.json");
    ASSERT_TRUE(text.has_value());
    AddLevel(12, nlohmann::json::parse(*text));
    manager->SetFixedSeed(5);
    StartLevel(12);
    ASSERT_TRUE(controller().BoardInitFinish());
    pieces = Snapshot();
  }
  /// Swipes the piece at `from` onto `to` and steps the level until the board has settled.
  void Swipe(platform::Vector2Int from, platform::Vector2Int to) {
    Gemstone* moved = At(from.x, from.y);
    ASSERT_NE(nullptr, moved);
    manager->DoSwap(moved, to.x, to.y);
    ASSERT_NE(0, StepsUntil([this] { return manager->IsFinishMove() && manager->MatchGroupList().empty(); }, 1000));
  }
  std::map<Cell, GemstoneRef> pieces;
};

TEST_F(RocketsLevelTest, ItHoldsRocketsOfBothKindsAloneAndSideBySide) {
  for (auto [c, r, tile] : {std::tuple{2, 5, 30}, std::tuple{5, 2, 20}, std::tuple{3, 7, 30}, std::tuple{4, 7, 20}}) {
    auto* rocket = dynamic_cast<RocketItemModel*>(At(c, r));
    ASSERT_NE(nullptr, rocket) << c << "," << r;
    EXPECT_EQ(tile, rocket->tiledId());
    EXPECT_EQ(tile == 30, rocket->isHorizontal());
  }
}

TEST_F(RocketsLevelTest, EachLineOfFourLeavesItsRocketAtTheSwappedCell) {
  struct Line {
    const char* shape;
    platform::Vector2Int from, to;
    int32_t item;
  };
  const Line lines[] = {{"row of four", {3, 1}, {3, 0}, 20}, {"column of four", {7, 5}, {8, 5}, 30}};
  for (const Line& line : lines) {
    SCOPED_TRACE(line.shape);
    std::vector<int32_t> entered;
    CellGridInfo* cell = CellGridManager::GetCellGrid(line.to.x, line.to.y);
    const platform::Listener<void(GemstoneRef)> listener(
        "rockets", [&entered](GemstoneRef piece) { entered.push_back(piece ? piece->tiledId() : -1); });
    cell->OnGemstoneEnter.Add(listener);
    Swipe(line.from, line.to);
    cell->OnGemstoneEnter.Remove(listener);
    ASSERT_LE(2u, entered.size());
    EXPECT_EQ(line.item, entered[1]);
  }
}

TEST_F(RocketsLevelTest, TheRocketsSideBySideSwipedTogetherClearTheirRowAndTheTargetsColumn) {
  Swipe({3, 7}, {4, 7});
  Cells expected;
  for (int32_t c = 0; c < 9; ++c)
    if (c != 3 && c != 4) expected.emplace_back(c, 7);
  for (int32_t r = 0; r < 9; ++r)
    if (r != 7) expected.emplace_back(4, r);
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(expected, Cleared(pieces, {{3, 7}, {4, 7}}));
}

TEST_F(RocketsLevelTest, ALoneRocketSwipedWithAGemClearsItsColumn) {
  // The vertical rocket at (5, 2) goes up to (5, 3); the gem there comes down and is hit as well.
  Swipe({5, 2}, {5, 3});
  Cells expected;
  for (int32_t r = 0; r < 9; ++r)
    if (r != 2) expected.emplace_back(5, r);
  EXPECT_EQ(expected, Cleared(pieces, {{5, 2}}));
}

}  // namespace
}  // namespace Vantor::testing
