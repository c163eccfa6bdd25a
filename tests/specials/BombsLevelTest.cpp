// Built-in level 13, the bombs level: its gems are of three colours and its refills of the other two. It
// holds lone bombs at (1, 5) and (4, 4), two bombs side by side at (2, 7) and (3, 7), a bomb at (5, 7) beside
// a horizontal rocket at (6, 7), a T one swipe up from (1, 0) and an L one swipe up from (8, 0).

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "SpecialsFixture.h"
#include "board/CellGridInfo.h"
#include "platform/core/Files.h"
#include "platform/core/Listener.h"
#include "specials/BombItemModel.h"
#include "specials/RocketItemModel.h"

namespace Vantor::testing {
namespace {

using Cells = std::vector<std::pair<int32_t, int32_t>>;

Cells Block(int32_t c0, int32_t c1, int32_t r0, int32_t r1) {
  Cells out;
  for (int32_t c = c0; c <= c1; ++c)
    for (int32_t r = r0; r <= r1; ++r) out.emplace_back(c, r);
  return out;
}

class BombsLevelTest : public SpecialsTest {
 protected:
  void SetUp() override {
    const auto text = platform::ReadWholeFile(SourceRoot() / "content" / "levels" / "13.json");
    ASSERT_TRUE(text.has_value());
    AddLevel(13, nlohmann::json::parse(*text));
    manager->SetFixedSeed(5);
    StartLevel(13);
    ASSERT_TRUE(controller().BoardInitFinish());
    pieces = Snapshot();
  }
  void Swipe(platform::Vector2Int from, platform::Vector2Int to) {
    Gemstone* moved = At(from.x, from.y);
    ASSERT_NE(nullptr, moved);
    manager->DoSwap(moved, to.x, to.y);
    ASSERT_NE(0, StepsUntil(
                     [this] {
                       // Squares refilled in the two target colours can make planes that win the level
                       // before the board rests.
                       if (manager->NowGameState() == Const::GameState::IsWin) return true;
                       return manager->IsFinishMove() && manager->MatchGroupList().empty() &&
                              !controller().HasUnfinishBoardTimeEffect() && !controller().hasUsingGemstone();
                     },
                     1000));
  }
  /// Every listed cell's piece of the start has been hit or killed (the level steps here run no end of frame,
  /// so a killed piece is still being destroyed), and none of the untouched ones.
  void ExpectCleared(const Cells& hit, const Cells& untouched) {
    Cells cleared = Cleared(pieces, {});
    for (const auto& [cell, ref] : pieces)
      if (Gemstone* piece = ref.get(); piece != nullptr && !piece->isDispose() && piece->isDestroying())
        cleared.push_back(cell);
    for (const auto& cell : hit)
      EXPECT_NE(cleared.end(), std::find(cleared.begin(), cleared.end(), cell)) << cell.first << "," << cell.second;
    for (const auto& cell : untouched)
      EXPECT_EQ(cleared.end(), std::find(cleared.begin(), cleared.end(), cell)) << cell.first << "," << cell.second;
  }
  std::map<Cell, GemstoneRef> pieces;
};

TEST_F(BombsLevelTest, ItHoldsBombsAloneSideBySideAndBesideARocket) {
  for (auto [c, r] : {std::pair{1, 5}, std::pair{4, 4}, std::pair{2, 7}, std::pair{3, 7}, std::pair{5, 7}})
    EXPECT_NE(nullptr, dynamic_cast<BombItemModel*>(At(c, r))) << c << "," << r;
  auto* rocket = dynamic_cast<RocketItemModel*>(At(6, 7));
  ASSERT_NE(nullptr, rocket);
  EXPECT_TRUE(rocket->isHorizontal());
}

TEST_F(BombsLevelTest, TheTAndTheLEachLeaveABombAtTheSwappedCell) {
  struct Shape {
    const char* shape;
    platform::Vector2Int from, to;
  };
  const Shape shapes[] = {{"T", {1, 0}, {1, 1}}, {"L", {8, 0}, {8, 1}}};
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(shape.shape);
    std::vector<int32_t> entered;
    CellGridInfo* cell = CellGridManager::GetCellGrid(shape.to.x, shape.to.y);
    const platform::Listener<void(GemstoneRef)> listener(
        "bombs", [&entered](GemstoneRef piece) { entered.push_back(piece ? piece->tiledId() : -1); });
    cell->OnGemstoneEnter.Add(listener);
    Swipe(shape.from, shape.to);
    cell->OnGemstoneEnter.Remove(listener);
    ASSERT_LE(2u, entered.size());
    EXPECT_EQ(40, entered[1]);
  }
}

TEST_F(BombsLevelTest, ALoneBombSwipedWithAGemBlastsFiveByFive) {
  // The bomb at (4, 4) goes down to (4, 3): its square there, columns 2 to 6 and rows 1 to 5 (the gem that
  // went up among them), which leaves the bomb at (1, 5) alone.
  Swipe({4, 4}, {4, 3});
  ExpectCleared(Block(2, 6, 1, 5), {{1, 5}});
}

TEST_F(BombsLevelTest, TheTwoBombsSideBySideBlastNineByNineAroundThePartner) {
  // The bomb at (2, 7) slides onto (3, 7): after 2 s the square of columns 0 to 7 and rows 3 to 8 around it.
  // Everything it sets off stays within columns 0 to 7 except the rocket's row 7; column 8 below row 7 and
  // the cells left of column 2 below row 3 are untouched.
  Swipe({2, 7}, {3, 7});
  Cells untouched = Block(8, 8, 0, 6);
  for (const auto& cell : Block(0, 1, 0, 2)) untouched.push_back(cell);
  ExpectCleared(Block(0, 7, 3, 8), untouched);
}

TEST_F(BombsLevelTest, TheBombBesideTheRocketLaunchesTheHugeCross) {
  // The bomb at (5, 7) slides onto the rocket at (6, 7): three full columns (5 to 7) and three full rows (6
  // to 8) around the rocket's cell. What the rockets set off stays off columns 8 below row 6 and off the
  // bottom-left corner.
  Swipe({5, 7}, {6, 7});
  Cells hit = Block(5, 7, 0, 8);
  for (const auto& cell : Block(0, 8, 6, 8)) hit.push_back(cell);
  ExpectCleared(hit, Block(0, 1, 0, 2));
}

}  // namespace
}  // namespace Vantor::testing
