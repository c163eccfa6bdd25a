/*
 * Checks the record of one play: what a reset clears and what it leaves, how counts and resources
 * add up, how item pairs map to collect kinds, and the exact text of the log line. A new record
 * and a reset one differ in the length of their booster list, three entries against five, and
 * several tests rest on that difference. The tests work on plain values and need no level or
 * fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "play/GemResult.h"

namespace Vantor::testing {
namespace {

using CT = Const::GemCollectType;
using GT = Const::GemstoneType;

// Every field gets a value other than its default first, so that a field left alone can be told
// from a cleared one.
TEST(GemResultTest, ResetClearsThePlayAndKeepsWhatTheLevelStartWrites) {
  GemResult result;
  result.Level = 12;
  result.kingdomLevel = "castle";
  result.ButlerLevel = 3;
  result.StartTime = 1000;
  result.EndTime = 1100;
  result.UseMoveNum = 9;
  result.MoveNum = 25;
  result.AddMoveCount = 5;
  result.useSkills = {1, 2, 3, 4};
  result.RandomSeed = 77;
  result.gameLevelType = static_cast<Const::GameType>(1);
  result.BuyEndItem = "moves";
  result.lightingEventStartTime = "2024-05-01";
  result.AddResource(10, 50);
  result.AddComposeItem(GT::Rocket);
  result.AddCollectCount(CT::Bomb, 2);
  // A new record has three booster entries, so this call appends a fourth. The reset must then
  // rebuild the list at its own length, not merely zero the entries it finds.
  result.AddRewardAdCount();  // four booster entries now

  result.Reset();

  EXPECT_EQ(-1, result.Level);
  EXPECT_EQ("", result.kingdomLevel);
  EXPECT_EQ(0, result.StartTime);
  EXPECT_EQ(0, result.EndTime);
  EXPECT_EQ(0, result.UseMoveNum);
  EXPECT_EQ(0, result.AddMoveCount);
  // The fifth entry starts at 1, not 0, after a reset.
  EXPECT_EQ((std::vector<int32_t>{0, 0, 0, 0, 1}), result.useBoostItems);
  EXPECT_EQ((std::vector<int32_t>{0, 0, 0, 0}), result.useSkills);
  EXPECT_TRUE(result.resultResouce.empty());
  EXPECT_EQ(0, result.GetComposeItemCount(GT::Rocket));
  EXPECT_TRUE(result.collectCountDict.empty());
  // Left for the level start.
  EXPECT_EQ(25, result.MoveNum);
  EXPECT_EQ(3, result.ButlerLevel);
  EXPECT_EQ(77, result.RandomSeed);
  EXPECT_EQ(static_cast<Const::GameType>(1), result.gameLevelType);
  EXPECT_EQ("moves", result.BuyEndItem);
  EXPECT_EQ("2024-05-01", result.lightingEventStartTime);
}

// The ad count belongs at index 3. In a new record the first ad creates that entry and the second
// raises it; in a reset record the entry exists already, so the list keeps its five entries.
TEST(GemResultTest, RewardedAdsCountInTheirOwnEntryBeforeAndAfterAReset) {
  GemResult fresh;
  EXPECT_EQ((std::vector<int32_t>{0, 0, 0}), fresh.useBoostItems);
  fresh.AddRewardAdCount();
  EXPECT_EQ((std::vector<int32_t>{0, 0, 0, 1}), fresh.useBoostItems);
  fresh.AddRewardAdCount();
  EXPECT_EQ((std::vector<int32_t>{0, 0, 0, 2}), fresh.useBoostItems);

  GemResult reset;
  reset.Reset();
  reset.AddRewardAdCount();
  EXPECT_EQ((std::vector<int32_t>{0, 0, 0, 1, 1}), reset.useBoostItems);
  reset.SetLevelPassType(2);
  // The pass type goes to index 4 and leaves the ad count next to it alone.
  EXPECT_EQ((std::vector<int32_t>{0, 0, 0, 1, 2}), reset.useBoostItems);
}

// The addition goes one way: the 2 of PlanePro also count for Plane, giving 2 + 1 = 3, while the
// single Plane does not raise PlanePro.
TEST(GemResultTest, APlaneProCollectIsAPlaneCollectToo) {
  GemResult result;
  result.AddCollectCount(CT::PlanePro, 2);
  result.AddCollectCount(CT::Plane, 1);
  EXPECT_EQ(2, result.GetCollectCount(CT::PlanePro));
  EXPECT_EQ(3, result.GetCollectCount(CT::Plane));
}

// A first amount is stored as it is, even below zero. The next one replaces a negative value, so
// -5 followed by 3 gives 3 and not -2; after that amounts add up as usual, 3 + 4 = 7.
TEST(GemResultTest, ANegativeStoredResourceIsReplacedNotAddedTo) {
  GemResult result;
  result.AddResource(10, -5);
  EXPECT_EQ(-5, result.resultResouce.Get(10));
  result.AddResource(10, 3);
  EXPECT_EQ(3, result.resultResouce.Get(10));
  result.AddResource(10, 4);
  EXPECT_EQ(7, result.resultResouce.Get(10));
  RecordMap<int32_t, int32_t> earned{{10, 1}, {21, 40}};
  // Merging adds to keys that exist, 7 + 1 = 8, and creates those that do not.
  result.AddDictionary(earned);
  EXPECT_EQ(8, result.resultResouce.Get(10));
  EXPECT_EQ(40, result.resultResouce.Get(21));
}

TEST(GemResultTest, EveryPairOfSpecialItemsHasItsCollectKind) {
  // Tiles: 10 plane, 1033 golden plane, 1034 super golden plane, 20 and 30 rockets, 40 bomb, 50 light sphere,
  // 9999 super light sphere, 1 a blue gem.
  struct Case {
    // The two tiles in the order they are passed; several pairs appear both ways round because the
    // order must not matter.
    int32_t a, b;
    CT kind;
  };
  // Tile 1034 counts as an ordinary plane, whereas 1033 has kinds of its own. Two golden planes,
  // or one of each sort, still fall back to PlanePlane. A plain gem or tile 9999 in a pair gives
  // None, even beside a real special item.
  const Case cases[] = {
      {10, 10, CT::PlanePlane},           {1034, 10, CT::PlanePlane},       {50, 10, CT::LightballPlane},
      {10, 50, CT::LightballPlane},       {50, 40, CT::LightballBomb},      {50, 20, CT::LightballRocket},
      {30, 50, CT::LightballRocket},      {50, 50, CT::LightballLightball}, {40, 10, CT::BombPlane},
      {40, 40, CT::BombBomb},             {40, 20, CT::BombPlane},          {30, 40, CT::BombPlane},
      {20, 30, CT::RocketRocket},         {20, 10, CT::RocketPlane},        {1034, 30, CT::RocketPlane},
      {1033, 40, CT::PlaneProBomb},       {40, 1033, CT::PlaneProBomb},     {1033, 10, CT::PlaneProPlane},
      {10, 1033, CT::PlaneProPlane},      {1033, 20, CT::PlaneProRocket},   {1033, 50, CT::PlaneProLightball},
      {1033, 1033, CT::PlanePlane},       {1033, 1034, CT::PlanePlane},     {1033, 1, CT::None},
      {9999, 50, CT::None},               {1, 2, CT::None},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.kind, GemResult::GetCollectType(c.a, c.b)) << "tiles " << c.a << " and " << c.b;
}

TEST(GemResultTest, SingleKindsAndTypePairs) {
  EXPECT_EQ(CT::Yellow, GemResult::GetCollectType(GT::Yellow));
  EXPECT_EQ(CT::Rocket, GemResult::GetCollectType(GT::Rocket));
  EXPECT_EQ(CT::Plane, GemResult::GetCollectType(GT::Plane));
  EXPECT_EQ(CT::Bomb, GemResult::GetCollectType(GT::Bomb));
  EXPECT_EQ(CT::Lightball, GemResult::GetCollectType(GT::LightSphere));
  // Not every colour has a kind: yellow does, red does not.
  EXPECT_EQ(CT::None, GemResult::GetCollectType(GT::Red));
  EXPECT_EQ(CT::None, GemResult::GetCollectType(nullptr));
  // The first two arguments are the pair found, the last two the pair wanted, in either order.
  EXPECT_TRUE(GemResult::ContainsType(GT::Bomb, GT::Rocket, GT::Rocket, GT::Bomb));
  // Two bombs do not pass for a bomb and a rocket: both wanted types must be present.
  EXPECT_FALSE(GemResult::ContainsType(GT::Bomb, GT::Bomb, GT::Rocket, GT::Bomb));
  EXPECT_FALSE(GemResult::ContainsType(nullptr, nullptr, GT::Rocket, GT::Bomb));
}

// The text is compared character by character, including the line breaks and the spaces at the end
// of each part.
TEST(GemResultTest, TheLogLineListsTheMovesThenTheBoostersThenTheTools) {
  GemResult result;
  // Gives the record five booster entries with the last at 1, which is why the line ends its
  // booster part with "index:5 count:1".
  result.Reset();
  result.Level = 7;
  result.ButlerLevel = 2;
  result.StartTime = 100;
  result.EndTime = 160;
  result.UseMoveNum = 5;
  result.MoveNum = 20;
  result.AddMoveCount = 1;
  // Positions are printed from 1, so index 1 here shows up as "game skill index:2".
  result.useSkills[1] = 1;
  EXPECT_EQ(
      "level_type = 1, level=7, ButlerLevel=2, StartTime=100, EndTime=160, UseMoveNum=5, MoveNum=20, AddMoveCount=1 "
      "\r\nboost index:1 count:0 boost index:2 count:0 boost index:3 count:0 boost index:4 count:0 boost index:5 "
      "count:1 \r\ngame skill index:1 count:0 game skill index:2 count:1 game skill index:3 count:0 game skill "
      "index:4 count:0 ",
      result.ToString());

  // A level known by name only.
  GemResult named;
  named.Level = 0;
  // With Level at 0 the line switches to level_type 2 and prints this name in place of the number.
  // The record was not reset, so only three boosters are listed.
  named.kingdomLevel = "castle";
  EXPECT_EQ(
      "level_type = 2, level=castle, ButlerLevel=0, StartTime=0, EndTime=0, UseMoveNum=0, MoveNum=0, AddMoveCount=0 "
      "\r\nboost index:1 count:0 boost index:2 count:0 boost index:3 count:0 \r\ngame skill index:1 count:0 game "
      "skill index:2 count:0 game skill index:3 count:0 game skill index:4 count:0 ",
      named.ToString());
}

}  // namespace
}  // namespace Vantor::testing
