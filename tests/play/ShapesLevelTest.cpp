#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "PlayFixture.h"
#include "board/CellGridInfo.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "platform/core/Files.h"
#include "platform/core/Listener.h"

namespace Vantor::testing {
namespace {

/// Built-in level 11 holds each shape one swipe away. Its gems are of three colours and its refills of the
/// other two, so a refill never lines up with a gem of the board; swiped from the top down, each shape leaves
/// its item.
class ShapesLevelTest : public PlayTest {};

TEST_F(ShapesLevelTest, EachSwipeOfTheShapesLevelLeavesItsItemAtTheSwappedCell) {
  const auto text = platform::ReadWholeFile(SourceRoot() / "content" / "levels" / "11.json");
  ASSERT_TRUE(text.has_value());
  AddLevel(11, nlohmann::json::parse(*text));
  manager->SetFixedSeed(3);  // its first plane is not golden
  StartLevel(11);
  ASSERT_TRUE(controller().BoardInitFinish());

  struct Swipe {
    const char* shape;
    platform::Vector2Int from, to;
    int32_t item;
  };
  // The top band first, so that no later swipe waits for a shape that the falls above it moved.
  const Swipe swipes[] = {
      {"square", {2, 7}, {1, 7}, 10},        {"row of five", {6, 7}, {6, 8}, 50},
      {"row of four", {2, 4}, {2, 5}, 20},   {"column of four", {7, 5}, {8, 5}, 30},
      {"T", {2, 3}, {2, 2}, 40},             {"L", {4, 0}, {5, 0}, 40},
  };
  for (const Swipe& swipe : swipes) {
    SCOPED_TRACE(swipe.shape);
    std::vector<int32_t> entered;
    CellGridInfo* cell = CellGridManager::GetCellGrid(swipe.to.x, swipe.to.y);
    ASSERT_NE(nullptr, cell);
    const platform::Listener<void(GemstoneRef)> listener(
        "shapes", [&entered](GemstoneRef piece) { entered.push_back(piece ? piece->tiledId() : -1); });
    cell->OnGemstoneEnter.Add(listener);
    Gemstone* moved = CellGridManager::GetGemstone(swipe.from.x, swipe.from.y, true, false);
    ASSERT_NE(nullptr, moved);
    manager->DoSwap(moved, swipe.to.x, swipe.to.y);
    ASSERT_NE(0, StepsUntil([this] { return manager->IsFinishMove() && manager->MatchGroupList().empty(); }, 1000));
    cell->OnGemstoneEnter.Remove(listener);
    ASSERT_LE(2u, entered.size());
    EXPECT_EQ(swipe.item, entered[1]);
  }
}

}  // namespace
}  // namespace Vantor::testing
