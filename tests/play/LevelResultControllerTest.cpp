// The coin tables of special items from a small constant configuration: the split level, missing and zero
// keys, and the shared value of both sphere kinds.

#include <gtest/gtest.h>

#include <string>

#include "assets/ConstDataConfig.h"
#include "assets/DataManager.h"
#include "board/Gemstone.h"
#include "play/GemManager.h"
#include "play/LevelResultController.h"
#include "tests/play/PlayFixture.h"

namespace Vantor {
namespace {

using Type = Const::GemstoneType;

// Rows come in already separated by commas and become the data_config array, so a test lists just
// the keys it needs.
ConstDataConfig Config(const std::string& rows) {
  ConstDataConfig config;
  config.SetDataConfigText(R"({"data_config": [)" + rows + "]}");
  return config;
}

TEST(LevelResultController, LevelsUpToTheSplitReadTheFirstTable) {
  const ConstDataConfig config = Config(R"(
      {"id": "gold_change_level", "k1": 30},
      {"id": "gold_propeller_1", "k1": 5}, {"id": "gold_propeller_2", "k1": 8},
      {"id": "gold_rocket_1", "k1": 6}, {"id": "gold_rocket_2", "k1": 0},
      {"id": "gold_tnt_1", "k1": -3}, {"id": "gold_tnt_2", "k1": 12},
      {"id": "gold_ball_1", "k1": 20})");
  LevelResultController coins;
  coins.Init(&config);
  struct Case {
    int32_t level;
    Type type;
    int32_t coins;
  };
  // The split is 30, so level 30 reads the keys ending in _1 and level 31 those ending in _2:
  // Plane gives 5, then 8. Both sphere types read gold_ball_1 and give 20. Red has no key and
  // gives 0.
  for (const Case& c : {Case{30, Type::Plane, 5}, Case{31, Type::Plane, 8}, Case{1, Type::Rocket, 6},
                        Case{31, Type::Rocket, 0},  // zero: left out
                        Case{30, Type::Bomb, 0},    // below zero: left out
                        Case{31, Type::Bomb, 12}, Case{30, Type::LightSphere, 20}, Case{30, Type::SuperLightSphere, 20},
                        Case{31, Type::LightSphere, 0},  // no second ball key
                        Case{30, Type::Red, 0}}) {
    SCOPED_TRACE(::testing::Message() << "level " << c.level << " type " << static_cast<int32_t>(c.type));
    EXPECT_EQ(c.coins, coins.GetCoinValue(c.level, c.type));
  }
  // Without a level the second table answers, although the last level asked for above was 30.
  EXPECT_EQ(8, coins.GetCoinValue(Type::Plane));
}

TEST(LevelResultController, WithoutSplitLevelEveryLevelAboveZeroReadsTheSecondTable) {
  const ConstDataConfig config = Config(R"({"id": "gold_rocket_1", "k1": 6}, {"id": "gold_rocket_2", "k1": 9})");
  LevelResultController coins;
  coins.Init(&config);
  // A missing gold_change_level leaves the split at 0, so level 1 lies above it and reads 9, while
  // level 0 still reads 6.
  EXPECT_EQ(0, coins.splitLevel);
  EXPECT_EQ(9, coins.GetCoinValue(1, Type::Rocket));
  EXPECT_EQ(6, coins.GetCoinValue(0, Type::Rocket));

  LevelResultController none;
  // A null configuration is accepted, and the lookup then answers 0.
  none.Init(nullptr);
  EXPECT_EQ(0, none.GetCoinValue(5, Type::Rocket));
}

TEST(LevelResultController, ATypeKeepsItsFirstValue) {
  LevelResultCoin table;
  table.AddValue(Type::Bomb, 4);
  // The second value neither replaces the first nor adds to it: 4 stays, not 7 or 11.
  table.AddValue(Type::Bomb, 7);
  EXPECT_EQ(4, table.GetValue(Type::Bomb));
}

class LevelResultControllerSetUp : public testing::PlayTest {};

TEST_F(LevelResultControllerSetUp, TheLevelControllerBuildsTheTablesFromTheDataManager) {
  // The text has to be in place before StartLevel, since the started level's tables are checked
  // against it.
  DataManager::Instance().ConstDataConfig()->SetDataConfigText(
      R"({"data_config": [{"id": "gold_change_level", "k1": 2}, {"id": "gold_tnt_1", "k1": 3}]})");
  AddLevel(3, testing::LevelDoc(testing::kOneMatch, 20, {{1, 50}}, 0));
  StartLevel(3);
  ASSERT_NE(nullptr, manager->levelResultController);
  EXPECT_EQ(2, manager->levelResultController->splitLevel);
  // Level 2 is asked for, not the level 3 being played. It equals the split and so reads
  // gold_tnt_1.
  EXPECT_EQ(3, manager->levelResultController->GetCoinValue(2, Type::Bomb));
}

}  // namespace
}  // namespace Vantor
