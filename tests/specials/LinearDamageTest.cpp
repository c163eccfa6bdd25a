// The line damage on a 9 x 9 board without views or refills, driven by a test owner that stands off the
// board. An entry of size (1, 1.2) going up from (3, 0) at 21 units a second moves 2.1 in a step of 0.1 s:
// its centre comes to y = -5.75 + 2.1 = -3.65 and its head to -3.05, in row floor((-3.05 + 5.75 + 0.605) /
// 1.22) = 2.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "SpecialsFixture.h"
#include "board/CellGridManager.h"
#include "specials/GemstoneDamageTargetComponent.h"
#include "specials/LinearDamage.h"

namespace Vantor::testing {
namespace {

using Cells = std::vector<std::pair<int32_t, int32_t>>;
using Direction = LinearDamage::Direction;

class LinearDamageTest : public SpecialsTest {
 protected:
  void SetUp() override {
    StartBoard(NineByNine());
    owner = MakePiece(8, 8, Const::GemstoneType::Blue);  // not on the board
    target = owner->sceneObject().AddComponent<GemstoneDamageTargetComponent>();
    line = std::make_unique<LinearDamage>(owner);
    line->set_TargetComponent(target);
    line->set_MoveSpeed(21.0f);
    line->OnDamage = [this](const LinearDamageEntry&, platform::Vector2Int cell) {
      damaged.emplace_back(cell.x, cell.y);
    };
    line->OnMove = [this](const LinearDamageEntry&, platform::Vector2Int cell) { moved.emplace_back(cell.x, cell.y); };
  }
  Cells Handled() const {
    Cells out;
    for (const auto& cell : target->Target().TargetCells())
      if (cell.hit != 0) out.emplace_back(cell.x, cell.y);
    return out;
  }
  Gemstone* owner = nullptr;
  GemstoneDamageTargetComponent* target = nullptr;
  std::unique_ptr<LinearDamage> line;
  Cells damaged, moved;
  std::map<Cell, GemstoneRef> pieces;
};

TEST_F(LinearDamageTest, AnUpwardEntryHandlesEveryCellFromItsLaunchToItsHeadInOneStep) {
  pieces = Snapshot();
  line->AddRocket(Direction::Up, {1.0f, 1.2f}, {3, 0});
  line->Update(0.1f);
  const Cells expected = {{3, 0}, {3, 1}, {3, 2}};
  EXPECT_EQ(expected, Handled());
  EXPECT_EQ(expected, damaged);
  EXPECT_EQ(expected, moved);
  EXPECT_EQ(expected, Cleared(pieces, {}));
}

struct HeadCase {
  const char* name;
  void (*block)(Gemstone*);
};

class LinearDamageHeadTest : public LinearDamageTest, public ::testing::WithParamInterface<HeadCase> {};

TEST_P(LinearDamageHeadTest, AHeadPieceThatCannotBeHitPassesTheHitToThePieceAboveIt) {
  Gemstone* head = At(3, 2);
  GetParam().block(head);
  pieces = Snapshot();
  line->AddRocket(Direction::Up, {1.0f, 1.2f}, {3, 0});
  line->Update(0.1f);
  // The blocked piece stays as it was; the one above takes the hit; the cells below the head as usual.
  EXPECT_EQ((Cells{{3, 0}, {3, 1}, {3, 3}}), Cleared(pieces, {{3, 2}}));
  EXPECT_EQ((Cells{{3, 0}, {3, 1}, {3, 3}}), damaged);
  EXPECT_EQ((Cells{{3, 0}, {3, 1}, {3, 2}}), Handled());
}

INSTANTIATE_TEST_SUITE_P(Blocked, LinearDamageHeadTest,
                         ::testing::Values(HeadCase{"inUse", [](Gemstone* g) { g->set_isUseing(true); }},
                                           HeadCase{"notAttackable", [](Gemstone* g) { g->set_isAttackable(false); }}),
                         [](const ::testing::TestParamInfo<HeadCase>& info) { return std::string(info.param.name); });

TEST_F(LinearDamageTest, APieceHitOnceIsNotHitAgainWhenItComesBackIntoTheLine) {
  // A sideways line along row 4; the piece at (1, 4) survives its hit and is moved ahead into (6, 4).
  Gemstone* tough = At(1, 4);
  auto counting = std::make_unique<LoopHitStrategt>();
  LoopHitStrategt* hits = counting.get();
  tough->DataModel().set_HitStrategy(std::move(counting));
  line->AddRocket(Direction::Right, {1.2f, 1.0f}, {0, 4});
  line->Update(0.1f);  // head at x = -4.85 + 2.1 + 0.6 = -2.15: column 2
  ASSERT_EQ(1, hits->hitCount);
  Clear(6, 4);
  CellGridManager::GemstoneMoveTo(tough, 6, 4, true, true);
  line->Update(0.3f);
  EXPECT_EQ(1, hits->hitCount);
}

}  // namespace
}  // namespace Vantor::testing
