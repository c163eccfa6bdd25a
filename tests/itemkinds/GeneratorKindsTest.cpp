#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "board/CellGridManager.h"
#include "board/DamageParams.h"
#include "board/GemstoneEntity.h"
#include "board/GemstoneEventType.h"
#include "components/Components.h"
#include "components/DiamondCabinetItemComponent.h"
#include "components/EnergyStoneItemComponent.h"
#include "components/GemstoneGeneratorComponent.h"
#include "obstacles/ObstaclesFixture.h"
#include "obstacles/SpawnItemMgr.h"

namespace Vantor::testing {
namespace {

using GT = Const::GemstoneType;

constexpr int32_t kEnergyStone = 1047;
constexpr int32_t kCabinet = 1057;
constexpr int32_t kRewardCabinet = 1082;

struct ComponentsRegistered {
  ComponentsRegistered() { RegisterComponents(); }
};

// The generator kinds on a headless level: 9 x 9 boards of blue, green, red and yellow, cell (c, r) holding
// (c + 2r) mod 4 + 1, so no line stands and no pink gem is on the board. 16 ms steps.
class GeneratorKindsTest : public ComponentsRegistered, public ObstaclesTest {
 protected:
  static constexpr float kStep = 0.016f;

  void Start(const std::map<Cell, int32_t>& tiles, const std::vector<std::pair<int32_t, int32_t>>& targets,
             int32_t luckyReward = 0) {
    std::vector<std::vector<int32_t>> rows;
    for (int32_t r = 8; r >= 0; --r) {
      std::vector<int32_t> row;
      for (int32_t c = 0; c < 9; ++c) {
        auto it = tiles.find({c, r});
        row.push_back(it != tiles.end() ? it->second : (c + 2 * r) % 4 + 1);
      }
      rows.push_back(row);
    }
    nlohmann::json doc = LevelDoc(rows, 20, targets, 0);
    if (luckyReward > 0) doc["LuckyLockerReward"] = luckyReward;
    AddLevel(7, doc);
    StartLevel(7);
    ASSERT_TRUE(controller().BoardInitFinish());
  }
  void Run(int32_t steps) {
    for (int32_t i = 0; i < steps; ++i) manager->DoUpdate(kStep);
  }
  void RunFor(float seconds) { Run(static_cast<int32_t>(seconds / kStep + 0.5f)); }

  template <typename T>
  static T* Part(int32_t c, int32_t r) {
    auto* entity = dynamic_cast<GemstoneEntity*>(At(c, r));
    return entity != nullptr ? entity->GetEntityComponent<T>() : nullptr;
  }
  static int32_t Count(GT type) { return CellGridManager::GetCountByType(type, false); }
};

// ---- energy stones ----

// Three hits charge a stone to 3 and throw three pink gems; charged, it takes no charge until the output has
// emptied it (0.5 s after the last gem starts).
TEST_F(GeneratorKindsTest, AFullStoneTakesNoChargeUntilItResets) {
  Start({{{4, 4}, kEnergyStone}}, {{static_cast<int32_t>(GT::Pink), 9}});
  auto* stone = Part<EnergyStoneItemComponent>(4, 4);
  ASSERT_NE(stone, nullptr);
  EXPECT_TRUE(At(4, 4)->GetIsTarget());
  for (int32_t i = 1; i <= 3; ++i) {
    At(4, 4)->Dispose();
    EXPECT_EQ(stone->Energy(), i);
  }
  SpawnItemMgr* quota = SpawnItemMgr::Of(GT::Pink);
  ASSERT_NE(quota, nullptr);
  EXPECT_EQ(quota->GetCountInProgress(), 3);
  EXPECT_FALSE(stone->CanFillEnergy());
  At(4, 4)->Dispose();
  EXPECT_EQ(stone->Energy(), 3);
  // The last gem starts at 0.66 + 2 × 0.033 s; the stone empties 0.5 s later.
  RunFor(1.1f);
  EXPECT_EQ(stone->Energy(), 3);
  RunFor(0.3f);
  EXPECT_EQ(stone->Energy(), 0);
  RunFor(1.0f);  // the last flight is at most 0.8 s
  EXPECT_EQ(Count(GT::Pink), 3);
  At(4, 4)->Dispose();
  EXPECT_EQ(stone->Energy(), 1);
}

// Two stones side by side: the output of one charges the other once, 0.3 s after its last gem starts.
TEST_F(GeneratorKindsTest, AdjacentStonesChargeEachOtherOnce) {
  Start({{{3, 4}, kEnergyStone}, {{4, 4}, kEnergyStone}}, {{static_cast<int32_t>(GT::Pink), 30}});
  auto* left = Part<EnergyStoneItemComponent>(3, 4);
  auto* right = Part<EnergyStoneItemComponent>(4, 4);
  ASSERT_TRUE(left != nullptr && right != nullptr);
  std::vector<std::string> shown;
  At(3, 4)->Event().AddEventListener(
      GemstoneEventType::DisplayEvent,
      platform::Listener<void(std::string)>("test", [&shown](std::string action) { shown.push_back(action); }));
  for (int32_t i = 0; i < 3; ++i) At(3, 4)->Dispose();
  EXPECT_EQ(right->Energy(), 0);
  RunFor(1.0f);  // the last gem started at 0.726 s: the pass comes at 1.026 s
  EXPECT_EQ(right->Energy(), 0);
  RunFor(0.1f);
  EXPECT_EQ(right->Energy(), 1);
  RunFor(2.0f);
  EXPECT_EQ(right->Energy(), 1);
  EXPECT_EQ(left->Energy(), 0);
  EXPECT_EQ(shown, (std::vector<std::string>{"Energy1", "Energy2", "Energy3", "EnergyFillRight", "Energy0"}));
}

// Without a pink target the stone is not limited by a quota: every third hit throws three gems.
TEST_F(GeneratorKindsTest, WithoutAPinkTargetEveryThirdHitThrows) {
  Start({{{4, 4}, kEnergyStone}}, {{static_cast<int32_t>(GT::Blue), 50}});
  auto* generator = Part<GemstoneGeneratorComponent>(4, 4);
  ASSERT_NE(generator, nullptr);
  EXPECT_FALSE(generator->checkLeftCount);
  ASSERT_NE(SpawnItemMgr::Of(GT::Pink), nullptr);
  for (int32_t round = 1; round <= 3; ++round) {
    for (int32_t i = 0; i < 3; ++i) At(4, 4)->Dispose();
    RunFor(1.6f);
    EXPECT_EQ(Count(GT::Pink), 3 * round);
  }
}

// The stone ends when the pink quota is used up, and is no longer a target.
TEST_F(GeneratorKindsTest, AStoneWhoseQuotaIsUsedUpFinishes) {
  Start({{{4, 4}, kEnergyStone}}, {{static_cast<int32_t>(GT::Pink), 2}});
  auto* stone = Part<EnergyStoneItemComponent>(4, 4);
  for (int32_t i = 0; i < 3; ++i) At(4, 4)->Dispose();
  RunFor(2.0f);
  EXPECT_EQ(Count(GT::Pink), 2);
  EXPECT_TRUE(stone->Finished());
  EXPECT_FALSE(At(4, 4)->GetIsTarget());
  EXPECT_FALSE(stone->CanFillEnergy());
}

// ---- diamond cabinets ----

// Without views each accepted hit counts the cabinet 0.12 s later; past the target only the hit that
// completed it opens cabinets.
TEST_F(GeneratorKindsTest, CabinetsCountAtOnceAndOnlyTheCompletingHitGoesOn) {
  Start({{{1, 4}, kCabinet}, {{4, 4}, kCabinet}, {{7, 4}, kCabinet}}, {{static_cast<int32_t>(GT::DiamondCabinet), 2}});
  auto* cabinets = controller().GetSpecialItemMgr<DiamondCabinetItemManager>();
  ASSERT_NE(cabinets, nullptr);
  EXPECT_EQ(cabinets->CollectTarget(), 2);
  EXPECT_TRUE(cabinets->IsTarget(At(1, 4)));
  At(1, 4)->Dispose();
  EXPECT_EQ(cabinets->CollectCount(), 1);
  Run(7);  // 112 ms
  EXPECT_EQ(manager->GetTargetDataByType(GT::DiamondCabinet), 2);
  Run(1);  // 128 ms
  EXPECT_EQ(manager->GetTargetDataByType(GT::DiamondCabinet), 1);
  // A rocket's line: one damage id completes the target on the first cabinet and goes on opening.
  DamageParams rocket;
  rocket.SourceId = 777;
  At(4, 4)->Dispose(rocket);
  EXPECT_EQ(cabinets->CollectCount(), 2);
  EXPECT_FALSE(cabinets->IsTarget(At(7, 4)));
  At(7, 4)->Dispose(rocket);
  EXPECT_EQ(cabinets->CollectCount(), 3);
  DamageParams other;
  other.SourceId = 778;
  At(7, 4)->Dispose(other);
  At(1, 4)->Dispose();
  EXPECT_EQ(cabinets->CollectCount(), 3);
  // One second after the target is met every cabinet goes.
  const int32_t first = At(1, 4)->InstanceId();
  RunFor(2.5f);
  EXPECT_EQ(CellGridManager::GetGemstoneByInstanceId(first), nullptr);
}

// A reward count above the number of cabinets rewards every cabinet and nothing more; a rewarded cabinet
// hands its reward on to a common one when it is hit.
TEST_F(GeneratorKindsTest, RewardsGoToCabinetsAndMoveOnWhenHit) {
  int32_t launched = 0;
  DiamondCabinetItemComponent::planeLauncher = [&launched](int32_t planes, platform::Vector2Int, int32_t tile) {
    EXPECT_EQ(tile, DiamondCabinetItemComponent::kPlaneTile);
    launched += planes;
  };
  Start({{{1, 4}, kCabinet}, {{4, 4}, kRewardCabinet}}, {{static_cast<int32_t>(GT::DiamondCabinet), 9}}, 5);
  auto* cabinets = controller().GetSpecialItemMgr<DiamondCabinetItemManager>();
  ASSERT_NE(cabinets, nullptr);
  EXPECT_EQ(cabinets->SuperRewardComponents().size(), 2u);
  EXPECT_TRUE(cabinets->CommonComponents().empty());
  // No common cabinet is left: the hit cabinet keeps its reward and launches its planes each time.
  At(4, 4)->Dispose();
  RunFor(0.2f);
  At(4, 4)->Dispose();
  RunFor(0.2f);
  EXPECT_EQ(launched, 4);
  EXPECT_TRUE(Part<DiamondCabinetItemComponent>(4, 4)->SuperReward());
  DiamondCabinetItemComponent::planeLauncher = nullptr;
}

// With views the rewarded cabinets glint on two endless timers; a level left before the target is met stops
// them with its managers, so they never reach cabinets that are gone.
TEST_F(GeneratorKindsTest, TheDisplayTimersStopWithTheManager) {
  Start({{{1, 4}, kRewardCabinet}}, {{static_cast<int32_t>(GT::DiamondCabinet), 9}});
  auto* cabinets = controller().GetSpecialItemMgr<DiamondCabinetItemManager>();
  ASSERT_NE(cabinets, nullptr);
  EXPECT_FALSE(cabinets->TimersRunning());
  std::vector<std::string> shown;
  At(1, 4)->Event().AddEventListener(
      GemstoneEventType::DisplayEvent,
      platform::Listener<void(std::string)>("test", [&shown](std::string action) { shown.push_back(action); }));
  Global::ShowGemDisplay = true;
  cabinets->BoardInit();
  Global::ShowGemDisplay = false;
  EXPECT_TRUE(cabinets->TimersRunning());
  RunFor(2.1f);
  EXPECT_EQ(shown, (std::vector<std::string>{"Saoguang", "ThiefOpen"}));
  cabinets->Dispose();
  EXPECT_FALSE(cabinets->TimersRunning());
  RunFor(12.0f);
  EXPECT_EQ(shown.size(), 2u);
}

TEST_F(GeneratorKindsTest, AHitRewardedCabinetHandsTheRewardOn) {
  int32_t launched = 0;
  DiamondCabinetItemComponent::planeLauncher = [&launched](int32_t planes, platform::Vector2Int, int32_t) {
    launched += planes;
  };
  Start({{{1, 4}, kCabinet}, {{4, 4}, kRewardCabinet}}, {{static_cast<int32_t>(GT::DiamondCabinet), 9}});
  auto* cabinets = controller().GetSpecialItemMgr<DiamondCabinetItemManager>();
  EXPECT_EQ(cabinets->SuperRewardComponents().size(), 1u);
  At(4, 4)->Dispose();
  EXPECT_FALSE(Part<DiamondCabinetItemComponent>(4, 4)->SuperReward());
  EXPECT_TRUE(Part<DiamondCabinetItemComponent>(1, 4)->SuperReward());
  RunFor(0.2f);
  EXPECT_EQ(launched, 2);
  At(4, 4)->Dispose();
  RunFor(0.2f);
  EXPECT_EQ(launched, 2);
  DiamondCabinetItemComponent::planeLauncher = nullptr;
}

}  // namespace
}  // namespace Vantor::testing

namespace Vantor::testing {
namespace {

constexpr int32_t kBigTankBL = 1085, kBigTankBR = 1086, kBigTankTL = 1083, kBigTankTR = 1084;
constexpr int32_t kFish = 1091;

// Four hits in one frame take the big tank's four lives and add its four intervals: "PreDestroy" comes 1.2 s
// after the disposal, and then two medium tanks of one orientation leave it.
TEST_F(GeneratorKindsTest, ABigTankBurstsAboutOnePointTwoSecondsAfterItsLastLife) {
  Start({{{3, 3}, kBigTankBL}, {{4, 3}, kBigTankBR}, {{3, 4}, kBigTankTL}, {{4, 4}, kBigTankTR}},
        {{static_cast<int32_t>(GT::Fish), 4}});
  auto* tank = dynamic_cast<GemstoneEntity*>(At(3, 3));
  ASSERT_NE(tank, nullptr);
  ASSERT_EQ(tank->gemstoneType(), GT::FishTankBig);
  EXPECT_EQ(At(4, 4)->GetMainGemstone(), tank);
  int32_t preDestroyAt = -1;
  int32_t step = 0;
  tank->Event().AddEventListener(GemstoneEventType::PreDestroy,
                                 platform::Listener<void()>("test", [&] { preDestroyAt = step; }));
  for (int32_t i = 0; i < 4; ++i) At(4, 4)->Dispose();
  EXPECT_TRUE(tank->isDispose());
  EXPECT_EQ(preDestroyAt, -1);
  for (step = 1; step <= 90 && preDestroyAt < 0; ++step) manager->DoUpdate(kStep);
  // 1.2 s of 16 ms steps: the countdown falls below 0 in the 76th step (1.216 s).
  EXPECT_NEAR(preDestroyAt * kStep, 1.2f, 0.05f);
  RunFor(1.5f);
  EXPECT_EQ(CellGridManager::GetGemstoneByInstanceId(tank->InstanceId()), nullptr);
  EXPECT_EQ(static_cast<int32_t>(CellGridManager::GetGemstoneListByType(GT::FishTankMedium).size()), 4);
  // Its other cells go with it.
  for (const Cell& cell : {Cell{3, 3}, Cell{4, 3}, Cell{3, 4}, Cell{4, 4}}) {
    Gemstone* left = CellGridManager::GetCellGrid(cell.first, cell.second)->gem();
    EXPECT_TRUE(left == nullptr || left->gemstoneType() != GT::FishTankBig) << cell.first << "," << cell.second;
  }
}

// A fish strikes up to five cells together; with fewer qualifying cells every one of them is hit once.
TEST_F(GeneratorKindsTest, AFishStrikesEachOfFewerThanFiveCellsOnce) {
  AddLevel(8, LevelDoc({{0, 0, 0}, {0, kFish, 0}, {22, 22, 22}}, 20, {{static_cast<int32_t>(GT::Fish), 1}}, 0));
  StartLevel(8);
  ASSERT_TRUE(controller().BoardInitFinish());
  Gemstone* fish = At(1, 1);
  ASSERT_NE(fish, nullptr);
  ASSERT_EQ(fish->gemstoneType(), GT::Fish);
  std::vector<platform::Vector2Int> struck;
  fish->Event().AddEventListener(GemstoneEventType::FishDamage,
                                 platform::Listener<void(platform::Vector2Int, float)>(
                                     "test", [&struck](platform::Vector2Int cell, float) { struck.push_back(cell); }));
  fish->Dispose();
  fish->Dispose();
  EXPECT_TRUE(fish->isDispose());
  RunFor(0.75f);
  EXPECT_TRUE(struck.empty());
  RunFor(0.1f);
  EXPECT_EQ(struck.size(), 3u);
  EXPECT_EQ(At(1, 1), nullptr);  // it left the board before it struck
  for (int32_t c = 0; c < 3; ++c) EXPECT_EQ(At(c, 0)->life(), 2) << c;
  RunFor(0.26f);
  for (int32_t c = 0; c < 3; ++c) EXPECT_EQ(At(c, 0)->life(), 1) << c;
  RunFor(2.0f);
  EXPECT_EQ(manager->GetTargetDataByType(GT::Fish), 0);
}

// A medium tank with room for its fish releases them and leaves with its upper cell: nothing of the tank stays
// on the board, and the column above it fills again.
TEST_F(GeneratorKindsTest, AMediumTankLeavesWithItsSecondCell) {
  Start({{{4, 4}, 1088}, {{4, 5}, 1087}}, {{static_cast<int32_t>(GT::Fish), 2}});
  Gemstone* tank = At(4, 4);
  ASSERT_NE(tank, nullptr);
  ASSERT_EQ(tank->gemstoneType(), GT::FishTankMedium);
  Gemstone* upper = At(4, 5);
  ASSERT_NE(upper, nullptr);
  ASSERT_EQ(upper->tiledId(), 1087);
  const int32_t tankId = tank->InstanceId();
  const int32_t upperId = upper->InstanceId();
  tank->Dispose();
  tank->Dispose();
  RunFor(3.0f);
  EXPECT_EQ(CellGridManager::GetGemstoneByInstanceId(tankId), nullptr);
  EXPECT_EQ(CellGridManager::GetGemstoneByInstanceId(upperId), nullptr);
  for (const Cell& cell : {Cell{4, 4}, Cell{4, 5}}) {
    Gemstone* left = At(cell.first, cell.second);
    ASSERT_NE(left, nullptr) << cell.first << "," << cell.second;
    EXPECT_NE(left->gemstoneType(), GT::FishTankMedium) << cell.first << "," << cell.second;
    EXPECT_FALSE(left->isDispose()) << cell.first << "," << cell.second;
  }
}

// A standing tank laid by the level falls into the cell freed below it as one piece: its upper part comes down
// with it and the cell it left fills from above (before, the part stayed behind and blocked the column). A hit
// on the part goes to the tank; when the tank goes the part goes too and the column fills again.
TEST_F(GeneratorKindsTest, AMediumTankFallsWithItsUpperPart) {
  Start({{{4, 4}, 1088}, {{4, 5}, 1087}}, {{static_cast<int32_t>(GT::Fish), 2}});
  Gemstone* tank = At(4, 4);
  ASSERT_NE(tank, nullptr);
  const int32_t tankId = tank->InstanceId();
  const int32_t upperId = At(4, 5)->InstanceId();
  DamageParams hit = DamageParams::Default();
  hit.DamageType = Const::GemDamageType::Item;
  manager->RemoveSelectGemstone(platform::Vector2Int(4, 3), hit);
  RunFor(2.0f);
  ASSERT_EQ(At(4, 3), tank);
  ASSERT_NE(At(4, 4), nullptr);
  ASSERT_EQ(At(4, 4)->InstanceId(), upperId);
  ASSERT_NE(At(4, 5), nullptr);
  EXPECT_NE(At(4, 5)->gemstoneType(), GT::FishTankMedium);
  EXPECT_FALSE(At(4, 5)->isDispose());
  manager->RemoveSelectGemstone(platform::Vector2Int(4, 4), hit);
  EXPECT_EQ(tank->life(), 1);
  tank->Dispose();
  RunFor(3.0f);
  EXPECT_EQ(CellGridManager::GetGemstoneByInstanceId(tankId), nullptr);
  EXPECT_EQ(CellGridManager::GetGemstoneByInstanceId(upperId), nullptr);
  EXPECT_TRUE(CellGridManager::GetGemstoneListByType(GT::FishTankMedium).empty());
  for (int32_t r = 3; r <= 5; ++r) {
    Gemstone* left = At(4, r);
    ASSERT_NE(left, nullptr) << r;
    EXPECT_FALSE(left->isDispose()) << r;
  }
}

// A medium tank that finds no room for its fish keeps trying every second, and is finished after 5 s.
TEST_F(GeneratorKindsTest, AMediumTankWithoutRoomIsFinishedAfterFiveSeconds) {
  AddLevel(8, LevelDoc({{22, 1087, 22}, {22, 1088, 22}}, 20, {{static_cast<int32_t>(GT::Fish), 2}}, 0));
  StartLevel(8);
  ASSERT_TRUE(controller().BoardInitFinish());
  Gemstone* tank = At(1, 0);
  ASSERT_NE(tank, nullptr);
  ASSERT_EQ(tank->gemstoneType(), GT::FishTankMedium);
  const int32_t id = tank->InstanceId();
  tank->Dispose();
  tank->Dispose();
  EXPECT_TRUE(tank->isDispose());
  RunFor(4.9f);
  EXPECT_NE(CellGridManager::GetGemstoneByInstanceId(id), nullptr);
  EXPECT_FALSE(log_.Contains(platform::LogType::Error, "FishMedium dispose timeout"));
  RunFor(0.2f);
  EXPECT_TRUE(log_.Contains(platform::LogType::Error, "FishMedium dispose timeout"));
  RunFor(1.0f);
  EXPECT_EQ(CellGridManager::GetGemstoneByInstanceId(id), nullptr);
}

}  // namespace
}  // namespace Vantor::testing
