#include <gtest/gtest.h>

#include "LevelHelpFixture.h"
#include "board/BoardServices.h"

namespace Vantor::testing {
namespace {

using GS = Const::GameState;
constexpr float kStep = 0.02f;

class GemManagerToolsTest : public LevelHelpTest {
 protected:
  void Start() {
    AddLevel(3, LevelDoc(kQuiet, 12, {{1, 5}}, 0));
    StartLevel(3);
    for (int i = 0; i < 30; ++i) manager->DoUpdate(kStep);
    ASSERT_EQ(GS::IsGameing, manager->NowGameState());
  }
  /// The piece of every cell now, column by column.
  static std::vector<Gemstone*> Snapshot() {
    std::vector<Gemstone*> out;
    for (int32_t c = 0; c < 4; ++c)
      for (int32_t r = 0; r < 4; ++r) out.push_back(At(c, r));
    return out;
  }
};

TEST_F(GemManagerToolsTest, EachToolLandsAndEndsAtItsOwnTime) {
  struct Case {
    int32_t tool;
    float effect, end;
    /// The cells the tool clears when it lands (none: the jester moves every piece).
    std::vector<platform::Vector2Int> cleared;
  };
  const Case cases[] = {
      {1, 0.7f, 1.35f, {{1, 2}}},
      {2, 0.3f, 1.5f, {{0, 2}, {1, 2}, {2, 2}, {3, 2}}},
      {3, 0.68f, 1.283f, {{1, 0}, {1, 1}, {1, 2}, {1, 3}}},
      {4, 1.1f, 1.55f, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tool);
    Start();
    const std::vector<Gemstone*> before = Snapshot();
    std::vector<platform::Ref<Gemstone>> watched;
    for (const auto& cell : c.cleared) watched.emplace_back(At(cell.x, cell.y));
    manager->readySkill(c.tool, {0.0f, 0.0f}, c.tool == 2);
    ASSERT_EQ(c.tool, manager->SkillType());
    // The tap reaches the level through the board's services.
    EXPECT_TRUE(BoardServices::GemManager().useSkill(platform::Ref<Gemstone>(At(1, 2))));
    EXPECT_EQ(0, manager->SkillType());
    EXPECT_TRUE(manager->IsUsingSkill());
    EXPECT_EQ(1, manager->GetGemResult().useSkills[static_cast<size_t>(c.tool - 1)]);
    ASSERT_FALSE(gifts.skills.empty());
    EXPECT_EQ(std::make_pair(c.tool, c.tool == 2), gifts.skills.back());

    float landed = -1.0f, ended = -1.0f;
    bool frozenLine = true;
    for (int i = 1; i <= 100 && ended < 0.0f; ++i) {
      manager->DoUpdate(kStep);
      const float t = static_cast<float>(i) * kStep;
      bool hit = false;
      if (c.cleared.empty()) {
        hit = Snapshot() != before;
      } else {
        for (const auto& ref : watched)
          if (ref.get() == nullptr || ref->isDispose()) hit = true;
      }
      if (landed < 0.0f && hit) {
        landed = t;
        // The arrow's and the cannon's line stays frozen while it clears.
        if (c.tool == 2 || c.tool == 3)
          for (const auto& cell : c.cleared) frozenLine = frozenLine && CellGridManager::isFreezeCell(cell.x, cell.y);
      }
      if (!manager->IsUsingSkill()) ended = t;
    }
    EXPECT_NEAR(c.effect, landed, 0.021f);
    EXPECT_NEAR(c.end, ended, 0.021f);
    EXPECT_TRUE(frozenLine);
    if (c.tool == 2 || c.tool == 3)
      for (const auto& ref : watched) EXPECT_TRUE(ref.get() == nullptr || ref->isDispose());
    manager->exitGame(false);
    gifts.skills.clear();
  }
}

TEST_F(GemManagerToolsTest, TheHammerStaysArmedOnAPieceItCannotTake) {
  Start();
  Gemstone* held = At(2, 2);
  held->SetLock(5.0f);
  manager->readySkill(1, {0.0f, 0.0f}, false);
  EXPECT_TRUE(manager->useSkill(held));
  EXPECT_EQ(1, manager->SkillType());
  EXPECT_FALSE(manager->IsUsingSkill());
  EXPECT_TRUE(gifts.skills.empty());
  EXPECT_EQ(0, manager->GetGemResult().useSkills[0]);
  // A piece it can take gets it.
  EXPECT_TRUE(manager->useSkill(At(0, 0)));
  EXPECT_EQ(0, manager->SkillType());
  EXPECT_EQ(1, manager->GetGemResult().useSkills[0]);
}

TEST_F(GemManagerToolsTest, ATapTakesTheArmedToolElseSetsTheTappedItemOff) {
  Start();
  // No tool armed: useSkill answers false and the tap of a special item uses it, costing a move.
  EXPECT_FALSE(manager->useSkill(At(0, 0)));
  Gemstone* bomb = manager->CreateAndReplace(At(0, 0), 40, true);
  ASSERT_NE(nullptr, bomb);
  bomb->set_isItem(true);  // the plain piece standing in for the bomb here is no item of itself
  BoardServices::GemManager().SelectGemstone(platform::Ref<Gemstone>(bomb));
  EXPECT_EQ(11, manager->MoveNum());
  // A cancelled tool leaves the tap to the item road; an armed one takes the tap instead of the item.
  for (int i = 0; i < 150; ++i) manager->DoUpdate(kStep);
  Gemstone* rocket = manager->CreateAndReplace(At(3, 3), 30, true);
  ASSERT_NE(nullptr, rocket);
  rocket->set_isItem(true);
  manager->readySkill(4, {0.0f, 0.0f}, false);
  manager->CancelSkill();
  manager->readySkill(2, {0.0f, 0.0f}, false);
  const int32_t moves = manager->MoveNum();
  BoardServices::GemManager().SelectGemstone(platform::Ref<Gemstone>(rocket));
  EXPECT_EQ(moves, manager->MoveNum());
  EXPECT_FALSE(rocket->isUseing());
  EXPECT_EQ(1, manager->GetGemResult().useSkills[1]);
  EXPECT_EQ(0, manager->GetGemResult().useSkills[3]);
}

}  // namespace
}  // namespace Vantor::testing
