#include <gtest/gtest.h>

#include "LevelHelpFixture.h"
#include "assets/GameVibration.h"

namespace Vantor::testing {
namespace {

using GS = Const::GameState;
constexpr float kStep = 0.02f;

class GemManagerBoostersTest : public LevelHelpTest {
 protected:
  /// The special items on the board: rockets, bombs and light spheres.
  static int32_t Items() { return CountTile(20) + CountTile(30) + CountTile(40) + CountTile(50); }
};

TEST_F(GemManagerBoostersTest, ThreeBoostersArePlacedHalfASecondApartAndPlayResumesAfterTheLast) {
  AddLevel(3, LevelDoc(kQuiet, 12, {{1, 5}}, 0));
  StartPrepared(3, [&] { manager->setBoosters({2, 3, 4}); });
  EXPECT_EQ((std::vector<int32_t>{1, 1, 1}), std::vector<int32_t>(manager->GetGemResult().useBoostItems.begin(),
                                                                  manager->GetGemResult().useBoostItems.begin() + 3));
  ASSERT_EQ(GS::AddBoosterItem, manager->NowGameState());
  EXPECT_FALSE(manager->IsTouchEnable());
  EXPECT_TRUE(manager->Boosters().empty());
  GameVibration::ClearRecords();

  // Step by step: when the item count and the vibration count first reach each value, and when play resumes.
  std::vector<float> placed, vibrated;
  float resumed = -1.0f;
  for (int i = 1; i <= 100; ++i) {
    manager->DoUpdate(kStep);
    const float t = static_cast<float>(i) * kStep;
    while (static_cast<int32_t>(placed.size()) < Items()) placed.push_back(t);
    while (vibrated.size() < GameVibration::records().size()) vibrated.push_back(t);
    if (resumed < 0.0f && manager->NowGameState() == GS::IsGameing) resumed = t;
  }
  // Placed at 0, 0.5 and 1.0 s (the first in the first step), each vibration 0.15 s later, play after 1.46 s.
  ASSERT_EQ(3u, placed.size());
  EXPECT_NEAR(0.02f, placed[0], 0.001f);
  EXPECT_NEAR(0.50f, placed[1], 0.021f);
  EXPECT_NEAR(1.00f, placed[2], 0.021f);
  ASSERT_EQ(3u, vibrated.size());
  EXPECT_NEAR(0.16f, vibrated[0], 0.021f);
  EXPECT_NEAR(0.66f, vibrated[1], 0.021f);
  EXPECT_NEAR(1.16f, vibrated[2], 0.021f);
  EXPECT_NEAR(1.46f, resumed, 0.021f);
  EXPECT_TRUE(manager->IsTouchEnable());
  // The scanner sees no target lives anywhere: the rocket is the horizontal one.
  EXPECT_EQ(1, CountTile(30));
  EXPECT_EQ(1, CountTile(40));
  EXPECT_EQ(1, CountTile(50));
  EXPECT_TRUE(manager->BoostersInitFinish());
}

TEST_F(GemManagerBoostersTest, TheRocketRunsAlongTheLineWithMoreTargetLives) {
  struct Case {
    int32_t rowLives, columnLives, tile;
  };
  for (const Case& c : {Case{1, 2, 20}, Case{2, 2, 30}, Case{3, 1, 30}}) {
    SCOPED_TRACE(c.tile);
    for (int32_t i = 0; i < 4; ++i) targets.rows[i] = c.rowLives, targets.columns[i] = c.columnLives;
    AddLevel(3, LevelDoc(kQuiet, 12, {{1, 5}}, 0));
    StartPrepared(3, [&] { manager->setBoosters({2}); });
    for (int i = 0; i < 5; ++i) manager->DoUpdate(kStep);
    EXPECT_EQ(1, CountTile(c.tile));
    EXPECT_EQ(1, Items());
    manager->exitGame(false);
  }
}

TEST_F(GemManagerBoostersTest, TooFewFreeGemsLeaveTheBoostersPendingUntilALaterStandStill) {
  AddLevel(3, LevelDoc(kQuiet, 12, {{1, 5}}, 0));
  // Fourteen of the sixteen gems are held for a second: two boosters of three find too few gems.
  StartPrepared(3, [&] {
    manager->setBoosters({2, 3, 4});
    for (int32_t c = 0; c < 4; ++c)
      for (int32_t r = 0; r < 4; ++r)
        if (!(r == 0 && c < 2)) At(c, r)->SetLock(1.0f);
  });
  EXPECT_EQ(3u, manager->Boosters().size());
  EXPECT_FALSE(manager->BoostersInitFinish());
  EXPECT_EQ(0, Items());
  // Once the gems are free again, a standing board places them.
  ASSERT_GT(StepsUntil([&] { return manager->BoostersInitFinish(); }, 200), 0);
  ASSERT_GT(StepsUntil([&] { return manager->NowGameState() == GS::IsGameing; }, 200), 0);
  EXPECT_EQ(3, Items());
}

TEST_F(GemManagerBoostersTest, ABoosterWhoseGemWentBeforeItsTurnIsMadeAtItsCellAndSaysSo) {
  AddLevel(3, LevelDoc(kQuiet, 12, {{1, 5}}, 0));
  StartPrepared(3, [&] { manager->setBoosters({3, 4}); });
  manager->DoUpdate(kStep);
  ASSERT_EQ(1, CountTile(40));
  // Every gem is made anew: the one picked for the light sphere is gone.
  for (int32_t c = 0; c < 4; ++c)
    for (int32_t r = 0; r < 4; ++r)
      if (Gemstone* gem = At(c, r); gem != nullptr && gem->tiledId() != 40)
        ASSERT_NE(nullptr, manager->CreateAndReplace(gem, gem->tiledId(), true));
  for (int i = 0; i < 30; ++i) manager->DoUpdate(kStep);
  EXPECT_EQ(1, CountTile(50));
  EXPECT_EQ(1, CountTile(40));
  EXPECT_TRUE(log_.Contains(platform::LogType::Error, "AddBooster Error 1"));
}

TEST_F(GemManagerBoostersTest, ReturnedBoostersGoBackToTheBagOnceAndAreNotPlacedAfterwards) {
  AddLevel(3, LevelDoc(kQuiet, 12, {{1, 5}}, 0));
  manager->setBoosters({2, 7, 4});
  manager->returnBoosters();
  manager->returnBoosters();  // a second answer of the same kind
  EXPECT_EQ((std::vector<std::pair<int32_t, int32_t>>{{1000001, 1}, {1000003, 1}}), bag.added);
  StartLevel(3);
  for (int i = 0; i < 80; ++i) manager->DoUpdate(kStep);
  EXPECT_EQ(0, Items());
  EXPECT_EQ(GS::IsGameing, manager->NowGameState());
}

TEST_F(GemManagerBoostersTest, ExtraMovesPlaceTheirItemsWhileTheLevelIsLostThenPlayResumes) {
  AddLevel(3, LevelDoc(kQuiet, 12, {{1, 5}}, 0));
  StartLevel(3);
  for (int i = 0; i < 30; ++i) manager->DoUpdate(kStep);
  for (int32_t i = 0; i < 4; ++i) targets.rows[i] = 0, targets.columns[i] = 1;
  manager->set_NowGameState(GS::IsLost);
  // A rocket, a kind that is no item, a bomb; then 5 moves. Three gems picked: items at 0, 0.5 and 1.0 s
  // (none for the second), the moves after 3 x 0.5 + 0.4 = 1.9 s.
  manager->addMove({2, 9, 3, 5});
  std::vector<float> placed;
  float resumed = -1.0f;
  for (int i = 1; i <= 110; ++i) {
    manager->DoUpdate(kStep);
    const float t = static_cast<float>(i) * kStep;
    while (static_cast<int32_t>(placed.size()) < Items()) placed.push_back(t);
    if (resumed < 0.0f && manager->NowGameState() == GS::IsGameing) resumed = t;
  }
  ASSERT_EQ(2u, placed.size());
  EXPECT_NEAR(0.02f, placed[0], 0.001f);
  EXPECT_NEAR(1.00f, placed[1], 0.021f);
  EXPECT_NEAR(1.90f, resumed, 0.021f);
  EXPECT_EQ(1, CountTile(20));  // the columns hold more targets than the rows
  EXPECT_EQ(1, CountTile(40));
  EXPECT_EQ(5, manager->MoveNum());
}

TEST_F(GemManagerBoostersTest, ExtraMovesPlaceNothingOnceTheLevelHasLeftTheLostState) {
  AddLevel(3, LevelDoc(kQuiet, 12, {{1, 5}}, 0));
  StartLevel(3);
  for (int i = 0; i < 30; ++i) manager->DoUpdate(kStep);
  manager->set_NowGameState(GS::IsWin);
  manager->addMove({3, 4, 5});
  for (int i = 0; i < 80; ++i) manager->DoUpdate(kStep);
  EXPECT_EQ(0, Items());
}

}  // namespace
}  // namespace Vantor::testing
