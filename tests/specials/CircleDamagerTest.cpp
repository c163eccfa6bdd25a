// The circular blast stepped call by call with 60 fps frames, on boards without views whose pieces count
// their hits and never break. A step comes on calls 1, 4, 7, ... (see the rectangle's test); the first gives
// the starting radius 0, each later one adds 0.8 x 0.0333 / 0.033 = 0.808, so the radius after call 1 + 3k
// is 0.808 k. Cells are 1.22 apart: a cell is hit on the first step whose radius reaches its distance.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "SpecialsFixture.h"
#include "board/CellGridManager.h"
#include "board/IHitStrategy.h"
#include "foundation/MathUtils.h"
#include "play/GemController.h"
#include "specials/CircleDamager.h"

namespace Vantor::testing {
namespace {

/// Counts the hits of a piece and notes the call in which the first came.
class NotingStrategy : public LoopHitStrategt {
 public:
  NotingStrategy(const int32_t* call, int32_t* firstCall) : call_(call), firstCall_(firstCall) {}
  void DoBeHit(GemstoneDataModel& model) override {
    LoopHitStrategt::DoBeHit(model);
    if (*firstCall_ == 0) *firstCall_ = *call_;
  }

 private:
  const int32_t* call_;
  int32_t* firstCall_;
};

class CircleDamagerTest : public SpecialsTest {
 protected:
  /// Every piece of the board counts its hits.
  void Watch(int32_t columns, int32_t rows) {
    for (int32_t c = 0; c < columns; ++c)
      for (int32_t r = 0; r < rows; ++r) {
        Gemstone* piece = At(c, r);
        ASSERT_NE(nullptr, piece);
        auto strategy = std::make_unique<NotingStrategy>(&call, &firstCall[{c, r}]);
        hits[{c, r}] = strategy.get();
        piece->DataModel().set_HitStrategy(std::move(strategy));
      }
  }
  /// Steps until finished (at most `limit` calls); answers the number of calls.
  int32_t Run(CircleDamager* blast, int32_t limit) {
    while (call < limit && !blast->IsFinish()) {
      ++call;
      blast->UpdateFrame(kFrame);
    }
    return call;
  }
  int32_t call = 0;
  std::map<Cell, int32_t> firstCall;
  std::map<Cell, LoopHitStrategt*> hits;
};

TEST_F(CircleDamagerTest, EachCellIsHitOnceInTheFirstStepWhoseRadiusReachesIt) {
  StartBoard(NineByNine());
  Watch(9, 9);
  CircleDamager* blast =
      controller().AddCircleDamager<CircleDamager>(MathUtils::GridPosToPosition({4, 4}), 0.0f, 0.8f, false);
  // Radius 0 on the centre of (4, 4): that cell alone on the first call.
  ++call;
  blast->UpdateFrame(kFrame);
  EXPECT_EQ(1, (hits[{4, 4}]->hitCount));
  for (const auto& [cell, counter] : hits) {
    if (cell != Cell{4, 4}) {
      EXPECT_EQ(0, counter->hitCount) << cell.first << "," << cell.second;
    }
  }
  // The farthest cells (the corners, 1.22 x sqrt(32) = 6.90 away) need 0.808 x 9 = 7.27: call 28.
  EXPECT_EQ(28, Run(blast, 100));
  EXPECT_TRUE(blast->IsFinish());
  struct Reach {
    Cell cell;
    int32_t call;  // distance, and the first radius that reaches it
  };
  const std::vector<Reach> reaches = {
      {{5, 4}, 7},   // 1.22: 1.616
      {{5, 5}, 10},  // 1.725: 2.424
      {{6, 4}, 13},  // 2.44, just beyond 2.424: 3.232
      {{4, 0}, 22},  // 4.88: 4.848 falls short, 5.657
      {{0, 0}, 28},  // 6.90: 6.464 falls short, 7.273
      {{8, 8}, 28},
  };
  for (const Reach& reach : reaches)
    EXPECT_EQ(reach.call, firstCall[reach.cell]) << reach.cell.first << "," << reach.cell.second;
  for (const auto& [cell, counter] : hits) EXPECT_EQ(1, counter->hitCount) << cell.first << "," << cell.second;
  // Nearer cells never come later than farther ones.
  const platform::Vector3 centre = MathUtils::GridPosToPosition({4, 4});
  for (const auto& [a, callA] : firstCall)
    for (const auto& [b, callB] : firstCall) {
      const float da = platform::Vector3::Distance(MathUtils::GridPosToPosition({a.first, a.second}), centre);
      const float db = platform::Vector3::Distance(MathUtils::GridPosToPosition({b.first, b.second}), centre);
      if (da < db) {
        EXPECT_LE(callA, callB) << a.first << "," << a.second << " / " << b.first << "," << b.second;
      }
    }
}

TEST_F(CircleDamagerTest, ABoardOfOneColumnFinishesOnceEveryCellIsHit) {
  // One column of five: the square never grows wider than a cell, yet the blast ends. From the centre of
  // (0, 2) the ends are 2.44 away: 2.424 falls short, 3.232 on call 13 reaches them.
  StartBoard({{1}, {2}, {3}, {4}, {5}});
  Watch(1, 5);
  CircleDamager* blast = controller().AddCircleDamager(MathUtils::GridPosToPosition({0, 2}), 0.0f, 0.8f, false);
  EXPECT_EQ(13, Run(blast, 200));
  EXPECT_TRUE(blast->IsFinish());
  for (const auto& [cell, counter] : hits) EXPECT_EQ(1, counter->hitCount) << cell.second;
  // The board controller drops it.
  Frames(1);
  EXPECT_TRUE(controller().TimeEffects().empty());
}

TEST_F(CircleDamagerTest, ABoardOfOneCellFinishesWithItsCellHit) {
  StartBoard({{1}});
  Watch(1, 1);
  CircleDamager* blast = controller().AddCircleDamager(MathUtils::GridPosToPosition({0, 0}), 0.0f, 0.8f, false);
  EXPECT_EQ(1, Run(blast, 50));
  EXPECT_EQ(1, (hits[{0, 0}]->hitCount));
}

}  // namespace
}  // namespace Vantor::testing
