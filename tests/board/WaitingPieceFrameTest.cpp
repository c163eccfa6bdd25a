#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "board/CellGridInfo.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "tests/board/BoardFixture.h"

namespace Vantor::testing {
namespace {

using platform::Vector2Int;

constexpr float kStep = 1.0f / 60.0f;

class WaitingPieceFrameTest : public BoardTest {
 protected:
  static void Frames(int32_t count) {
    for (int32_t i = 0; i < count; ++i) CellGridManager::updateGemstonesByFrame(kStep);
  }
};

// A piece waiting beside a gap (the gap below its right neighbour, which is locked, so the gap may still fill
// from above) does nothing frame after frame but age. What runs down on the piece itself meanwhile runs down
// as every frame of it would have it: a lock's unlock time (0.09 s ends in the sixth frame: 0.09 - 5/60 > 0 >
// 0.09 - 6/60), a life cool-down (0.04 s: still running after two frames, over after the third), and the age
// itself, one step of 1/60 s a frame. The piece waits where it is throughout.
TEST_F(WaitingPieceFrameTest, AWaitingPieceRunsDownWhatIsItsOwn) {
  struct Row {
    std::string name;
    std::function<void(Gemstone*)> write;
    std::function<bool(Gemstone*)> held;  // what the write holds while it runs down
    int32_t heldFrames;                   // frames in which it still holds afterwards
  };
  const std::vector<Row> rows = {
      {"a lock that unlocks after 0.09 s", [](Gemstone* g) { g->DataModel().SetLock(0.09f); },
       [](Gemstone* g) { return g->DataModel().GetLock(); }, 5},
      {"a life cool-down of 0.04 s",
       [](Gemstone* g) {
         g->DataModel().set_life(3);
         g->DataModel().DecLifeCD = 0.04f;
         g->DataModel().DecLife();
       },
       [](Gemstone* g) { return !g->DataModel().CanDecLife(); }, 2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto pieces = Layout({"RB", "G."});
    Gemstone* waiting = pieces[{0, 1}];
    pieces[{1, 1}]->set_isLock(true);
    Frames(4);
    ASSERT_TRUE(waiting->DataModel().IsState(GemstoneState::Idle));
    ASSERT_EQ(waiting->DataModel().CellPosition(), Vector2Int(0, 1));

    row.write(waiting);
    ASSERT_TRUE(row.held(waiting));
    for (int32_t frame = 1; frame <= row.heldFrames + 2; ++frame) {
      Frames(1);
      EXPECT_EQ(row.held(waiting), frame <= row.heldFrames) << frame;
      EXPECT_TRUE(waiting->DataModel().IsState(GemstoneState::Idle)) << frame;
      EXPECT_EQ(waiting->DataModel().CellPosition(), Vector2Int(0, 1)) << frame;
    }
    CellGridManager::ClearGemstone();
  }
}

TEST_F(WaitingPieceFrameTest, AWaitingPieceAgesOneStepAFrame) {
  auto pieces = Layout({"RB", "G."});
  Gemstone* waiting = pieces[{0, 1}];
  pieces[{1, 1}]->set_isLock(true);
  Frames(4);
  waiting->ResetLiveStartTime();
  Frames(30);
  float age = 0.0f;
  for (int32_t i = 0; i < 30; ++i) age += kStep;
  EXPECT_EQ(std::bit_cast<uint32_t>(waiting->LiveTime()), std::bit_cast<uint32_t>(age));
  EXPECT_TRUE(waiting->DataModel().IsState(GemstoneState::Idle));
  EXPECT_EQ(waiting->DataModel().CellPosition(), Vector2Int(0, 1));
}

// The age after many equal steps, against the additions one by one. Worked out by hand: quarters from 0 are
// exact; at 2^24 the unit is 2, so a step of 1 lies halfway and rounds to the even neighbour (16777218 + 1
// goes up to 16777220, which stays); at 2^25 a step of 1 is a quarter of the unit and never moves the age;
// across 1.0 every sum is exact: 0.75 + 3 x 0.125 = 1.125.
TEST_F(WaitingPieceFrameTest, AgeAfterEqualStepsIsTheAdditionsOneByOne) {
  struct Row {
    float age;
    float step;
    uint32_t count;
    float expected;
  };
  const std::vector<Row> byHand = {
      {0.0f, 0.25f, 7, 1.75f},
      {16777216.0f, 1.0f, 5, 16777216.0f},
      {16777218.0f, 1.0f, 3, 16777220.0f},
      {33554432.0f, 1.0f, 1000, 33554432.0f},
      {0.75f, 0.125f, 3, 1.125f},
      {5.0f, 0.5f, 0, 5.0f},
  };
  for (const Row& row : byHand)
    EXPECT_EQ(CellGridInfo::AgeAfter(row.age, row.step, row.count), row.expected)
        << row.age << " + " << row.count << " x " << row.step;

  // Frame steps from a few ages, over runs that cross powers of two, bit for bit against the plain sum.
  const std::vector<float> steps = {1.0f / 60.0f, 1.0f / 30.0f, 0.016f, 1.0f / 3.0f, 1e-7f, 3.0f};
  const std::vector<float> starts = {0.0f, 0.01f, 0.49f, 0.99f, 1.0f, 7.3f, 255.9f, 1000.0f, 65535.0f, 3e6f};
  const std::vector<uint32_t> counts = {1, 2, 3, 59, 60, 61, 500, 4096, 16383};
  for (float step : steps)
    for (float start : starts)
      for (uint32_t count : counts) {
        float plain = start;
        for (uint32_t i = 0; i < count; ++i) plain += step;
        EXPECT_EQ(std::bit_cast<uint32_t>(CellGridInfo::AgeAfter(start, step, count)), std::bit_cast<uint32_t>(plain))
            << start << " + " << count << " x " << step;
      }
}

}  // namespace
}  // namespace Vantor::testing
