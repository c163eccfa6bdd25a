/*
 * Drives blocker pieces through hits and raised events and checks what their views then report:
 * sprites, effect names, shaking and flight times. Apart from the first test, which calls static
 * naming functions, a test shows a piece by tile number, takes its view with ViewOf and acts on
 * the model, so the view is reached through the model's events. Step advances the shared clock,
 * while the flight test also updates the piece itself. The level's random sequence and the board's
 * row count are static, so the tests that depend on them set them first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/CellGridManager.h"
#include "board/GemstoneEventType.h"
#include "foundation/RandomUtils.h"
#include "obstacles/PackageItemModel.h"
#include "obstacles/ShrewmouseItemModel.h"
#include "obstacles/SingleCellBlockers.h"
#include "presentation/BlockerDisplayModels.h"
#include "presentation/SnailDisplayModel.h"
#include "tests/presentation/ViewFixture.h"

namespace Vantor::testing {
namespace {

class BlockerViewsTest : public ViewTest {
 protected:
  // Builds a sprite's full key; "ColorBox" and "duck" give
  // "Assets/ArtRes/Gem/Texture/ColorBox.spriteatlas[duck]".
  static std::string Sheet(const std::string& sheet, const std::string& sprite) {
    return "Assets/ArtRes/Gem/Texture/" + sheet + ".spriteatlas[" + sprite + "]";
  }
};

TEST_F(BlockerViewsTest, NamesByLifeAndColour) {
  EXPECT_EQ(BellDisplayModel::BreakEffectFor(1), "BellItemBrokeEffect01");
  EXPECT_EQ(BellDisplayModel::BreakEffectFor(0), "BellItemBrokeEffect00");
  struct Box {
    int32_t tile, life, number;
  };
  // The number drops by ten for each life lost from the full count: tile 102 starts with three
  // lives, so two lives show 92 and one shows 82. Tiles 81 and 95 are given here with full lives
  // and keep their own number.
  for (const Box box : {Box{102, 3, 102}, Box{102, 2, 92}, Box{102, 1, 82}, Box{81, 1, 81}, Box{95, 2, 95}}) {
    SCOPED_TRACE(box.tile * 10 + box.life);
    EXPECT_EQ(ColorBoxDisplayModel::SpriteNumber(box.tile, box.life), box.number);
  }
  struct Scheme {
    int32_t tile, scheme;
  };
  // The scheme is not simply the tile's last digit: 103 gives 4, 84 gives 5, 95 gives 3 and 86
  // gives 0.
  for (const Scheme s : {Scheme{81, 1}, Scheme{92, 2}, Scheme{103, 4}, Scheme{84, 5}, Scheme{95, 3}, Scheme{86, 0}}) {
    SCOPED_TRACE(s.tile);
    EXPECT_EQ(ColorBoxDisplayModel::ColorScheme(s.tile), s.scheme);
  }
  EXPECT_EQ(ScallopDisplayModel::HitStateFor(2), "oysterhit1Ani");
  EXPECT_EQ(ScallopDisplayModel::HitStateFor(1), "oysterhit2Ani");
}

TEST_F(BlockerViewsTest, ABellHitOnceShowsOneAppleAndShakesOnce) {
  Gemstone* bell = Shown<BellItemModel>(207);
  auto* view = ViewOf<BellDisplayModel>(bell);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->ShownSprite(), Sheet("Caldron_atlas", "Items-basin-apple01"));
  bell->Dispose();
  EXPECT_EQ(view->ShownSprite(), Sheet("Caldron_atlas", "Items-basin-apple02"));
  EXPECT_EQ(view->LastEffect(), "BellItemBrokeEffect01");
  EXPECT_TRUE(view->Shaking());
  // Seventy frames are about 1.17 s, by which time the shake must have ended by itself.
  Step(1.0f / 60.0f, 70);
  EXPECT_FALSE(view->Shaking());
  bell->Dispose();
  EXPECT_EQ(view->LastEffect(), "BellItemBrokeEffect00");
  EXPECT_FALSE(bell->sceneObject().activeSelf());
}

TEST_F(BlockerViewsTest, AGreenColourBoxShowsItsNumbersAsItLosesLives) {
  Gemstone* box = Shown<ColorBoxItemModel>(102);
  auto* view = ViewOf<ColorBoxDisplayModel>(box);
  ASSERT_NE(view, nullptr);
  std::vector<std::string> shown{view->ShownSprite()};
  box->Dispose();
  shown.push_back(view->ShownSprite());
  box->Dispose();
  shown.push_back(view->ShownSprite());
  EXPECT_EQ(shown, (std::vector<std::string>{Sheet("ColorBox", "Items-ColorBox_102"), Sheet("ColorBox", "Items-ColorBox_92"),
                                             Sheet("ColorBox", "Items-ColorBox_82")}));
}

TEST_F(BlockerViewsTest, AJadeiteWalksThroughItsDuckStates) {
  Gemstone* duck = Shown<JadeiteItemModel>(157);
  auto* view = ViewOf<JadeiteDisplayModel>(duck);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->GemBrokeEffectKey(), "CrystalVaseItemBrokeEffect0");
  std::vector<std::string> shown{view->ShownSprite()};
  // The first sprite is read before any hit, so three hits give four states. Half a second passes
  // after a hit before the sprite is read.
  for (int32_t i = 0; i < 3; ++i) {
    duck->Dispose();
    Step(1.0f / 60.0f, 30);
    shown.push_back(view->ShownSprite());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{Sheet("Soap", "duck_state_1"), Sheet("Soap", "duck_state_2"),
                                             Sheet("Soap", "duck_state_3"), Sheet("Soap", "duck_state_4")}));
}

TEST_F(BlockerViewsTest, APackageShowsItsBowTieAndKeepsItsLastLookOnceDestroyed) {
  auto* package = Shown<PackageItemModel>(147);
  auto* view = ViewOf<PackageDisplayModel>(package);
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(view->ShowsOn());
  package->Event().Invoke(GemstoneEventType::PackageStateChange, true);
  // The event alone changes the look here; the model's own switch state is set afterwards.
  EXPECT_TRUE(view->ShowsOn());
  package->UpdateSwitchState(true);
  package->Dispose();
  // The view must ignore a state change that arrives after the piece is destroyed, or the bow tie
  // would vanish from the last look.
  ASSERT_TRUE(package->isDispose());
  package->Event().Invoke(GemstoneEventType::PackageStateChange, false);
  EXPECT_TRUE(view->ShowsOn());
}

// The snail's idle start takes exactly one draw of the level's sequence.
TEST_F(BlockerViewsTest, TheSnailViewDrawsOnceFromTheLevelSequence) {
  // Takes the one float draw expected of the view by hand, then records the next number. After
  // reseeding, showing the snail must leave the sequence at that same place; an extra or missing
  // draw would shift later level results.
  RandomUtils::InitLevelRandom(17);
  RandomUtils::LevelRange(0.0f, 1.0f);
  const int32_t expected = RandomUtils::LevelRange(0, 1000000);
  RandomUtils::InitLevelRandom(17);
  Gemstone* mouse = Shown<ShrewmouseItemModel>(152);
  ASSERT_NE(ViewOf<SnailDisplayModel>(mouse), nullptr);
  EXPECT_EQ(RandomUtils::LevelRange(0, 1000000), expected);
}

// On a board of 9 rows, destroyed at row 1: the flight lasts (9 - 1) x 0.04 + 0.2 = 0.52 s once the hop ends,
// and 0.033 s more for each place in its match group.
TEST_F(BlockerViewsTest, TheSnailFliesLongerFromLowerRowsAndLaterInItsGroup) {
  // Restores the row count in a destructor, so it also happens when an ASSERT leaves the test
  // early.
  struct KeepRows {
    int32_t rows = CellGridManager::rowNum;
    ~KeepRows() { CellGridManager::rowNum = rows; }
  } keep;
  CellGridManager::rowNum = 9;
  struct Row {
    Const::PatternType pattern;
    int32_t groupIndex;
    float flyTime;
  };
  // Both rows have group index 2, but it counts only with a match pattern: 0.52 + 2 x 0.033 =
  // 0.586 s against a plain 0.52 s.
  for (const Row row : {Row{Const::PatternType::None, 2, 0.52f}, Row{Const::PatternType::Simple, 2, 0.586f}}) {
    Gemstone* mouse = Shown<ShrewmouseItemModel>(152);
    mouse->SetPosition(4, 1, true);
    mouse->set_patternType(row.pattern);
    mouse->set_matchGroupIndex(row.groupIndex);
    auto* view = ViewOf<SnailDisplayModel>(mouse);
    ASSERT_NE(view, nullptr);
    mouse->Event().Invoke(GemstoneEventType::DisposeFly);
    // The event starts the hop; the flight time stays zero until the hop is over, which the 40
    // frames below cover.
    EXPECT_EQ(view->FlyTime(), 0.0f);
    Step(1.0f / 60.0f, 40);
    EXPECT_NEAR(view->FlyTime(), row.flyTime, 1e-4f);
    // The board steps its pieces, and the piece its view, every level frame.
    for (int32_t frame = 0; frame < 15; ++frame) mouse->UpdateFrame(1.0f / 60.0f);
    // 15 frames of 1/60 s are 0.25 s, so the earlier Step calls added nothing to the flight: it
    // advances with the piece's own update.
    EXPECT_NEAR(view->FlyElapsed(), 0.25f, 1e-4f);
    // These frames would bring the total to 1.25 s, beyond both flight times, so the elapsed time
    // must stop at the flight time.
    for (int32_t frame = 0; frame < 60; ++frame) mouse->UpdateFrame(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(view->FlyElapsed(), view->FlyTime());
  }
}

}  // namespace
}  // namespace Vantor::testing
