// The hit rules that look at a piece's components: a crusher part finds its base through its crusher
// component, and the colour-gated rule asks the piece's colour grid.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "BoardFixture.h"
#include "board/ColorGridComponent.h"
#include "board/CrusherItemComponent.h"
#include "board/GemstoneEntity.h"
#include "board/IHitStrategy.h"
#include "board/IHitTargetStrategy.h"

namespace Vantor::testing {
namespace {

class HitStrategiesTest : public BoardTest {
 protected:
  /// A component-built piece of the type and tile at a cell.
  GemstoneEntity* MakeEntity(int32_t c, int32_t r, GT type, int32_t tile, int32_t life = 1) {
    auto* entity = platform::SceneObject::Create("entity")->AddComponent<GemstoneEntity>();
    entity->set_InstanceId(nextInstanceId++);
    entity->set_gemstoneType(type);
    entity->set_tiledId(tile);
    entity->set_life(life);
    entity->hitTargetStrategy = std::make_unique<HitSelfStrategy>();
    Place(c, r, entity);
    return entity;
  }
};

TEST_F(HitStrategiesTest, ACrusherArmHandsItsHitsToTheBaseItsCrusherComponentNames) {
  CellGridManager::initCheckerboard(4, 1);
  GemstoneEntity* base = MakeEntity(0, 0, GT::CrystalCrusher, 1014);
  GemstoneEntity* arm = MakeEntity(2, 0, GT::CrystalCrusher, 1004);
  auto* crusher = arm->AddEntityComponent<CrusherItemComponent>();
  arm->hitTargetStrategy = std::make_unique<HitMainGemstoneStrategy>();
  // The data model's main piece is not what an arm goes by.
  arm->DataModel().mainGemstone = GemstoneRef(arm);
  // Until the crusher has found its arm, the arm takes its hits itself, and asks again on the next one.
  EXPECT_EQ(arm, arm->GetMainGemstone());
  crusher->set_MainGemstone(base);
  EXPECT_EQ(base, arm->GetMainGemstone());
  // The offset is kept: the arm answers the piece two cells to its left from now on.
  crusher->set_MainGemstone(nullptr);
  EXPECT_EQ(base, arm->GetMainGemstone());
}

TEST_F(HitStrategiesTest, ACrusherArmWithoutACrusherComponentIsItsOwnTarget) {
  CellGridManager::initCheckerboard(4, 1);
  GemstoneEntity* base = MakeEntity(0, 0, GT::Boxing, 1017);
  GemstoneEntity* arm = MakeEntity(1, 0, GT::Boxing, 1010);
  arm->hitTargetStrategy = std::make_unique<HitMainGemstoneStrategy>();
  arm->DataModel().mainGemstone = GemstoneRef(base);
  EXPECT_EQ(arm, arm->GetMainGemstone());
}

/// A colour grid with a scripted answer.
class ScriptedColorGrid : public ColorGridComponent {
 public:
  bool lifeLeft = true;
  GT colour = GT::Red;
  mutable std::vector<int32_t> askedLives;
  bool CheckLife(int32_t life) const override {
    askedLives.push_back(life);
    return lifeLeft;
  }
  bool CanNeighborHit(Gemstone* fromGemstone) const override {
    return fromGemstone != nullptr && fromGemstone->gemstoneType() == colour;
  }
};

struct ColorGridCase {
  const char* name;
  bool hasGrid;
  bool lifeLeft;
  bool neighbourMatch;  // the piece's own flag
  GT from;
  bool canHit;
};

class ColorGridStrategyTest : public HitStrategiesTest, public ::testing::WithParamInterface<ColorGridCase> {};

TEST_P(ColorGridStrategyTest, ANeighbouringMatchHitsByTheGridsColoursWhileItHasAColourForTheNextLife) {
  const ColorGridCase& row = GetParam();
  CellGridManager::initCheckerboard(2, 1);
  GemstoneEntity* cellar = MakeEntity(0, 0, GT::NewCellar, 1053, 4);
  cellar->set_CanNeighborMatch(row.neighbourMatch);
  ScriptedColorGrid* grid = row.hasGrid ? cellar->AddEntityComponent<ScriptedColorGrid>() : nullptr;
  if (grid != nullptr) grid->lifeLeft = row.lifeLeft;
  Gemstone* gem = MakePiece(row.from, row.from == GT::Red ? 3 : 1);
  ColorGridStrategy strategy;
  EXPECT_EQ(row.canHit, strategy.CanNeighborHit(cellar, gem));
  if (grid != nullptr) {
    EXPECT_EQ(std::vector<int32_t>{3}, grid->askedLives);  // the life after this hit
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, ColorGridStrategyTest,
                         ::testing::Values(ColorGridCase{"noGrid", false, true, true, GT::Red, false},
                                           ColorGridCase{"gridColour", true, true, false, GT::Red, true},
                                           ColorGridCase{"gridOtherColour", true, true, true, GT::Blue, false},
                                           ColorGridCase{"noColourLeftFlagSet", true, false, true, GT::Blue, true},
                                           ColorGridCase{"noColourLeftFlagClear", true, false, false, GT::Red, false}),
                         [](const ::testing::TestParamInfo<ColorGridCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(HitStrategiesTest, AColourGatedPieceThatIsNoComponentBuiltPieceIsNeverHitByAMatch) {
  ColorGridStrategy strategy;
  EXPECT_FALSE(strategy.CanNeighborHit(nullptr, MakePiece(GT::Red, 3)));
}

}  // namespace
}  // namespace Vantor::testing
