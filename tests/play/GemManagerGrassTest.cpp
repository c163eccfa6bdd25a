#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "PlayFixture.h"
#include "assets/EventMsg.h"
#include "board/CellGridInfo.h"
#include "board/CellGridManager.h"
#include "board/GemDamageConfig.h"
#include "board/Gemstone.h"
#include "board/GemstoneConfig.h"
#include "board/GemstoneModelFactory.h"
#include "board/IHitStrategy.h"
#include "board/IHitTargetStrategy.h"
#include "platform/framework/Messenger.h"
#include "play/IGrassCover.h"

namespace Vantor::testing {
namespace {

using GT = Const::GemstoneType;
using V = platform::Vector2Int;
using Board = std::vector<std::vector<int32_t>>;

/// An ordinary grass cover kind for the tests: a plain piece that one hit per life removes, recording what the
/// level asks of it. (Purple grass is a component-built piece of the board model.)
class TestGrass : public Gemstone, public IGrassCover {
 public:
  float wudiCD() const override { return immunity; }
  void set_wudiCD(float seconds) override { immunity = seconds; }
  void PlaySpreadAni(float delay, float angle) override { spreads.emplace_back(delay, angle); }
  void NotifyNeighborLifeChange() override { ++notices; }

  float immunity = 0.0f;
  std::vector<std::pair<float, float>> spreads;
  int notices = 0;
};

Gemstone* BuildTestGrass(platform::SceneObject& object, int32_t tiledId, int32_t, int32_t) {
  auto* grass = object.AddComponent<TestGrass>();
  grass->DataModel().SetGemstoneConfig(GemstoneConfigManager::GetConfigByTiledId(tiledId));
  grass->set_gemstoneType(CellGridManager::TiledIdToGemstoneType(tiledId));
  grass->hitTargetStrategy = std::make_unique<HitSelfStrategy>();
  grass->DataModel().set_HitStrategy(std::make_unique<DecLifeStrategy>());
  return grass;
}

// Gems of five colours without a line or a square, `columns` × `rows` (top row first).
Board Gems(int32_t columns, int32_t rows) {
  Board board;
  for (int32_t r = rows - 1; r >= 0; --r) {
    std::vector<int32_t> row;
    for (int32_t c = 0; c < columns; ++c) row.push_back((c + 2 * r) % 5 + 1);
    board.push_back(row);
  }
  return board;
}

class GemManagerGrassTest : public PlayTest {
 protected:
  GemManagerGrassTest() {
    GemstoneModelFactory::RegisterItemModel("GrassItemModel", &BuildTestGrass);
  }
  ~GemManagerGrassTest() override { GemstoneModelFactory::UnregisterItemModel("GrassItemModel"); }
  void Start(int32_t columns, int32_t rows, std::vector<std::pair<int32_t, int32_t>> targets) {
    AddLevel(8, LevelDoc(Gems(columns, rows), 20, targets, 0));
    StartLevel(8);
    ASSERT_TRUE(controller().BoardInitFinish());
  }
  static Gemstone* GrassAt(int32_t c, int32_t r) {
    CellGridInfo* cell = CellGridManager::GetCellGrid(c, r);
    return cell != nullptr ? cell->grass.get() : nullptr;
  }
  static TestGrass* OrdinaryGrassAt(int32_t c, int32_t r) { return dynamic_cast<TestGrass*>(GrassAt(c, r)); }
  /// Ordinary grass (tile 31 or 32) with its lives.
  TestGrass* Grass(int32_t c, int32_t r, int32_t tile, int32_t life) {
    auto* grass = dynamic_cast<TestGrass*>(controller().addCellItem(c, r, tile));
    if (grass != nullptr) grass->set_life(life);
    return grass;
  }
  static int32_t GrassCount() {
    int32_t count = 0;
    for (int32_t c = 0; c < CellGridManager::columnNum; ++c)
      for (int32_t r = 0; r < CellGridManager::rowNum; ++r)
        if (GrassAt(c, r) != nullptr) ++count;
    return count;
  }
  int32_t Target(GT type) const { return manager->GetTargetDataByType(type); }
};

TEST_F(GemManagerGrassTest, TallGrassRenewsGrassUncountedAndReplacesPurpleGrassCounted) {
  Start(6, 6, {{13, 10}});
  TestGrass* old = Grass(1, 1, 32, 1);
  platform::Ref<Gemstone> purple(controller().addCellItem(2, 1, 19));
  ASSERT_EQ(GT::PurpleGrass, purple->gemstoneType());

  manager->killTallGrassAddGlass(1, 1);  // the tall grass stands on (1, 1) to (2, 2)

  // The ordinary grass stays, with two lives and a short immunity, and no spread.
  EXPECT_EQ(old, GrassAt(1, 1));
  EXPECT_EQ(2, old->life());
  EXPECT_FLOAT_EQ(0.1f, old->wudiCD());
  EXPECT_TRUE(old->spreads.empty());
  // The purple grass is struck off and ordinary grass takes its place.
  EXPECT_TRUE(!purple || purple->isDispose());
  ASSERT_NE(nullptr, GrassAt(2, 1));
  EXPECT_EQ(GT::Grass, GrassAt(2, 1)->gemstoneType());
  // The 4 × 4 cells from (0, 0) to (3, 3) all have grass; 15 of them are new, the purple one among them.
  for (int32_t c = 0; c <= 3; ++c)
    for (int32_t r = 0; r <= 3; ++r) EXPECT_NE(nullptr, GrassAt(c, r)) << c << "," << r;
  EXPECT_EQ(16, GrassCount());
  EXPECT_EQ(25, Target(GT::Grass));

  // The spread comes from the tall grass: from below above its row, from the left right of its column, else
  // from the right; 0.1 s per board unit away from its left-bottom cell, at once on its own cells.
  struct Spread {
    V cell;
    float delay, angle;
  };
  for (const Spread& s : {Spread{{0, 0}, 0.1f * 1.22f * std::sqrt(2.0f), 90.0f},
                          Spread{{3, 0}, 0.1f * 1.22f * std::sqrt(5.0f), 180.0f},
                          Spread{{3, 3}, 0.1f * 1.22f * std::sqrt(8.0f), 270.0f},
                          Spread{{0, 1}, 0.1f * 1.22f, 90.0f}, Spread{{2, 1}, 0.0f, 180.0f},
                          Spread{{1, 2}, 0.0f, 270.0f}}) {
    TestGrass* grass = OrdinaryGrassAt(s.cell.x, s.cell.y);
    ASSERT_NE(nullptr, grass);
    ASSERT_EQ(1u, grass->spreads.size()) << s.cell.x << "," << s.cell.y;
    EXPECT_NEAR(s.delay, grass->spreads[0].first, 1e-5f) << s.cell.x << "," << s.cell.y;
    EXPECT_FLOAT_EQ(s.angle, grass->spreads[0].second) << s.cell.x << "," << s.cell.y;
    EXPECT_FLOAT_EQ(0.1f, grass->wudiCD());
    EXPECT_EQ(1, grass->notices);
  }
}

TEST_F(GemManagerGrassTest, ABlueberryWithFewerThanFourFarCellsCoversThemAll) {
  // Four columns, three rows, the blueberry on (1, 0) to (2, 1): only (0, 2) and (3, 2) are far cells.
  Start(4, 3, {{13, 10}});
  manager->spreadBlueBerry(1, 0);
  EXPECT_EQ(12, GrassCount());
  EXPECT_EQ(22, Target(GT::Grass));
}

TEST_F(GemManagerGrassTest, ABlueberryCoversItsNearCellsAndFourFarOnes) {
  Start(9, 9, {{13, 10}});
  TestGrass* old = Grass(3, 2, 32, 1);  // a near cell that has grass: renewed, not counted
  manager->spreadBlueBerry(3, 3);
  // The near cells: (2, 2) to (5, 5) without its corners.
  for (int32_t c = 2; c <= 5; ++c)
    for (int32_t r = 2; r <= 5; ++r) {
      const bool corner = (c == 2 || c == 5) && (r == 2 || r == 5);
      if (!corner) EXPECT_NE(nullptr, GrassAt(c, r)) << c << "," << r;
    }
  EXPECT_EQ(2, old->life());
  // Twelve near cells and four of the 24 far ones, all inside (1, 1) to (6, 6).
  EXPECT_EQ(16, GrassCount());
  int32_t inside = 0;
  for (int32_t c = 1; c <= 6; ++c)
    for (int32_t r = 1; r <= 6; ++r)
      if (GrassAt(c, r) != nullptr) ++inside;
  EXPECT_EQ(16, inside);
  EXPECT_EQ(25, Target(GT::Grass));
}

TEST_F(GemManagerGrassTest, AFlowerAtAnEdgeCoversOnlyItsCellsOnTheBoardThatHaveNoGrass) {
  Start(4, 4, {{30, 5}});
  TestGrass* grass = Grass(1, 0, 32, 2);
  manager->HandleFlowerDestory(0, 0);
  EXPECT_EQ(8, Target(GT::PurpleGrass));  // (0, 0), (0, 1) and (1, 1)
  manager->killFlowerAddPurpleGrass(0, 0);
  for (V cell : {V{0, 0}, V{0, 1}, V{1, 1}}) {
    Gemstone* purple = GrassAt(cell.x, cell.y);
    ASSERT_NE(nullptr, purple) << cell.x << "," << cell.y;
    EXPECT_EQ(GT::PurpleGrass, purple->gemstoneType());
  }
  EXPECT_EQ(grass, GrassAt(1, 0));
  EXPECT_EQ(4, GrassCount());
}

TEST_F(GemManagerGrassTest, TheGrassUnderARemovedGemLosesOneLifeAndLeavesAtNone) {
  Start(4, 4, {{13, 10}});
  std::vector<platform::Ref<Gemstone>> gone;
  platform::ScopedSubscription removed = platform::Messenger::Default().Subscribe<platform::Ref<Gemstone>>(
      std::string(EventMsg::GemstoneRemoveFromBoard), [&gone](platform::Ref<Gemstone> piece) { gone.push_back(piece); });
  TestGrass* twoLives = Grass(0, 0, 32, 2);
  TestGrass* oneLife = Grass(1, 0, 31, 1);

  ASSERT_TRUE(manager->RemoveSelectGemstone(CellGridManager::GetGemstone(0, 0, true, false),
                                            Const::GemDamageType::Normal, false, nullptr));
  EXPECT_EQ(1, twoLives->life());
  EXPECT_EQ(twoLives, GrassAt(0, 0));
  EXPECT_TRUE(gone.empty());

  ASSERT_TRUE(manager->RemoveSelectGemstone(CellGridManager::GetGemstone(1, 0, true, false),
                                            Const::GemDamageType::Normal, false, nullptr));
  EXPECT_EQ(nullptr, GrassAt(1, 0));
  ASSERT_EQ(1u, gone.size());
  EXPECT_EQ(oneLife, gone[0].get());
}

TEST_F(GemManagerGrassTest, GrassImmuneToMatchesReactsToSpecialItemsOnly) {
  Start(4, 4, {{13, 10}});
  TestGrass* grass = Grass(2, 0, 32, 2);
  grass->set_DamageConfig(&GemDamageConfig::ItemOnly());
  Gemstone* gem = CellGridManager::GetGemstone(2, 0, true, false);
  manager->RemoverCellItem(gem);
  EXPECT_EQ(2, grass->life());
  gem->set_isNormal(false);
  gem->set_isItem(true);
  manager->RemoverCellItem(gem);
  EXPECT_EQ(1, grass->life());
  // Neither a piece that is no gem or item, nor the grass itself, hits it.
  gem->set_isItem(false);
  manager->RemoverCellItem(gem);
  manager->RemoverCellItem(grass);
  EXPECT_EQ(1, grass->life());
}

}  // namespace
}  // namespace Vantor::testing
