// Built-in level 16, the spheres level: light spheres (tile 50) and super light spheres (9999) beside each
// partner kind (top row first: a sphere with a rocket, a bomb, a plane; two spheres, two super spheres, a
// sphere among gems; a super sphere with a rocket, a bomb, a plane; a super sphere among gems). Each one
// swapped with its partner fires, and the board comes back to rest with the level still on.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "SpecialsFixture.h"
#include "platform/core/Files.h"
#include "play/GemController.h"
#include "specials/LightSphereItemModel.h"
#include "specials/SuperLightSphereItemModel.h"

namespace Vantor::testing {
namespace {

using GT = Const::GemstoneType;

class SpheresLevelTest : public SpecialsTest {
 protected:
  void Start() {
    const auto text = platform::ReadWholeFile(SourceRoot() / "content" / "levels" / "16.json");
    ASSERT_TRUE(text.has_value());
    AddLevel(16, nlohmann::json::parse(*text));
    manager->SetFixedSeed(5);
    StartLevel(16);
    ASSERT_TRUE(controller().BoardInitFinish());
    controller().GetSpecialItemMgr().RemoveLightTarget(LightSphereItemModel::Candidates());
  }
  bool Quiet() {
    return manager->IsFinishMove() && manager->MatchGroupList().empty() && !controller().HasUnfinishBoardTimeEffect() &&
           !controller().hasUsingGemstone() && !manager->hasDelayDisposeStones() &&
           controller().GetAllComboItemContainers().empty();
  }
};

TEST_F(SpheresLevelTest, EverySphereSwappedWithItsPartnerFiresAndTheBoardSettles) {
  struct Swap {
    Cell sphere;
    GT type;
    Cell partner;
  };
  const Swap swaps[] = {
      {{0, 7}, GT::LightSphere, {1, 7}},      {{3, 7}, GT::LightSphere, {4, 7}},
      {{6, 7}, GT::LightSphere, {7, 7}},      {{0, 5}, GT::LightSphere, {1, 5}},
      {{3, 5}, GT::SuperLightSphere, {4, 5}}, {{7, 5}, GT::LightSphere, {8, 5}},
      {{0, 2}, GT::SuperLightSphere, {1, 2}}, {{3, 2}, GT::SuperLightSphere, {4, 2}},
      {{6, 2}, GT::SuperLightSphere, {7, 2}}, {{4, 0}, GT::SuperLightSphere, {5, 0}},
  };
  for (const Swap& swap : swaps) {
    Start();
    SCOPED_TRACE(std::to_string(swap.sphere.first) + "," + std::to_string(swap.sphere.second));
    GemstoneRef sphere(At(swap.sphere.first, swap.sphere.second));
    ASSERT_TRUE(sphere);
    EXPECT_EQ(swap.type, sphere->gemstoneType());
    manager->DoSwap(sphere.get(), swap.partner.first, swap.partner.second);
    int32_t steps = 0;
    for (; steps < 900; ++steps) {
      Step(kFrame);
      if (steps > 30 && Quiet()) break;
    }
    EXPECT_LT(steps, 900);
    EXPECT_TRUE(sphere.get() == nullptr || sphere->isDestroying());
    EXPECT_EQ(Const::GameState::IsGameing, manager->NowGameState());
    EXPECT_TRUE(controller().GetSpecialItemMgr().GetLightTarget().empty());
  }
}

}  // namespace
}  // namespace Vantor::testing

namespace Vantor::testing {
namespace {

class ViewsLevelsTest : public SpecialsTest {};

TEST_F(ViewsLevelsTest, Levels301And302PlaceEachSpecialKindAmongTheirTargetGems) {
  struct Placed {
    Cell cell;
    GT type;
  };
  struct Case {
    int32_t level;
    std::vector<Placed> placed;
  };
  const Case cases[] = {
      {301,
       {{{1, 1}, GT::Rocket},
        {{7, 1}, GT::Rocket},
        {{4, 2}, GT::Bomb},
        {{1, 6}, GT::Plane},
        {{7, 6}, GT::LightSphere},
        {{4, 7}, GT::Plane}}},
      {302,
       {{{0, 0}, GT::Bomb},
        {{8, 0}, GT::Bomb},
        {{2, 3}, GT::Rocket},
        {{6, 3}, GT::Rocket},
        {{4, 4}, GT::SuperLightSphere},
        {{2, 6}, GT::Plane},
        {{6, 6}, GT::Plane},
        {{4, 8}, GT::LightSphere}}},
  };
  for (const Case& c : cases) {
    const auto text =
        platform::ReadWholeFile(SourceRoot() / "content" / "levels" / (std::to_string(c.level) + ".json"));
    ASSERT_TRUE(text.has_value());
    AddLevel(c.level, nlohmann::json::parse(*text));
    manager->SetFixedSeed(5);
    StartLevel(c.level);
    ASSERT_TRUE(controller().BoardInitFinish());
    for (const Placed& p : c.placed) {
      Gemstone* piece = At(p.cell.first, p.cell.second);
      ASSERT_NE(nullptr, piece) << c.level;
      EXPECT_EQ(p.type, piece->gemstoneType()) << c.level << " " << p.cell.first << "," << p.cell.second;
      EXPECT_TRUE(piece->isItem());
    }
  }
}

}  // namespace
}  // namespace Vantor::testing
