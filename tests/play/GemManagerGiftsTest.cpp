/*
 * Starts small levels with a butler level and checks how the manager asks for gifts, reserves
 * cells for them and lands them. The request goes out in a step after the board is ready, and the
 * chosen cells stay frozen and their gems locked while the gifts are under way. The tests then
 * play the part of the arriving gifts by calling addButlersGit once per tile, and the last landing
 * hands the board back to the player. The remaining tests cover levels that get no gifts, a
 * request that has to wait, the reservation of cells itself and items placed directly by kind.
 */
#include <gtest/gtest.h>

#include "LevelHelpFixture.h"

namespace Vantor::testing {
namespace {

using GS = Const::GameState;
constexpr float kStep = 0.02f;

class GemManagerGiftsTest : public LevelHelpTest {
 protected:
  /// A level with butler level `lv`; the gifts are asked for in the first step after the board is ready.
  void StartWithButler(std::optional<int32_t> lv) {
    // The butler level must be set between adding the level and starting it, because the step
    // below already acts on it. An empty optional stands for having no butler level.
    AddLevel(3, LevelDoc(kQuiet, 12, {{1, 5}}, 0));
    manager->SetFixedButlerLevel(lv);
    StartLevel(3);
    manager->DoUpdate(kStep);
  }
  // The bounds match the 4 × 4 board of kQuiet, so a larger board would need them changed.
  static int32_t FrozenCells() {
    int32_t n = 0;
    for (int32_t c = 0; c < 4; ++c)
      for (int32_t r = 0; r < 4; ++r)
        if (CellGridManager::isFreezeCell(c, r)) ++n;
    return n;
  }
};

TEST_F(GemManagerGiftsTest, FiveGiftsAreAskedForAndLandOneByOne) {
  StartWithButler(1);
  ASSERT_EQ(1u, gifts.giftTiles.size());
  EXPECT_EQ((std::vector<int32_t>{1033, 10, 10, 10, 10}), gifts.giftTiles[0]);
  EXPECT_EQ(5u, gifts.giftPositions[0].size());
  EXPECT_EQ(GS::AddBulterItem, manager->NowGameState());
  EXPECT_FALSE(manager->IsTouchEnable());
  // Gifts land in the order of this list: tile i of the request goes to cells[i].
  const std::vector<platform::Vector2Int> cells = manager->ButlerGiftTargets();
  ASSERT_EQ(5u, cells.size());
  EXPECT_EQ(5, FrozenCells());
  for (const auto& cell : cells) EXPECT_TRUE(At(cell.x, cell.y)->isLock());

  const std::vector<int32_t> tiles = gifts.giftTiles[0];
  for (size_t i = 0; i < tiles.size(); ++i) {
    manager->addButlersGit(tiles[i]);
    EXPECT_EQ(tiles[i], TileAt(cells[i].x, cells[i].y));
    EXPECT_FALSE(CellGridManager::isFreezeCell(cells[i].x, cells[i].y));
    // The state may change only with the fifth landing, so it is checked after the first four here
    // and after the loop for the last.
    if (i + 1 < tiles.size()) EXPECT_EQ(GS::AddBulterItem, manager->NowGameState());
  }
  EXPECT_TRUE(manager->ButlersGitInitFinish());
  EXPECT_EQ(GS::IsGameing, manager->NowGameState());
  EXPECT_TRUE(manager->IsTouchEnable());
}

TEST_F(GemManagerGiftsTest, TheSuperPlaneSwitchGivesThePlatinumPlaneFirst) {
  GemController::SuperPlaneEnable = true;
  StartWithButler(3);
  ASSERT_EQ(1u, gifts.giftTiles.size());
  // Only the first tile is the special one; the other four follow from butler level 3, where level
  // 1 gives 10.
  EXPECT_EQ((std::vector<int32_t>{1034, 1033, 1033, 1033, 1033}), gifts.giftTiles[0]);
}

TEST_F(GemManagerGiftsTest, NoGiftsBelowTheOpenLevelNorWithoutAButlerLevel) {
  for (std::optional<int32_t> lv : {std::optional<int32_t>(0), std::optional<int32_t>()}) {
    StartWithButler(lv);
    EXPECT_TRUE(gifts.giftTiles.empty());
    EXPECT_TRUE(manager->ButlersGitInitFinish());
    EXPECT_EQ(GS::IsGameing, manager->NowGameState());
    // Leaves the level so that the next pass can start level 3 again.
    manager->exitGame(false);
  }
}

TEST_F(GemManagerGiftsTest, AButlerLevelAboveTheChosenCellsEndsTheGiftsInsteadOfHoldingTheLevel) {
  StartWithButler(6);
  EXPECT_TRUE(gifts.giftTiles.empty());
  EXPECT_TRUE(manager->ButlersGitInitFinish());
  EXPECT_EQ(GS::IsGameing, manager->NowGameState());
  EXPECT_TRUE(manager->IsTouchEnable());
  // Giving up must also leave nothing reserved, or gems would stay held during play.
  EXPECT_EQ(0, FrozenCells());
  EXPECT_TRUE(manager->ButlerGiftTargets().empty());
}

TEST_F(GemManagerGiftsTest, TooFewFreeGemsGiveNoGiftsUntilALaterStandStill) {
  AddLevel(3, LevelDoc(kQuiet, 12, {{1, 5}}, 0));
  manager->SetFixedButlerLevel(1);
  // Twelve of the sixteen gems are held for a second: four free gems are too few for five gifts.
  StartPrepared(3, [&] {
    for (int32_t c = 0; c < 4; ++c)
      for (int32_t r = 1; r < 4; ++r) At(c, r)->SetLock(1.0f);
  });
  manager->DoUpdate(kStep);
  EXPECT_TRUE(gifts.giftTiles.empty());
  // The gifts are still pending although play goes on, which is what lets a later step ask for
  // them without a new start.
  EXPECT_FALSE(manager->ButlersGitInitFinish());
  EXPECT_EQ(GS::IsGameing, manager->NowGameState());
  ASSERT_GT(StepsUntil([&] { return !gifts.giftTiles.empty(); }, 200), 0);
  EXPECT_EQ(1u, gifts.giftTiles.size());
  EXPECT_EQ(GS::AddBulterItem, manager->NowGameState());
}

TEST_F(GemManagerGiftsTest, ARocketGiftTakesTheDirectionWithMoreTargetsWhenItLands) {
  StartWithButler(1);
  const std::vector<platform::Vector2Int> cells = manager->ButlerGiftTargets();
  ASSERT_EQ(5u, cells.size());
  struct Case {
    int32_t sent, rowLives, columnLives, landed;
  };
  // Tile 20 runs along the column and 30 along the row. A rocket sent as 30 with 1 life in its row
  // and 2 in its column lands as 20, and a tie of 2 and 2 lands as 30, whatever was sent.
  const Case cases[] = {{30, 1, 2, 20}, {20, 2, 1, 30}, {20, 2, 2, 30}};
  for (size_t i = 0; i < 3; ++i) {
    const Case& c = cases[i];
    targets.rows[cells[i].y] = c.rowLives;
    targets.columns[cells[i].x] = c.columnLives;
    manager->addButlersGit(c.sent);
    EXPECT_EQ(c.landed, TileAt(cells[i].x, cells[i].y)) << i;
    // Two gift cells can share a row or column, so counts left over from one case could turn the
    // next rocket.
    targets.rows.clear();
    targets.columns.clear();
  }
}

TEST_F(GemManagerGiftsTest, ReservedCellsAreAllOrNothing) {
  // With butler level 0 no gift holds cells, so the counts below come from GetNormalGemsPos alone.
  StartWithButler(0);
  // Sixteen gems: asking for seventeen gives none and holds nothing.
  EXPECT_TRUE(manager->GetNormalGemsPos(17).empty());
  EXPECT_EQ(0, FrozenCells());
  for (int32_t c = 0; c < 4; ++c)
    for (int32_t r = 0; r < 4; ++r) EXPECT_FALSE(At(c, r)->isLock());
  // Three are three distinct cells, each held.
  const std::vector<platform::Vector2Int> cells = manager->GetNormalGemsPos(3);
  ASSERT_EQ(3u, cells.size());
  // FrozenCells counts a cell once, so three frozen cells also prove that the three positions
  // differ.
  EXPECT_EQ(3, FrozenCells());
  for (const auto& cell : cells) EXPECT_TRUE(At(cell.x, cell.y)->isLock());
}

TEST_F(GemManagerGiftsTest, AnItemPlacedForTheScriptsReplacesThePieceByKind) {
  StartWithButler(0);
  struct Case {
    Const::GemstoneType type;
    int32_t tile;
  };
  // Only column 0 has target lives, so the rocket placed at (0, 1) must be the vertical one, 20.
  targets.columns[0] = 3;
  for (const Case& c : {Case{Const::GemstoneType::Rocket, 20}, Case{Const::GemstoneType::Bomb, 40},
                        Case{Const::GemstoneType::LightSphere, 50}, Case{Const::GemstoneType::Plane, 10}}) {
    // Each pass replaces the item that the pass before left in the same cell.
    manager->AddItemToCheckBord(c.type, {0, 1});
    EXPECT_EQ(c.tile, TileAt(0, 1));
  }
  // A kind that is no item leaves the piece.
  manager->AddItemToCheckBord(Const::GemstoneType::Red, {1, 1});
  // kQuiet lists the top row first, so board row 1 of four is index 4 - 1 - 1 = 2.
  EXPECT_EQ(kQuiet[2][1], TileAt(1, 1));
}

}  // namespace
}  // namespace Vantor::testing
