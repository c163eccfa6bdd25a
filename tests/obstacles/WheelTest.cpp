/*
 * Drives a four-cell wheel through loss of its lives and checks what it shows, which output it
 * picks and when it throws. SetUp builds a board around the wheel and keeps its main cell, which
 * the tests hit directly or through another of its cells. Reaching one life starts the spin and
 * fixes the output, so the tests count hits from five and advance the board in small frames to
 * look before and after the throw.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "board/CellGridManager.h"
#include "board/GemstoneEventType.h"
#include "foundation/RandomUtils.h"
#include "obstacles/ObstaclesFixture.h"
#include "obstacles/WheelItemModel.h"

namespace Vantor::testing {
namespace {

using GT = Const::GemstoneType;

class WheelTest : public ObstaclesTest {
 protected:
  static constexpr float kStep = 0.016f;
  // The filler (c + 2r) mod 4 + 1 never puts equal colours side by side, so no line stands at the
  // start: row 0 runs 1, 2, 3, 4, 1 and column 0 alternates 1, 3. Rows are listed from the top,
  // hence r counts down.
  void SetUp() override {
    std::map<Cell, int32_t> tiles{{{4, 4}, 194}, {{5, 4}, 195}, {{4, 5}, 184}, {{5, 5}, 185}};
    std::vector<std::vector<int32_t>> rows;
    for (int32_t r = 8; r >= 0; --r) {
      std::vector<int32_t> row;
      for (int32_t c = 0; c < 9; ++c) {
        auto it = tiles.find({c, r});
        row.push_back(it != tiles.end() ? it->second : (c + 2 * r) % 4 + 1);
      }
      rows.push_back(row);
    }
    AddLevel(7, LevelDoc(rows, 20, {{1, 50}}, 0));
    StartLevel(7);
    ASSERT_TRUE(controller().BoardInitFinish());
    wheel = dynamic_cast<WheelItemModel*>(At(4, 4));
    ASSERT_NE(wheel, nullptr);
  }
  void RunFor(float seconds) {
    // Rounds to whole frames: 0.5 s is 31 steps, or 0.496 s.
    for (int32_t i = 0; i < static_cast<int32_t>(seconds / kStep + 0.5f); ++i) manager->DoUpdate(kStep);
  }
  /// Special items on the board, of every kind a wheel throws.
  static int32_t Specials() {
    int32_t n = 0;
    for (GT type : {GT::LightSphere, GT::Plane, GT::Rocket, GT::Bomb}) n += CellGridManager::GetCountByType(type, false);
    return n;
  }
  static int32_t Thrown(const WheelItemModel& wheel) {
    int32_t n = 0;
    for (const auto& [type, count] : wheel.OutputItems()) n += count;
    return n;
  }
  WheelItemModel* wheel = nullptr;
};

TEST_F(WheelTest, TheWheelShowsSixOfTheEightOutputs) {
  const std::vector<int32_t>& shown = wheel->ItemIndexList();
  ASSERT_EQ(shown.size(), 6u);
  const std::set<int32_t> distinct(shown.begin(), shown.end());
  EXPECT_EQ(distinct.size(), 6u);
  for (int32_t id : shown) EXPECT_TRUE(id >= 1 && id <= 8) << id;
  EXPECT_EQ(wheel->life(), 5);
  EXPECT_EQ(WheelItemModel::outputConfigs()[7].OutputItems,
            (std::vector<std::pair<GT, int32_t>>{{GT::Plane, 3}}));
  EXPECT_EQ(WheelItemModel::GetTiledId(GT::Plane), 10);
  EXPECT_EQ(WheelItemModel::GetTiledId(GT::Bomb), 40);
  const int32_t rocket = WheelItemModel::GetTiledId(GT::Rocket);
  EXPECT_TRUE(rocket == 20 || rocket == 30);
  EXPECT_NEAR(WheelItemModel::FlyTime(2.44f), 0.44f, 1e-5f);
  EXPECT_NEAR(WheelItemModel::FlyTime(30.0f), 0.8f, 1e-6f);
}

// At one life the wheel picks with the level generator: the same seed, the same slot.
TEST_F(WheelTest, ThePickFollowsTheLevelSeed) {
  RandomUtils::InitLevelRandom(42);
  // Draws the slot the wheel should get. The second seeding rewinds the generator, otherwise the
  // wheel would receive the next draw.
  const int32_t expected = RandomUtils::LevelRange(0, 6);
  RandomUtils::InitLevelRandom(42);
  std::vector<int32_t> slots;
  wheel->Event().AddEventListener(GemstoneEventType::WheelRotate,
                                  platform::Listener<void(int32_t)>("test", [&slots](int32_t slot) { slots.push_back(slot); }));
  for (int32_t i = 0; i < 4; ++i) At(5, 5)->Dispose();
  EXPECT_EQ(wheel->life(), 1);
  // The draw is a position in the shown list; the wheel stores the output id found there, while
  // the event carries the position counted from one.
  EXPECT_EQ(wheel->OutputConfigIndex(), wheel->ItemIndexList()[static_cast<size_t>(expected)]);
  EXPECT_EQ(slots, (std::vector<int32_t>{expected + 1}));
  EXPECT_TRUE(wheel->Running());
}

// From two lives to none within the spin: the output is thrown only once the 1.4 s spin is over.
TEST_F(WheelTest, AWheelBrokenDuringItsSpinThrowsAfterIt) {
  for (int32_t i = 0; i < 3; ++i) wheel->Dispose();
  EXPECT_EQ(wheel->life(), 2);
  const int32_t before = Specials();
  wheel->Dispose();
  RunFor(0.5f);
  wheel->Dispose();
  EXPECT_TRUE(wheel->isDispose());
  RunFor(0.8f);  // 1.3 s into the spin
  ASSERT_NE(wheel->SpurtGemCom(), nullptr);
  EXPECT_EQ(Specials(), before);
  RunFor(1.2f);
  // No seed is set here, so the expected count comes from the wheel's own output.
  EXPECT_EQ(Specials(), before + Thrown(*wheel));
}

}  // namespace
}  // namespace Vantor::testing
