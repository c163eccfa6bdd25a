#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "assets/EventMsg.h"
#include "board/CellGridManager.h"
#include "obstacles/CollectorItemModels.h"
#include "obstacles/ObstaclesFixture.h"
#include "obstacles/SpawnItemMgr.h"
#include "obstacles/SpawnerItemModels.h"
#include "obstacles/SpurtGemstoneComponent.h"

namespace Vantor::testing {
namespace {

using GT = Const::GemstoneType;

constexpr int32_t kBellBag = 148;
constexpr int32_t kWizardHat = 87;
constexpr int32_t kSeedBox = 154;
constexpr int32_t kCandyJar = 135;
constexpr int32_t kClawCrane = 155;
constexpr int32_t kMailBox = 34;
constexpr int32_t kBell = 207;

// The spawner tests: 9 x 9 boards of the four colours blue, green, red and yellow, cell (c, r) holding colour
// (c + 2r) mod 4 + 1, so no line stands and no pink gem or bell is on the board unless a test puts one there.
// The level steps 16 ms frames: the level's and the pieces' clocks count whole milliseconds.
class SpawnersTest : public ObstaclesTest {
 protected:
  static constexpr float kStep = 0.016f;

  void Start(const std::map<Cell, int32_t>& tiles, const std::vector<std::pair<int32_t, int32_t>>& targets) {
    std::vector<std::vector<int32_t>> rows;
    for (int32_t r = 8; r >= 0; --r) {
      std::vector<int32_t> row;
      for (int32_t c = 0; c < 9; ++c) {
        auto it = tiles.find({c, r});
        row.push_back(it != tiles.end() ? it->second : (c + 2 * r) % 4 + 1);
      }
      rows.push_back(row);
    }
    AddLevel(7, LevelDoc(rows, 20, targets, 0));
    StartLevel(7);
    ASSERT_TRUE(controller().BoardInitFinish());
  }

  /// Level steps of 16 ms.
  void Run(int32_t steps) {
    for (int32_t i = 0; i < steps; ++i) manager->DoUpdate(kStep);
  }
  /// Level steps until `seconds` of level time have passed.
  void RunFor(float seconds) { Run(static_cast<int32_t>(seconds / kStep + 0.5f)); }

  static int32_t Count(GT type) { return CellGridManager::GetCountByType(type, false); }
  template <typename Kind>
  static Kind* Kind_(int32_t c, int32_t r) {
    return dynamic_cast<Kind*>(At(c, r));
  }
  /// Removed pieces leave the board (the gems above fall into their cells).
  static bool OnBoard(int32_t instanceId) { return CellGridManager::GetGemstoneByInstanceId(instanceId) != nullptr; }
  static void Hit(Gemstone* piece, int32_t times) {
    for (int32_t i = 0; i < times; ++i) piece->Dispose();
  }

  void SixHits(int32_t target, int32_t afterThree, int32_t afterSix) {
    Start({{{4, 4}, kBellBag}}, {{static_cast<int32_t>(GT::Bell), target}});
    auto* bag = Kind_<BellBagItemModel>(4, 4);
    ASSERT_NE(bag, nullptr);
    SpawnItemMgr* quota = SpawnItemMgr::Of(GT::Bell);
    Hit(bag, 2);
    EXPECT_EQ(bag->HitCount(), 2);
    EXPECT_EQ(bag->LeftHitCount(), 1);
    EXPECT_EQ(quota->GetCountInProgress(), 0);
    Hit(bag, 1);
    EXPECT_EQ(bag->HitCount(), 0);
    EXPECT_EQ(quota->GetCountInProgress(), afterThree);
    Hit(bag, 3);
    EXPECT_EQ(quota->GetCountInProgress() + Count(GT::Bell), afterSix);
    RunFor(3.0f);
    EXPECT_EQ(Count(GT::Bell), afterSix);
    EXPECT_EQ(bag->life(), 1);  // it never dies by hits
  }
};

// ---- the quota ----

// A bell target of 5 with 2 bells on the board and 1 in flight leaves room for 2: a throw of 3 throws 2, and
// once they have landed the quota is used up.
TEST_F(SpawnersTest, TheQuotaCountsWhatIsOnTheBoardAndInFlight) {
  Start({{{4, 4}, kBellBag}, {{0, 8}, kBell}, {{8, 8}, kBell}}, {{static_cast<int32_t>(GT::Bell), 5}});
  auto* bag = Kind_<BellBagItemModel>(4, 4);
  ASSERT_NE(bag, nullptr);
  SpawnItemMgr* quota = SpawnItemMgr::Of(GT::Bell);
  ASSERT_NE(quota, nullptr);
  EXPECT_EQ(quota->GetCountInBoard(), 2);
  EXPECT_EQ(quota->GetLeftCount(), 3);
  EXPECT_EQ(quota->TrySpawnItem(At(0, 0), 1), 1);
  EXPECT_EQ(quota->GetLeftCount(), 2);
  EXPECT_EQ(quota->GetCanSpwanCount(3), 2);
  EXPECT_EQ(quota->GetCanSpwanCount(0), 0);

  bag->SpurtGemCom()->DoGeneralItem(3);
  EXPECT_EQ(quota->GetCountInProgress(), 3);
  EXPECT_EQ(quota->GetLeftCount(), 0);
  RunFor(2.0f);
  EXPECT_EQ(Count(GT::Bell), 4);
  // The one "in flight" of the test never lands; the bag's own two are done.
  EXPECT_EQ(quota->GetCountInProgress(), 1);
  EXPECT_EQ(quota->GetLeftCount(), 0);
  quota->FinishSpawnItem(At(0, 0));
  quota->FinishSpawnItem(nullptr);
  EXPECT_EQ(quota->GetCountInProgress(), 0);
  EXPECT_EQ(quota->GetLeftCount(), 1);
  // An explicit quota replaces the level's target.
  quota->SetTargetCount(6);
  EXPECT_EQ(quota->GetLeftCount(), 2);
  quota->ReduceLeftCount(5);
  EXPECT_EQ(quota->GetLeftCount(), 0);
}

// A bell bag's every third hit throws, up to three bells, and only while the quota has room: six hits with a
// target of 3 throw once, with a target of 5 throw 3 and then 2, with 8 twice 3.
TEST_F(SpawnersTest, SixHitsThrowTwiceOnlyWhileTheQuotaHasRoom3) { SixHits(3, 3, 3); }
TEST_F(SpawnersTest, SixHitsThrowTwiceOnlyWhileTheQuotaHasRoom5) { SixHits(5, 3, 5); }
TEST_F(SpawnersTest, SixHitsThrowTwiceOnlyWhileTheQuotaHasRoom8) { SixHits(8, 3, 6); }

// ---- the throw ----

// No cell passes the filter: nothing is thrown, and the throw looks again every second until cells free up.
TEST_F(SpawnersTest, NoFreeCellThrowsNothingAndRetriesEachSecond) {
  Start({{{4, 4}, kBellBag}}, {{static_cast<int32_t>(GT::Bell), 3}});
  auto* bag = Kind_<BellBagItemModel>(4, 4);
  SpawnItemMgr* quota = SpawnItemMgr::Of(GT::Bell);
  int32_t looks = 0;
  bool open = false;
  bag->SpurtGemCom()->SetGetCanFlyToTarget([&](CellGridInfo* cell) {
    ++looks;
    return open && cell->ColumnIndex() == 0;
  });
  bag->SpurtGemCom()->DoGeneralItem(3);
  EXPECT_EQ(looks, 81);
  EXPECT_EQ(quota->GetCountInProgress(), 0);
  // 62 steps are 992 ms: not yet; the 63rd makes 1008.
  Run(62);
  EXPECT_EQ(looks, 81);
  Run(1);
  EXPECT_EQ(looks, 162);
  Run(63);
  EXPECT_EQ(looks, 243);
  open = true;
  Run(63);
  EXPECT_EQ(looks, 324);
  EXPECT_EQ(quota->GetCountInProgress(), 3);
  RunFor(2.0f);
  int32_t inColumn = 0;
  for (int32_t r = 0; r < 9; ++r) inColumn += At(0, r) != nullptr && At(0, r)->gemstoneType() == GT::Bell ? 1 : 0;
  EXPECT_EQ(inColumn, 3);
}

// With a preferred cell among the candidates, the first piece of each throw goes there.
TEST_F(SpawnersTest, ThePreferredCellTakesTheFirstPieceOfEachThrow) {
  Start({{{4, 4}, kBellBag}}, {{static_cast<int32_t>(GT::Bell), 6}});
  auto* bag = Kind_<BellBagItemModel>(4, 4);
  bag->SpurtGemCom()->set_TargetPos({2, 0});
  bag->SpurtGemCom()->DoGeneralItem(1);
  RunFor(2.0f);
  ASSERT_NE(At(2, 0), nullptr);
  EXPECT_EQ(At(2, 0)->gemstoneType(), GT::Bell);
  bag->SpurtGemCom()->set_TargetPos({6, 7});
  bag->SpurtGemCom()->DoGeneralItem(3);
  RunFor(2.0f);
  ASSERT_NE(At(6, 7), nullptr);
  EXPECT_EQ(At(6, 7)->gemstoneType(), GT::Bell);
  EXPECT_EQ(Count(GT::Bell), 4);
}

// Without views a bell thrown from (4, 4) to (4, 0) lands after the start delay and its flight time: 0.66 s,
// then 4 × 1.22 × 0.1 / 1.25 + 0.3 = 0.6904 s. On 16 ms steps the start waits 42 steps (672 ms) and the
// flight 44 more (704 ms): the bell is in its cell after 86 steps, not after 85.
TEST_F(SpawnersTest, WithoutViewsAPieceLandsAfterItsFlightTime) {
  Start({{{4, 4}, kBellBag}}, {{static_cast<int32_t>(GT::Bell), 1}});
  EXPECT_NEAR(BellBagItemModel::FlyTime(4 * 1.22f), 0.6904f, 1e-5f);
  EXPECT_NEAR(SpurtGemstoneComponent::DefaultFlyTime(1.22f), 0.4f, 1e-5f);
  EXPECT_NEAR(SpurtGemstoneComponent::DefaultFlyTime(20.0f), 0.8f, 1e-6f);
  EXPECT_NEAR(SeedBoxItemModel::FlyTime(12.2f), 0.65f, 1e-6f);
  EXPECT_NEAR(SeedBoxItemModel::FlyTime(2.44f), 0.4f, 1e-5f);
  auto* bag = Kind_<BellBagItemModel>(4, 4);
  bag->SpurtGemCom()->set_TargetPos({4, 0});
  Gemstone* before = At(4, 0);
  bag->SpurtGemCom()->DoGeneralItem(1);
  // The target cell is frozen from the throw on.
  EXPECT_TRUE(CellGridManager::isFreezeCell(4, 0));
  Run(85);
  EXPECT_EQ(At(4, 0), before);
  Run(1);
  ASSERT_NE(At(4, 0), nullptr);
  EXPECT_EQ(At(4, 0)->gemstoneType(), GT::Bell);
  EXPECT_FALSE(CellGridManager::isFreezeCell(4, 0));
}

// The landing that uses the quota up ends every thrower of the kind; 3 s later the recount throws what the
// board lost meanwhile, with the error line.
TEST_F(SpawnersTest, TheLastPinkFlipsEveryHatAndTheRecountRefills) {
  Start({{{1, 4}, kWizardHat}, {{7, 4}, kWizardHat}}, {{static_cast<int32_t>(GT::Pink), 2}});
  auto* hat = Kind_<WizardHatItemModel>(1, 4);
  auto* other = Kind_<WizardHatItemModel>(7, 4);
  ASSERT_TRUE(hat != nullptr && other != nullptr);
  int32_t finishes = 0;
  other->Event().AddEventListener(GemstoneEventType::SpawnFinish,
                                  platform::Listener<void()>("test", [&finishes] { ++finishes; }));
  EXPECT_TRUE(hat->GetIsTarget());
  Hit(hat, 3);
  SpawnItemMgr* quota = SpawnItemMgr::Of(GT::Pink);
  EXPECT_EQ(quota->GetCountInProgress(), 2);
  RunFor(1.5f);
  EXPECT_EQ(Count(GT::Pink), 2);
  EXPECT_TRUE(hat->isEnd);
  EXPECT_TRUE(other->isEnd);
  EXPECT_FALSE(other->GetIsTarget());
  EXPECT_EQ(finishes, 1);
  // Ended hats take no more hits.
  Hit(other, 3);
  EXPECT_EQ(other->HitCount(), 0);
  // One pink is lost before the recount.
  for (int32_t c = 0; c < 9; ++c)
    for (int32_t r = 0; r < 9; ++r)
      if (At(c, r) != nullptr && At(c, r)->gemstoneType() == GT::Pink && Count(GT::Pink) == 2) Clear(c, r);
  EXPECT_EQ(Count(GT::Pink), 1);
  // The first pink landed between 1.0 and 1.5 s (0.672 s start, a flight of 0.3 to 0.8 s): its recount comes
  // between 4.0 and 4.5 s.
  RunFor(2.4f);
  EXPECT_FALSE(log_.Contains(platform::LogType::Error, "缺粉钻，强行补充"));
  RunFor(0.8f);
  EXPECT_TRUE(log_.Contains(platform::LogType::Error, "缺粉钻，强行补充"));
  EXPECT_EQ(quota->GetCountInProgress(), 1);
  RunFor(2.0f);
  EXPECT_EQ(Count(GT::Pink), 2);
}

// A seed box ends all seed boxes; a seed box made later clears the shared flag again.
TEST_F(SpawnersTest, EverySeedBoxInitClearsTheSharedEnd) {
  Start({{{1, 4}, kSeedBox}, {{7, 4}, kSeedBox}}, {{static_cast<int32_t>(GT::Grass), 4}});
  auto* box = Kind_<SeedBoxItemModel>(1, 4);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->life(), 2);
  EXPECT_TRUE(box->GetIsTarget());
  platform::Messenger::Default().Publish(std::string(EventMsg::SeedBoxOutFinish), std::string("SeedBoxOutFinish154"));
  EXPECT_TRUE(SeedBoxItemModel::isEnd);
  EXPECT_FALSE(Kind_<SeedBoxItemModel>(7, 4)->GetIsTarget());
  Hit(box, 1);
  EXPECT_EQ(box->HitCount(), 0);
  Kind_<SeedBoxItemModel>(7, 4)->init(kSeedBox);
  EXPECT_FALSE(SeedBoxItemModel::isEnd);
  EXPECT_TRUE(box->GetIsTarget());
}

// The seed box's filter: no tall grass, no jelly, no live grass, a piece that can go down (or none), and no
// cell a ball is already flying to.
TEST_F(SpawnersTest, TheSeedBoxAimsAtCellsWithoutGrass) {
  Start({{{1, 4}, kSeedBox}, {{3, 3}, kMailBox}}, {{static_cast<int32_t>(GT::Grass), 4}});
  EXPECT_TRUE(SeedBoxItemModel::CanThrowTo(CellGridManager::GetCellGrid(0, 0)));
  EXPECT_FALSE(SeedBoxItemModel::CanThrowTo(CellGridManager::GetCellGrid(3, 3)));  // the mailbox cannot go down
  EXPECT_FALSE(SeedBoxItemModel::CanThrowTo(CellGridManager::GetCellGrid(1, 4)));  // nor the box itself
  SeedBoxGrassMgr::GetInstance().AddGridToList({0, 0});
  SeedBoxGrassMgr::GetInstance().AddGridToList({0, 0});
  EXPECT_EQ(SeedBoxGrassMgr::GetInstance().Count(), 1u);
  EXPECT_FALSE(SeedBoxItemModel::CanThrowTo(CellGridManager::GetCellGrid(0, 0)));
  SeedBoxGrassMgr::GetInstance().CleanData();
  EXPECT_TRUE(log_.Contains(platform::LogType::Error, "====解锁时出现问题======1"));
  EXPECT_TRUE(SeedBoxItemModel::CanThrowTo(CellGridManager::GetCellGrid(0, 0)));
  Clear(0, 0);
  EXPECT_TRUE(SeedBoxItemModel::CanThrowTo(CellGridManager::GetCellGrid(0, 0)));
}

// A seed box's third hit throws grass balls into the cells' grass slots, never where grass grows already.
TEST_F(SpawnersTest, ASeedBoxThrowsGrassIntoTheGrassSlots) {
  Start({{{4, 4}, kSeedBox}}, {{static_cast<int32_t>(GT::Grass), 2}});
  auto* box = Kind_<SeedBoxItemModel>(4, 4);
  ASSERT_NE(box, nullptr);
  Hit(box, 3);
  EXPECT_EQ(SeedBoxGrassMgr::GetInstance().Count(), 2u);
  RunFor(1.5f);
  EXPECT_EQ(SeedBoxGrassMgr::GetInstance().Count(), 0u);
  int32_t grown = 0;
  for (int32_t c = 0; c < 9; ++c)
    for (int32_t r = 0; r < 9; ++r)
      if (const CellGridInfo* cell = CellGridManager::GetCellGrid(c, r); cell != nullptr && cell->grass.get() != nullptr)
        ++grown;
  EXPECT_EQ(grown, 2);
  EXPECT_TRUE(SeedBoxItemModel::isEnd);
  EXPECT_FALSE(box->GetIsTarget());
}

// ---- the collectors ----

// A candy jar counts each hit 0.3 s later; the last cookie removes every jar.
TEST_F(SpawnersTest, CandyJarsCountAndGoTogether) {
  Start({{{1, 4}, kCandyJar}, {{7, 4}, kCandyJar}}, {{static_cast<int32_t>(GT::Cookie), 2}});
  auto* jar = Kind_<CandyJarItemModel>(1, 4);
  ASSERT_NE(jar, nullptr);
  const int32_t first = jar->InstanceId(), second = At(7, 4)->InstanceId();
  Heard heard;
  Record(Kind_<CandyJarItemModel>(7, 4), heard);
  Hit(jar, 1);
  EXPECT_TRUE(jar->isLock());
  Run(18);  // 288 ms
  EXPECT_EQ(manager->GetTargetDataByType(GT::Cookie), 2);
  Run(1);  // 304 ms
  EXPECT_EQ(manager->GetTargetDataByType(GT::Cookie), 1);
  Hit(jar, 1);
  Run(19);
  EXPECT_EQ(manager->GetTargetDataByType(GT::Cookie), 0);
  EXPECT_FALSE(OnBoard(first));
  EXPECT_FALSE(OnBoard(second));
  EXPECT_EQ(heard.events, (std::vector<std::string>{"LifeChange 0"}));
}

// A claw crane hit while its target stands counts 0.3 s later; a hit when the target is met removes every crane.
TEST_F(SpawnersTest, AClawCraneHitAtTargetZeroRemovesEveryCrane) {
  Start({{{1, 4}, kClawCrane}, {{7, 4}, kClawCrane}}, {{static_cast<int32_t>(GT::ClawCrane), 5}});
  auto* crane = Kind_<ClawCraneItemModel>(1, 4);
  ASSERT_NE(crane, nullptr);
  const int32_t first = crane->InstanceId(), second = At(7, 4)->InstanceId();
  EXPECT_EQ(crane->life(), 2);
  EXPECT_FALSE(crane->AutoRunCanWithNeighborMatchExplode(At(0, 0)));
  Hit(crane, 1);
  RunFor(0.32f);
  EXPECT_EQ(manager->GetTargetDataByType(GT::ClawCrane), 4);
  // A special item's hit takes the same road.
  crane->Dispose(DamageParams{});
  RunFor(0.32f);
  EXPECT_EQ(manager->GetTargetDataByType(GT::ClawCrane), 3);
  // Closed, it ignores hits.
  crane->close();
  Hit(crane, 1);
  RunFor(0.32f);
  EXPECT_EQ(manager->GetTargetDataByType(GT::ClawCrane), 3);
  EXPECT_NE(At(7, 4), nullptr);
  // With the target met, one hit takes every crane.
  manager->AddTargetCount(GT::ClawCrane, -3);
  Hit(crane, 1);
  EXPECT_TRUE(crane->isDispose());
  EXPECT_TRUE(At(7, 4)->isDispose());
  EXPECT_TRUE(OnBoard(first));
  RunFor(1.0f);
  EXPECT_FALSE(OnBoard(first));
  EXPECT_FALSE(OnBoard(second));
}

// The last mail closes every mailbox 0.3 s after it is counted; closed boxes ignore hits and neighbours.
TEST_F(SpawnersTest, TheLastMailClosesEveryMailbox) {
  Start({{{1, 4}, kMailBox}, {{7, 4}, kMailBox}}, {{static_cast<int32_t>(GT::Mail), 1}});
  auto* box = Kind_<MaillBoxItemModel>(1, 4);
  auto* other = Kind_<MaillBoxItemModel>(7, 4);
  ASSERT_TRUE(box != nullptr && other != nullptr);
  Heard heard;
  Record(other, heard);
  EXPECT_TRUE(other->AutoRunCanWithNeighborMatchExplode(At(0, 0)));
  Hit(box, 1);
  EXPECT_TRUE(box->isLock());
  // Counted at 1.5 s: 94 steps (1504 ms); closed 0.3 s later: 19 steps more (304 ms).
  Run(93);
  EXPECT_EQ(manager->GetTargetDataByType(GT::Mail), 1);
  Run(1);
  EXPECT_EQ(manager->GetTargetDataByType(GT::Mail), 0);
  Run(18);
  EXPECT_FALSE(other->Closed());
  Run(1);
  EXPECT_TRUE(box->Closed());
  EXPECT_TRUE(other->Closed());
  EXPECT_EQ(heard.events, (std::vector<std::string>{"LifeChange 0"}));
  EXPECT_FALSE(other->AutoRunCanWithNeighborMatchExplode(At(0, 0)));
  Hit(other, 1);
  EXPECT_FALSE(other->isLock());
  EXPECT_NE(At(7, 4), nullptr);
}

}  // namespace
}  // namespace Vantor::testing
