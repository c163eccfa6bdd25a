/*
 * Stands blocker pieces one after another at (4, 4) of a nine by nine board and checks their
 * starting state, how hits change their life and what they log or leave behind. Make runs a tile
 * through the factory and places the result, while GemOf finds the ordinary gem that plays the
 * matched neighbour. Hits arrive by two roads: Dispose for a direct one and DisposeByNeighbor for
 * a match beside the piece. Results are read from the piece, the recorded events, the fixture's
 * log and the board's cells.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/CellGridManager.h"
#include "board/GemstoneModelFactory.h"
#include "obstacles/ObstaclesFixture.h"
#include "obstacles/SingleCellBlockers.h"

namespace Vantor::testing {
namespace {

using GT = Const::GemstoneType;

class SingleCellBlockersTest : public ObstaclesTest {
 protected:
  void SetUp() override { StartBoard(NineByNine()); }

  /// A piece of the tile made by the factory, standing at (4, 4) in place of the gem there.
  static Gemstone* Make(int32_t tile) {
    Gemstone* piece = GemstoneModelFactory::CreateGemstone(4, 4, tile, false);
    PutMain(4, 4, piece);
    return piece;
  }
  // Passes over (4, 4) because Make replaces whatever stands there, so the gem returned stays a
  // separate neighbour. Gives null when no other cell holds the type.
  static Gemstone* GemOf(GT type) {
    for (Gemstone* gem : CellGridManager::GetGemstonesByType(type, false, true))
      if (gem->ColumnIndex() != 4 || gem->RowIndex() != 4) return gem;
    return nullptr;
  }
};

// What each tile is made into: type, starting life, the never-match, never-shuffled and static flags, and
// whether a match of blue gems next to it hurts it.
TEST_F(SingleCellBlockersTest, EveryTileIsItsKind) {
  struct Row {
    int32_t tile;
    GT type;
    int32_t life;
    bool unMatch, unShuffle, staticItem, blueMatchHurts;
  };
  // The colour boxes show how tile and match colour meet: 81 and 91 end in 1, which is blue, so a
  // blue match hurts them, while 102 (green) and 105 (pink) ignore it. Biscuit 98 is false here
  // because it starts at life 2, where it still refuses neighbours.
  const Row rows[] = {
      {207, GT::Bell, 2, true, true, false, true},         {98, GT::Biscuit, 2, true, true, false, false},
      {21, GT::Box, 1, true, true, true, true},            {22, GT::Box, 2, true, true, true, true},
      {23, GT::Box, 3, true, true, true, true},            {24, GT::Box, 4, true, true, true, true},
      {9000, GT::Ballon, 1, true, true, true, true},       {60, GT::Coin, 1, true, true, false, true},
      {81, GT::ColorBox, 1, true, true, true, true},       {91, GT::ColorBox, 2, true, true, true, true},
      {102, GT::ColorBox, 3, true, true, true, false},     {105, GT::ColorBox, 3, true, true, true, false},
      {25, GT::CrystalVase, 2, true, true, false, true},   {9001, GT::Bucket, 2, true, true, false, true},
      {26, GT::Egg, 1, true, true, false, true},           {151, GT::GiftChest, 3, true, true, false, true},
      {157, GT::Jadeite, 4, true, true, false, true},      {27, GT::Melson, 1, true, false, true, false},
      {28, GT::Melson, 2, true, false, true, false},       {29, GT::Melson, 3, true, false, true, false},
      {86, GT::Scallop, 3, true, true, false, true},       {59, GT::Wennie, 1, true, true, false, false},
      {146, GT::Package, 1, true, true, false, true},      {147, GT::Package, 1, true, true, false, false},
      {152, GT::Shrewmouse, 2, true, true, false, true},
  };
  // Fetched once, before the loop: the rows only replace the piece at (4, 4), so the same gem
  // serves them all.
  Gemstone* blue = GemOf(GT::Blue);
  ASSERT_NE(blue, nullptr);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.tile);
    Gemstone* piece = Make(row.tile);
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->gemstoneType(), row.type);
    EXPECT_EQ(piece->tiledId(), row.tile);
    EXPECT_EQ(piece->life(), row.life);
    EXPECT_EQ(piece->isUnMatch(), row.unMatch);
    EXPECT_EQ(piece->isUnShuffe(), row.unShuffle);
    EXPECT_EQ(piece->isStaticItem(), row.staticItem);
    EXPECT_FALSE(piece->isItem());
    EXPECT_EQ(piece->AutoRunCanWithNeighborMatchExplode(blue), row.blueMatchHurts);
  }
}

TEST_F(SingleCellBlockersTest, AnUnknownTileBecomesAnEggAndIsNamed) {
  Gemstone* piece = Make(9555);
  ASSERT_NE(piece, nullptr);
  EXPECT_EQ(piece->gemstoneType(), GT::Egg);
  // The type field alone could be right on a piece of another class, so the model class is checked
  // too.
  EXPECT_NE(dynamic_cast<EggItemModel*>(piece), nullptr);
  EXPECT_TRUE(log_.Contains(platform::LogType::Error, "level 7 need tiledId 9555"));
}

// The lives the views hear: all of them, only those above 0 with the last raised on destruction, or none.
TEST_F(SingleCellBlockersTest, HitsRaiseTheLivesTheKindPassesOn) {
  struct Row {
    int32_t tile;
    int32_t hits;
    std::vector<std::string> heard;
    bool disposed;
  };
  // Tile 86 starts with 3 lives, so three hits leave 2, 1 and 0, and the 0 is not announced. Tile
  // 157 goes from 4 to 3 and is the one row that survives its hits.
  const Row rows[] = {
      {207, 2, {"LifeChange 1", "LifeChange 0"}, true},   // the last life once, from the destruction
      {22, 2, {"LifeChange 1", "LifeChange 0"}, true},    // every life
      {60, 1, {}, true},                                  // no listener
      {86, 3, {"LifeChange 2", "LifeChange 1"}, true},    // positive only, and a plain destruction
      {157, 1, {"LifeChange 3"}, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.tile);
    Gemstone* piece = Make(row.tile);
    Heard heard;
    // Listening has to start before the first hit, or the first life change would be missing from
    // the list.
    Record(piece, heard);
    // Each call takes one life; the piece counts as disposed only when the last is gone.
    for (int32_t i = 0; i < row.hits; ++i) piece->Dispose();
    EXPECT_EQ(heard.events, row.heard);
    EXPECT_EQ(piece->isDispose(), row.disposed);
  }
}

TEST_F(SingleCellBlockersTest, TheBlueBoxOpensOnlyToBlueMatchesAndToSpecialItems) {
  auto* box = dynamic_cast<ColorBoxItemModel*>(Make(91));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->color(), GT::Blue);
  Gemstone* red = GemOf(GT::Red);
  Gemstone* blue = GemOf(GT::Blue);
  ASSERT_TRUE(red != nullptr && blue != nullptr);
  // A refused match returns false and also leaves the life at 2.
  EXPECT_FALSE(box->DisposeByNeighbor(red));
  EXPECT_EQ(box->life(), 2);
  box->DisposeByNeighbor(blue);
  EXPECT_EQ(box->life(), 1);
  // An item hit carries no gem colour to compare, so the rocket takes the last life of a blue box.
  DamageParams rocket;
  rocket.DamageType = Const::GemDamageType::Item;
  rocket.TriggerType = Const::Trigger::Rocket;
  box->Dispose(rocket);
  EXPECT_EQ(box->life(), 0);
  EXPECT_TRUE(box->isDispose());
}

TEST_F(SingleCellBlockersTest, ColourDigitsOutsideOneToFiveNameNoColour) {
  struct Row {
    int32_t tile;
    GT color;
  };
  // The last digit picks the colour, 1 to 5 in the order blue, green, red, yellow, pink: 103 ends
  // in 3 and gives red. 86 ends in 6 and 90 in 0, so both give None.
  for (const Row row : {Row{81, GT::Blue}, Row{92, GT::Green}, Row{103, GT::Red}, Row{84, GT::Yellow},
                        Row{95, GT::Pink}, Row{86, GT::None}, Row{90, GT::None}}) {
    SCOPED_TRACE(row.tile);
    EXPECT_EQ(ColorBoxItemModel::ColorOfTile(row.tile), row.color);
  }
  const std::vector<std::string> errors = log_.Texts(platform::LogType::Error);
  // Exactly two lines, one each for 86 and 90; a valid digit must not log this error.
  EXPECT_EQ(std::count(errors.begin(), errors.end(), std::string("类型错误")), 2);
}

TEST_F(SingleCellBlockersTest, BiscuitAndOwlAnswerNeighbouringMatchesByLife) {
  Gemstone* blue = GemOf(GT::Blue);
  Gemstone* biscuit = Make(98);
  // At life 2 the biscuit refuses a neighbouring match. A direct hit brings it to 1, and from
  // there the same match destroys it.
  EXPECT_FALSE(biscuit->DisposeByNeighbor(blue));
  EXPECT_EQ(biscuit->life(), 2);
  biscuit->Dispose();
  EXPECT_EQ(biscuit->life(), 1);
  biscuit->DisposeByNeighbor(blue);
  EXPECT_TRUE(biscuit->isDispose());

  // Tile 28 is of type Melson in the table above. With 2 lives it refuses the match, yet a direct
  // hit still takes one.
  Gemstone* owl = Make(28);
  EXPECT_FALSE(owl->DisposeByNeighbor(blue));
  EXPECT_EQ(owl->life(), 2);
  owl->Dispose();
  EXPECT_EQ(owl->life(), 1);
}

TEST_F(SingleCellBlockersTest, TheScallopRefusesEveryLockAndTheCoinIsAlwaysATarget) {
  Gemstone* scallop = Make(86);
  EXPECT_FALSE(scallop->SetLock(1.0f));
  EXPECT_FALSE(scallop->isLock());
  Gemstone* coin = Make(60);
  EXPECT_TRUE(coin->GetIsTarget());
}

// A kind missing a strategy says so and keeps its life, through each way a hit comes.
TEST_F(SingleCellBlockersTest, HitsWithoutAStrategyAreLoggedAndChangeNothing) {
  Gemstone* blue = GemOf(GT::Blue);
  Gemstone* bell = Make(207);
  // Without this strategy both roads fail, and each logs a line that begins with its own method
  // name. The life is compared after both calls, so it covers the two together.
  bell->hitTargetStrategy.reset();
  bell->Dispose();
  EXPECT_TRUE(log_.Contains(platform::LogType::Error, "Dispose缺少hitTargetStrategy!!!!"));
  EXPECT_FALSE(bell->DisposeByNeighbor(blue));
  EXPECT_TRUE(log_.Contains(platform::LogType::Error, "DisposeByNeighbor缺少hitTargetStrategy!!!!"));
  EXPECT_EQ(bell->life(), 2);

  Gemstone* box = Make(22);
  // Here hitTargetStrategy stays and the data model's HitStrategy is removed instead, which has
  // its own error line naming the piece's type.
  box->DataModel().set_HitStrategy(nullptr);
  box->Dispose();
  EXPECT_TRUE(log_.Contains(platform::LogType::Error, "缺少hitStrategy, 类型:Box"));
  EXPECT_EQ(box->life(), 2);
}

// Where the mechanism table makes tile 88 an item model: the frame after the pot breaks, purple grass covers
// the cells around it.
TEST_F(SingleCellBlockersTest, ABrokenFlowerPotSpreadsPurpleGrassAroundIt) {
  // The pot is assembled by hand instead of through Make, so the test itself decides that tile 88
  // becomes a FlowerPotItemModel.
  platform::SceneObject* object = platform::SceneObject::Create("pot");
  object->transform().SetParent(&controller().CheckBoardGem()->transform(), false);
  auto* pot = object->AddComponent<FlowerPotItemModel>();
  // Drawing the id from the factory's own counter keeps it distinct from the ids the factory hands
  // out.
  pot->set_InstanceId(GemstoneModelFactory::GetAndIncreaseInstanceId());
  pot->init(88);
  pot->SetPosition(4, 4, false);
  pot->UpdatePosition(4, 4);
  PutMain(4, 4, pot);
  EXPECT_EQ(pot->gemstoneType(), GT::FlowerPot);
  EXPECT_EQ(pot->life(), 2);
  pot->Dispose();
  pot->Dispose();
  ASSERT_TRUE(pot->isDispose());
  // Still empty right after the break: the grass is laid in the next frame, not inside Dispose.
  EXPECT_EQ(CellGridManager::GetCellItem(3, 3).grass.get(), nullptr);
  Frames(1);
  for (const Cell& cell : {Cell{3, 3}, Cell{5, 3}, Cell{4, 5}, Cell{5, 5}}) {
    // Column and row become one readable number, so a failure at (4, 5) is reported as 45.
    SCOPED_TRACE(cell.first * 10 + cell.second);
    const Gemstone* grass = CellGridManager::GetCellItem(cell.first, cell.second).grass.get();
    ASSERT_NE(grass, nullptr);
    EXPECT_EQ(grass->tiledId(), 19);
  }
  // (6, 6) lies two cells from the pot on both axes, so the grass must not reach it.
  EXPECT_EQ(CellGridManager::GetCellItem(6, 6).grass.get(), nullptr);
}

}  // namespace
}  // namespace Vantor::testing
