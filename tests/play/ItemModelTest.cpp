#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayFixture.h"
#include "assets/ConstDataConfig.h"
#include "assets/DataManager.h"
#include "assets/EventMsg.h"
#include "board/BoardServices.h"
#include "board/CellGridInfo.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "board/GemstoneModelFactory.h"
#include "platform/core/Listener.h"
#include "platform/framework/Messenger.h"
#include "play/ItemModel.h"

namespace Vantor::testing {
namespace {

using GT = Const::GemstoneType;
using Trigger = Const::Trigger;
using Board = std::vector<std::vector<int32_t>>;

// Boards without fill points (top row first): nothing drops in, so what a swipe leaves stays visible.
struct Shape {
  const char* name;
  Board rows;
  platform::Vector2Int from, to;
  int32_t item;
};

// The 1 at `from` completes the shape at `to`; no other line stands before or after the swipe.
const Shape kShapes[] = {
    {"row of four", {{2, 3, 4, 5, 1}, {5, 1, 2, 3, 4}, {3, 4, 1, 1, 2}, {1, 1, 3, 1, 5}}, {2, 1}, {2, 0}, 20},
    {"column of four", {{4, 5, 1, 2}, {2, 1, 4, 5}, {5, 2, 1, 3}, {3, 1, 5, 1}, {1, 1, 3, 4}}, {2, 2}, {1, 2}, 30},
    {"T", {{2, 1, 4, 5, 1}, {1, 2, 1, 3, 4}, {3, 1, 5, 1, 2}, {1, 1, 3, 4, 5}}, {1, 3}, {1, 2}, 40},
    {"L", {{2, 3, 4, 5, 1}, {5, 1, 2, 3, 4}, {3, 1, 5, 1, 2}, {1, 2, 1, 1, 5}}, {0, 0}, {1, 0}, 40},
    {"row of five", {{5, 1, 2, 3, 4}, {3, 4, 1, 1, 2}, {1, 1, 3, 1, 1}}, {2, 1}, {2, 0}, 50},
    {"square", {{2, 5, 1, 1}, {2, 4, 2, 5}, {1, 3, 1, 5}, {1, 1, 4, 3}}, {2, 1}, {1, 1}, 10},
};

// Two squares of 1s side by side on the bottom rows: the 1 at (2, 0) completes the left one at (1, 0), then
// the 1 at (3, 0) the right one at (4, 0). The first removal moves nothing of the second square.
const Board kTwoSquares = {
    {2, 5, 4, 5, 5, 2},
    {4, 4, 2, 3, 2, 4},
    {1, 1, 5, 2, 1, 1},
    {1, 4, 1, 1, 5, 1},
};
const platform::Vector2Int kFirstFrom{2, 0}, kFirstPlane{1, 0}, kSecondFrom{3, 0}, kSecondPlane{4, 0};

class ItemModelTest : public PlayTest {
 protected:
  ItemModelTest() { manager->SetFixedSeed(kSeed); }
  ~ItemModelTest() override { GemController::SuperPlaneEnable = false; }

  void Start(const Board& rows, int32_t level = 3, std::vector<std::pair<int32_t, int32_t>> targets = {{3, 9}}) {
    AddLevel(level, LevelDoc(rows, 20, targets, 0));
    StartLevel(level);
    ASSERT_TRUE(controller().BoardInitFinish());
  }
  static Gemstone* At(int32_t c, int32_t r) { return CellGridManager::GetGemstone(c, r, true, false); }
  static int32_t TileAt(platform::Vector2Int cell) {
    Gemstone* g = At(cell.x, cell.y);
    return g == nullptr ? -1 : g->tiledId();
  }
  void Swipe(platform::Vector2Int from, platform::Vector2Int to) {
    manager->DoSwap(At(from.x, from.y), to.x, to.y);
    ASSERT_NE(0, StepsUntil([this] { return manager->IsFinishMove() && manager->MatchGroupList().empty(); }));
  }

  // A seed whose draws make neither of the first two planes golden by chance.
  static constexpr int32_t kSeed = 1;
  // A seed whose second draw makes the second plane golden.
  static constexpr int32_t kGoldenSecondSeed = 7;
};

TEST_F(ItemModelTest, EachShapeLeavesItsItemAtTheSwappedCell) {
  int32_t level = 20;
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(shape.name);
    Start(shape.rows, level++);  // a level number is loaded once
    // The item may fall on from the swapped cell once it is made; the cell tells what entered it.
    std::vector<int32_t> entered;
    CellGridInfo* cell = CellGridManager::GetCellGrid(shape.to.x, shape.to.y);
    ASSERT_NE(nullptr, cell);
    cell->OnGemstoneEnter.Add(platform::Listener<void(GemstoneRef)>(
        "test", [&entered](GemstoneRef piece) { entered.push_back(piece ? piece->tiledId() : -1); }));
    Swipe(shape.from, shape.to);
    // First the swiped gem, then the item in its place.
    ASSERT_LE(2u, entered.size());
    EXPECT_EQ(1, entered[0]);
    EXPECT_EQ(shape.item, entered[1]);
    EXPECT_EQ(1, manager->GetGemResult().GetComposeItemCount(CellGridManager::TiledIdToGemstoneType(shape.item)));
    manager->exitGame(false);
  }
}

TEST_F(ItemModelTest, AGemWaitsForItsKillByWhatRemovedIt) {
  struct Case {
    const char* name;
    Trigger trigger;
    Const::PatternType pattern;
    int steps;  // level steps of 0.02 s until the gem has left its cell
  };
  const Case cases[] = {
      {"a rocket: 0.15 s", Trigger::Rocket, Const::PatternType::None, 8},
      {"a hammer: 0.15 s", Trigger::Hammer, Const::PatternType::Simple, 8},
      {"a plain match: 0.1 s", Trigger::Unknown, Const::PatternType::Simple, 5},
      {"a light sphere: 0.2 s", Trigger::LightSphere, Const::PatternType::None, 10},
      {"a light sphere in a plain match: 0.1 s", Trigger::LightSphere, Const::PatternType::Simple, 5},
      {"no match: 0.2 s", Trigger::Unknown, Const::PatternType::None, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start(kOneMatch);
    Gemstone* gem = At(0, 3);  // a 5, not a target
    ASSERT_NE(nullptr, gem);
    gem->set_patternType(c.pattern);
    DamageParams hit = DamageParams::Default();
    hit.TriggerType = c.trigger;
    ASSERT_TRUE(manager->RemoveSelectGemstone(gem, hit));
    EXPECT_EQ(c.steps, StepsUntil([] { return At(0, 3) == nullptr; }, 30));
    manager->exitGame(false);
  }
}

TEST_F(ItemModelTest, AGemReplacedByALightSphereGoesAtOnceUncounted) {
  Start(kOneMatch, 3, {{1, 9}});
  int32_t published = 0;
  platform::ScopedSubscription counted = platform::Messenger::Default().Subscribe<platform::Ref<Gemstone>>(
      std::string(EventMsg::DealSpecialItem), [&published](platform::Ref<Gemstone>) { ++published; });
  Gemstone* gem = At(0, 0);  // a 1, a target
  DamageParams hit = DamageParams::Default();
  hit.TriggerType = Trigger::LightSphereReplaceSelf;
  manager->RemoveSelectGemstone(gem, hit);
  EXPECT_EQ(nullptr, At(0, 0));
  StepsUntil([] { return false; }, 20);
  EXPECT_EQ(0, published);
  EXPECT_EQ(9, manager->GetTargetDataByType(GT::Blue));

  // The plain break of a gem the light sphere replaces by a normal gem is counted for its target.
  Gemstone* other = At(1, 0);
  hit.TriggerType = Trigger::LightSphereReplaceNormal;
  manager->RemoveSelectGemstone(other, hit);
  StepsUntil([] { return false; }, 120);
  EXPECT_EQ(0, published);
  EXPECT_EQ(8, manager->GetTargetDataByType(GT::Blue));
}

TEST_F(ItemModelTest, AllFourGemsOfATargetRowOfFourCountWithTheBoardShownOrNot) {
  for (bool shown : {true, false}) {
    SCOPED_TRACE(shown ? "shown" : "not shown");
    Global::ShowGemDisplay = shown;
    Start(kShapes[0].rows, 3, {{1, 9}});
    Swipe(kShapes[0].from, kShapes[0].to);
    EXPECT_EQ(20, TileAt(kShapes[0].to));
    EXPECT_EQ(5, manager->GetTargetDataByType(GT::Blue));
    manager->exitGame(false);
  }
}

TEST_F(ItemModelTest, TheFirstGoldenSnitchMakesTheLevelsSecondPlaneGolden) {
  DataManager::Instance().ConstDataConfig()->SetDataConfigText(
      R"({"data_config": [{"id": "first_golden_snitch", "k1": 4, "k2": 2}]})");
  Start(kTwoSquares, 4);
  Swipe(kFirstFrom, kFirstPlane);
  EXPECT_EQ(10, TileAt(kFirstPlane));
  Swipe(kSecondFrom, kSecondPlane);
  EXPECT_EQ(1033, TileAt(kSecondPlane));
  EXPECT_EQ(2, manager->GetGemResult().GetComposeItemCount(GT::Plane));
  manager->exitGame(false);

  // Another level: the draws alone decide, and neither is golden.
  Start(kTwoSquares, 5);
  Swipe(kFirstFrom, kFirstPlane);
  Swipe(kSecondFrom, kSecondPlane);
  EXPECT_EQ(10, TileAt(kFirstPlane));
  EXPECT_EQ(10, TileAt(kSecondPlane));
  manager->exitGame(false);

  // With the super plane on, the golden plane is the better one.
  GemController::SuperPlaneEnable = true;
  Start(kTwoSquares, 4);
  Swipe(kFirstFrom, kFirstPlane);
  Swipe(kSecondFrom, kSecondPlane);
  EXPECT_EQ(1034, TileAt(kSecondPlane));
}

TEST_F(ItemModelTest, OneSeedGivesTheSamePlanes) {
  // Two runs of each seed: the planes follow the level's draws, one for every plane.
  int32_t level = 30;
  for (const auto& [seed, planes] : {std::pair{kSeed, std::vector<int32_t>{10, 10}},
                                     std::pair{kGoldenSecondSeed, std::vector<int32_t>{10, 1033}}}) {
    for (int run = 0; run < 2; ++run) {
      SCOPED_TRACE("seed " + std::to_string(seed) + ", run " + std::to_string(run));
      manager->SetFixedSeed(seed);
      Start(kTwoSquares, level++);
      Swipe(kFirstFrom, kFirstPlane);
      Swipe(kSecondFrom, kSecondPlane);
      EXPECT_EQ(planes, (std::vector<int32_t>{TileAt(kFirstPlane), TileAt(kSecondPlane)}));
      manager->exitGame(false);
    }
  }
}

// The plain kinds are made sure of once, and again after any kind is taken away or added, whichever it is.
TEST(ItemModelRegistrationTest, KindsTakenAwayAreRegisteredAgain) {
  RegisterItemModels();
  ASSERT_TRUE(GemstoneModelFactory::IsItemModelRegistered("ItemModel"));
  ASSERT_TRUE(GemstoneModelFactory::IsItemModelRegistered("EmptyItemModel"));
  for (const char* kind : {"ItemModel", "EmptyItemModel"}) {
    SCOPED_TRACE(kind);
    GemstoneModelFactory::UnregisterItemModel(kind);
    EXPECT_FALSE(GemstoneModelFactory::IsItemModelRegistered(kind));
    RegisterItemModels();
    EXPECT_TRUE(GemstoneModelFactory::IsItemModelRegistered("ItemModel"));
    EXPECT_TRUE(GemstoneModelFactory::IsItemModelRegistered("EmptyItemModel"));
  }
  // Another kind coming and going does not stop the check either.
  GemstoneModelFactory::RegisterItemModel<ItemModel>("SomeOtherItemModel");
  GemstoneModelFactory::UnregisterItemModel("ItemModel");
  GemstoneModelFactory::UnregisterItemModel("SomeOtherItemModel");
  RegisterItemModels();
  EXPECT_TRUE(GemstoneModelFactory::IsItemModelRegistered("ItemModel"));
}

}  // namespace
}  // namespace Vantor::testing
