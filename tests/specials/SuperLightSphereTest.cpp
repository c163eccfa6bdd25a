// The super light sphere on a 9 x 9 board without refills whose pieces the tests set: stand-in gems of the
// colours a test needs, boxes elsewhere. Colours, strike counts and hits are worked out by hand.

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "play/GemController.h"
#include "play/SpecialItemMgr.h"
#include "specials/LightSphereItemModel.h"
#include "specials/SuperLightSphereItemModel.h"
#include "tests/specials/ScannerFixture.h"

namespace Vantor::testing {
namespace {

class SuperLightSphereTest : public ScannerTest {
 protected:
  void Start(int32_t partnerTile, const std::map<Cell, GT>& colours) {
    std::map<Cell, int32_t> tiles{{{4, 4}, 9999}};
    if (partnerTile != 0) tiles[{5, 4}] = partnerTile;
    AddLevel(7, LevelDoc(NineByNine(tiles), 20, {{11, 1}}, 0));
    StartLevel(7);
    ASSERT_TRUE(controller().BoardInitFinish());
    controller().GetSpecialItemMgr().RemoveLightTarget(LightSphereItemModel::Candidates());
    for (int32_t c = 0; c < 9; ++c)
      for (int32_t r = 0; r < 9; ++r) {
        if (tiles.contains({c, r})) continue;
        const auto it = colours.find({c, r});
        Gemstone* piece = Main(c, r, it != colours.end() ? it->second : GT::Box, 1);
        piece->set_isNormal(it != colours.end());
      }
    sphere = dynamic_cast<SuperLightSphereItemModel*>(At(4, 4));
    ASSERT_NE(nullptr, sphere);
  }
  /// The first cells, column by column from (0, 0), skipping rows 4 (the sphere's row), n of each colour.
  static std::map<Cell, GT> Counts(const std::vector<std::pair<GT, int32_t>>& counts) {
    std::map<Cell, GT> cells;
    int32_t i = 0;
    for (auto [colour, n] : counts)
      for (int32_t k = 0; k < n; ++i) {
        const Cell cell{i / 9, i % 9};
        if (cell.second == 4) continue;
        cells[cell] = colour;
        ++k;
      }
    return cells;
  }
  void Pair(Gemstone* partner) {
    sphere->set_swapGemstone(partner);
    partner->set_swapGemstone(sphere);
  }
  void Frame(int32_t count = 1) { Step(kFrame, count); }
  SuperLightSphereItemModel* sphere = nullptr;
};

TEST_F(SuperLightSphereTest, AGreenPartnerStrikesGreenThenRedAndAtMostThreeATick) {
  Start(0, Counts({{GT::Red, 10}, {GT::Yellow, 10}, {GT::Green, 4}}));
  Clear(5, 4);
  Gemstone* green = Main(5, 4, GT::Green, 1);
  green->set_isNormal(true);
  Pair(green);
  // Green is the partner's colour; then red 10 and yellow 10 tie, and five candidates keep their order.
  manager->AutoUseItem(sphere);
  EXPECT_EQ((std::vector<GT>{GT::Green, GT::Red}), sphere->findTargetType());
  std::vector<GT> struck;
  int32_t most = 0, before = 0;
  GemstoneRef held(sphere);
  for (int32_t i = 0; i < 600 && held.get() != nullptr && !held->isDestroying(); ++i) {
    Frame();
    if (held.get() == nullptr || held->isDestroying()) break;
    most = std::max(most, sphere->targetCount() - before);
    before = sphere->targetCount();
  }
  EXPECT_LE(most, 3);
  EXPECT_EQ(3, most);
  // Every green and red gem was struck and damaged at the end, no yellow one.
  int32_t yellows = 0, others = 0;
  for (int32_t c = 0; c < 9; ++c)
    for (int32_t r = 0; r < 9; ++r)
      if (Gemstone* piece = At(c, r); piece != nullptr && !piece->isDispose()) {
        yellows += piece->gemstoneType() == GT::Yellow;
        others += piece->gemstoneType() == GT::Red || piece->gemstoneType() == GT::Green;
      }
  EXPECT_EQ(10, yellows);
  EXPECT_EQ(0, others);
}

TEST_F(SuperLightSphereTest, NoSecondColourStrikeWhileTheFirstColoursRaysFly) {
  Start(0, {{{0, 0}, GT::Green}, {{8, 8}, GT::Red}, {{8, 7}, GT::Red}});
  Clear(5, 4);
  Gemstone* pink = Main(5, 4, GT::Pink, 1);
  pink->set_isNormal(true);
  Pair(pink);
  manager->AutoUseItem(sphere);
  // The partner's pink first, then the most frequent other colour: red (2) before green (1).
  ASSERT_EQ((std::vector<GT>{GT::Pink, GT::Red}), sphere->findTargetType());
  int32_t frames = 0;
  while (sphere->targetCount() == 0 && frames < 60) {
    Frame();
    ++frames;
  }
  // The one pink gem (the partner, one cell away: ray max(1 x 0.033, 0.133) = 0.133 s) used pink up; red waits
  // until 2 x 0.133 + 0.066 = 0.332 s of rays have passed, then both reds go in one tick.
  EXPECT_EQ(1, sphere->targetCount());
  Frame(12);
  EXPECT_EQ(1, sphere->targetCount());
  Frame(30);
  EXPECT_EQ(3, sphere->targetCount());
}

TEST_F(SuperLightSphereTest, WithABombAPieceBetweenTwoBombsIsHitOncePerWave) {
  Start(40, {{{2, 2}, GT::Blue}, {{4, 2}, GT::Blue}});
  Clear(3, 2);
  GemstoneRef between(Main(3, 2, GT::Box, 5));
  GemstoneRef outside(Main(8, 8, GT::Box, 5));
  Pair(At(5, 4));
  GemstoneRef held(sphere);
  manager->AutoUseItem(sphere);
  for (int32_t i = 0; i < 400 && held.get() != nullptr && !held->isDestroying(); ++i) Frame();
  Frame(10);
  ASSERT_NE(nullptr, between.get());
  // Two waves: 5 -> 3.
  EXPECT_EQ(3, between->life());
  EXPECT_EQ(5, outside->life());
}

}  // namespace
}  // namespace Vantor::testing
