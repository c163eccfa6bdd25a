/*
 * Runs the static board manager and the pieces' own fall rules on small text boards, from placing
 * and falling to stand-still checks, queries and the shuffle. Layout takes the top row first but
 * numbers rows from the bottom, so the last text row is row 0, and cells are given as column, then
 * row. The board is shared static state, so a test clears it before laying out a second one. The
 * shuffle tests move time in two ways: through the level's time tasks when displays are off, and
 * through scene steps when they are on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "board/BoardTexts.h"
#include "tests/board/BoardFixture.h"

namespace Vantor::testing {
namespace {

using platform::LogType;
using platform::Vector2Int;
using platform::Vector3;

class CellGridManagerTest : public BoardTest {
 protected:
  // Looks at the main piece under any cover and includes pieces still waiting in a spawn cell, so
  // a test sees what the cell really holds.
  Gemstone* At(int32_t c, int32_t r) { return CellGridManager::GetGemstone(c, r, true, true); }
};

TEST_F(CellGridManagerTest, CellPositionsFollowTheBoardPitch) {
  const Vector3 p = GemstoneDataModel::CellToLocalPosition(3, 2);
  // Column 3 gives 3.66 - 4.85 = -1.19, and row 2 gives 2.44 - 5.75 = -3.31.
  EXPECT_FLOAT_EQ(p.x, 3 * 1.22f - 4.85f);
  EXPECT_FLOAT_EQ(p.y, 2 * 1.22f - 5.75f);
  Layout({"R"});
  Gemstone* item = MakePiece(GT::Bomb, 40);
  item->set_isItem(true);
  EXPECT_FLOAT_EQ(item->DataModel().GetCellLocalPosition(0, 0).z, -0.01f);
}

TEST_F(CellGridManagerTest, ASpawnCellHidesItsPieceUnlessNewFillsAreIncluded) {
  CellGridManager::initCheckerboard(5, 10);
  // The fill point is row 8, and the spawn cell is the one above it, row 9. isFillIndex answers
  // for the spawn cell, isDropFillIndex for the fill point.
  CellGridManager::SetFillIndex(3, 8, 1);
  Gemstone* fresh = MakePiece(GT::Red, 3);
  Place(3, 9, fresh);
  EXPECT_TRUE(CellGridManager::isFillIndex(3, 9));
  EXPECT_FALSE(CellGridManager::isFillIndex(3, 8));
  EXPECT_FALSE(CellGridManager::isFillIndex(-2, 9));  // off the board, not another column's key
  // The piece is hidden whether or not covers are ignored; the last flag alone brings it out.
  EXPECT_EQ(CellGridManager::GetGemstone(3, 9, true, false), nullptr);
  EXPECT_EQ(CellGridManager::GetGemstone(3, 9, false, false), nullptr);
  EXPECT_EQ(CellGridManager::GetGemstone(3, 9, true, true), fresh);
  EXPECT_TRUE(CellGridManager::GetGemstones(false, false, false, true).empty());
  EXPECT_TRUE(CellGridManager::isDropFillIndex(3, 8));
  ASSERT_NE(CellGridManager::GetFillIndex(3), nullptr);
  EXPECT_EQ(CellGridManager::GetFillIndex(3)->front().DropY, 8);
  EXPECT_TRUE(CellGridManager::GetDropFills().empty());  // a plain fill point is no drop fill
}

TEST_F(CellGridManagerTest, FallTargetsOnSmallBoards) {
  struct Row {
    std::string name;
    std::vector<std::string> board;
    Vector2Int piece;
    Vector2Int target;
  };
  // A target equal to the piece's own cell means it does not fall. In the third board a blocker at
  // (1, 1) closes the column over (1, 0), so red may slip in diagonally. In the fifth that cell is
  // empty and the column could still be filled from above, so red stays.
  const std::vector<Row> rows = {
      {"straight down into the first empty cell", {"R.", "..", "BG"}, {0, 2}, {0, 1}},
      {"resting on a piece", {"R", "B"}, {0, 1}, {0, 1}},
      {"over a blocker, down the open diagonal", {"R#", "#."}, {0, 1}, {1, 0}},
      {"both diagonals open: the lower right", {"#R#", ".#."}, {1, 1}, {2, 0}},
      {"a diagonal fed from above stays shut", {"R.", "#."}, {0, 1}, {0, 1}},
      {"the board's edge", {"#R", "B#"}, {1, 1}, {1, 1}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Layout(row.board);
    Gemstone* piece = At(row.piece.x, row.piece.y);
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->DataModel().GetFallinPos(), row.target);
    CellGridManager::ClearGemstone();
  }
}

TEST_F(CellGridManagerTest, TheTwoDiagonalFallPointsPreferOppositeSides) {
  Layout({"#R#", ".#."});
  Gemstone* piece = At(1, 1);
  EXPECT_EQ(piece->DataModel().getNextFallPoint(), Vector2Int(2, 0));  // the fall rule: lower right
  EXPECT_EQ(piece->getNextFallPoint(), Vector2Int(0, 0));              // the stand-still test: lower left
  // Nothing has started to move, but the piece in row 1 has a diagonal way out, and that is enough
  // for its row not to count as still. Row 0 holds just a blocker.
  EXPECT_FALSE(CellGridManager::isRowStandStill(1));
  EXPECT_TRUE(CellGridManager::isRowStandStill(0));
}

TEST_F(CellGridManagerTest, AFallingPieceBelowBlocksItsCellForAMoment) {
  Layout({"R", ".", "B"});
  Gemstone* red = At(0, 2);
  Gemstone* blue = At(0, 0);
  LiftAboveItsCell(blue, 0.5f);  // still above its cell, so it stays falling
  blue->DataModel().ChangeFallin({0, 0});
  // Cell (0, 1) is empty throughout; what changes the answer is how long blue has been falling.
  // Blue hangs 0.5 above row 0, which is 2 * 1.22 - 0.5 = 1.94 below red.
  blue->set_fallInTime(0.01f);
  EXPECT_FALSE(red->DataModel().IsVaildFallinPos(0, 1));
  EXPECT_EQ(red->DataModel().GetFallinPos(), Vector2Int(0, 2));
  blue->set_fallInTime(0.3f);  // well into its fall and far below: no longer in the way
  EXPECT_TRUE(red->DataModel().IsVaildFallinPos(0, 1));
  EXPECT_EQ(red->DataModel().GetFallinPos(), Vector2Int(0, 1));
}

TEST_F(CellGridManagerTest, APieceHangingAboveItsRowQueuesBehindThePieceBelow) {
  Layout({"R", "B"});
  Gemstone* red = At(0, 1);
  Gemstone* blue = At(0, 0);
  LiftAboveItsCell(blue, 0.2f);  // the piece below sits high: within 1.24 of the red gem once that hangs 0.1 up
  // The gap is now 1.22 + 0.09 - 0.2 = 1.11, already under 1.24, yet red may fall because it hangs
  // less than 0.1 above its row.
  LiftAboveItsCell(red, 0.09f);
  EXPECT_TRUE(red->DataModel().CanFallin());  // under 0.1 above its row: no overlap test
  // The lifts add up, 0.09 + 0.01 = 0.1, so the overlap test now applies and finds blue 1.12
  // below.
  LiftAboveItsCell(red, 0.01f);
  EXPECT_FALSE(red->DataModel().CanFallin());
  EXPECT_EQ(red->DataModel().CheckOverlayGemstone(1.24f), blue);
  // With blue back on its cell the gap is 1.22 + 0.1 = 1.32, more than 1.24.
  LiftAboveItsCell(blue, -0.2f);
  EXPECT_TRUE(red->DataModel().CanFallin());

  // The way below is clear at this point, so the lock alone holds the piece back.
  red->set_isLock(true);
  EXPECT_FALSE(red->DataModel().CanFallin());
}

TEST_F(CellGridManagerTest, CheckBelowFallInSeesEmptyCellsAndCovers) {
  Layout({"R", ".", "B"});
  EXPECT_TRUE(CellGridManager::checkBelowFallIn(0, 2, At(0, 2)));
  EXPECT_TRUE(CellGridManager::checkBelowFallIn(Vector2Int(0, 2)));
  EXPECT_FALSE(CellGridManager::checkBelowFallIn(0, 1, nullptr));  // a resting piece below, then the floor
  CellGridManager::SetFreezeCellGrid(0, 1, 1.0f, Const::GridFreezeType::Replace);
  EXPECT_FALSE(CellGridManager::checkBelowFallIn(0, 2, At(0, 2)));  // a cell being replaced is not open

  CellGridManager::ClearGemstone();
  Layout({"R", "G"});
  CellGridManager::SetCellItem(0, 0, MakePiece(GT::Chain, 149));
  EXPECT_FALSE(CellGridManager::checkBelowFallIn(0, 1, At(0, 1)));
}

TEST_F(CellGridManagerTest, StandStillTests) {
  auto pieces = Layout({"RG", "BY"});
  EXPECT_TRUE(CellGridManager::isAllStandStill());

  LiftAboveItsCell(pieces[{1, 1}], 0.5f);  // still above its cell, so it stays falling
  pieces[{1, 1}]->DataModel().ChangeFallin({1, 1});
  // The extra parentheses are needed: the macro would otherwise split its argument at the comma
  // inside the braces.
  ASSERT_TRUE((pieces[{1, 1}]->isFallIn()));
  EXPECT_FALSE(CellGridManager::isAllStandStill());
  pieces[{1, 1}]->DataModel().ChangeIdle();
  // A lock unsettles the board on its own, with the piece at rest in its cell.
  pieces[{0, 0}]->set_isLock(true);
  EXPECT_FALSE(CellGridManager::isAllStandStill());
  pieces[{0, 0}]->set_isLock(false);
  CellGridManager::SetFreezeCellGrid(1, 0, 0.1f, Const::GridFreezeType::Default);
  EXPECT_FALSE(CellGridManager::isAllStandStill());
  // The frame update counts the freeze down: 0.1 s less 0.1 s leaves none, and the board is still
  // again.
  CellGridManager::updateGemstonesByFrame(0.1f);
  EXPECT_TRUE(CellGridManager::isAllStandStill());

  // An empty fill point is still waiting for its refill.
  CellGridManager::ClearGemstone();
  Layout({"..", "BY"});
  CellGridManager::SetFillIndex(0, 0, 1);
  EXPECT_TRUE(CellGridManager::isAllStandStill());  // the fill point holds a piece
  // This leaves the fill point empty, and its row now waits for a piece. Row 1 is empty as well
  // but has no fill point, so it still counts as still.
  CellGridManager::RemoverGemstone(0, 0, true);
  EXPECT_FALSE(CellGridManager::isAllStandStill());
  EXPECT_FALSE(CellGridManager::isRowStandStill(0));
  EXPECT_TRUE(CellGridManager::isRowStandStill(1));
}

TEST_F(CellGridManagerTest, TheFrameCheckClearsAMisplacedPiece) {
  auto pieces = Layout({"RB"});
  Gemstone* red = pieces[{0, 0}];
  // This changes the piece's own idea of its cell and leaves the grid alone, which makes the two
  // disagree.
  red->SetPosition(1, 1, false);  // the model says another cell than the one holding it
  CellGridManager::updateGemstonesByFrame(0.016f);
  EXPECT_TRUE(log_.Contains(LogType::Error, "Check Gemstone position error! column:0 row:0 gem:1,1"));
  EXPECT_EQ(CellGridManager::GetCellGrid(0, 0)->gem(), nullptr);
  // The check empties the cell but does not unregister the piece, so it can still be found by its
  // id.
  EXPECT_EQ(CellGridManager::GetGemstoneByInstanceId(red->InstanceId()), red);  // still registered
  EXPECT_EQ(log_.Count(LogType::Error), 1u);
}

TEST_F(CellGridManagerTest, RefusedPlacementsAreLogged) {
  Layout({"R.", "B."});
  Gemstone* grass = MakePiece(GT::Grass, 31);
  CellGridManager::SetCellItem(0, 5, grass);  // a row beyond the board is refused like a column
  EXPECT_TRUE(log_.Contains(LogType::Error, "SetCellItem out of board:0,5 tiled:31"));
  // A refused item is not registered either, so a failed call leaves no trace but the log line.
  EXPECT_EQ(CellGridManager::GetGemstoneByInstanceId(grass->InstanceId()), nullptr);
  CellGridManager::SetCellItem(1, 0, grass);
  EXPECT_EQ(CellGridManager::GetCellGrid(1, 0)->grass.get(), grass);
  EXPECT_FLOAT_EQ(grass->transform().localPosition().z, 0.1f);

  Gemstone* red = At(0, 1);
  // Blue stands in the target cell, so the move is refused and both pieces keep their places.
  CellGridManager::GemstoneMoveTo(red, 0, 0, true, true);
  EXPECT_TRUE(log_.Contains(LogType::Error, "GemstoneMoveTo tiled:3 target gemstone exist:0,0 type:Blue"));
  EXPECT_EQ(At(0, 1), red);
  // This form takes the piece's data model. A move that goes through fills the new cell, empties
  // the old one and takes the transform along, here to x = 1.22 - 4.85 = -3.63.
  CellGridManager::GemstoneMoveTo(red->DataModel(), 1, 1, true);
  EXPECT_EQ(At(1, 1), red);
  EXPECT_EQ(At(0, 1), nullptr);
  EXPECT_FLOAT_EQ(red->transform().localPosition().x, 1 * 1.22f - 4.85f);
  CellGridManager::GemstoneMoveTo(At(0, 0)->DataModel(), 5, 5, true);  // no such cell: nothing
  // Red stands in (1, 1), but its model now names (0, 0), where blue is. The move checks that the
  // named cell holds the moving piece and stops with an error.
  red->SetPosition(0, 0, false);
  CellGridManager::GemstoneMoveTo(red->DataModel(), 1, 0, true);
  EXPECT_TRUE(log_.Contains(LogType::Error, "GemstoneMoveTo dataModel wrong pos:0,0"));

  Gemstone* nameless = MakePiece(GT::Red, 3);
  // An id of 0 counts as not set; the number in the message is the piece's tile.
  nameless->set_InstanceId(0);
  CellGridManager::addNewGemstone(nameless);
  EXPECT_TRUE(log_.Contains(LogType::Error, "没有正确设置InstanceId:3"));
}

TEST_F(CellGridManagerTest, BoardQueries) {
  auto pieces = Layout({"...", "R.G", "#B."});
  const auto side = CellGridManager::GetCurrentPointSide(0, 1);
  // The four numbers are the first and last occupied column of the row, then the lowest and
  // highest occupied row of the column. Row 1 has pieces at columns 0 and 2, and column 0 has the
  // blocker at row 0 and red at row 1. A line without pieces gives -1 twice, as row 2 does next.
  EXPECT_EQ(side, (std::array<float, 4>{0.0f, 2.0f, 0.0f, 1.0f}));
  EXPECT_EQ(CellGridManager::GetCurrentPointSide(1, 2), (std::array<float, 4>{-1.0f, -1.0f, 0.0f, 0.0f}));
  EXPECT_EQ(CellGridManager::GetGamestoneList().size(), 3u);  // the blocker is static
  EXPECT_EQ(CellGridManager::GetNormalGemstones(false, false, true).size(), 3u);
  EXPECT_EQ(CellGridManager::GetCountByType(GT::Red, false), 1);
  const auto counts = CellGridManager::GetCountByTypeList({GT::Green, GT::Pink}, true);
  EXPECT_EQ(counts.at(GT::Green), 1);
  // A type with no piece on the board still gets an entry, with the count 0.
  EXPECT_EQ(counts.at(GT::Pink), 0);
  // The lookup goes one row up in number: (1, 0) looks at the empty (1, 1), and (0, 0) finds red
  // at (0, 1).
  EXPECT_EQ(CellGridManager::GetBelowGemstone(1, 0), nullptr);
  EXPECT_EQ(CellGridManager::GetBelowGemstone(0, 0), (pieces[{0, 1}]));
  // Green in row 1 has an empty cell under it and ends in row 0; a start in row 0 stays there.
  EXPECT_EQ(CellGridManager::getFinalDropIndex(2, 1), 0);
  EXPECT_EQ(CellGridManager::getNextDropIndex(1, 0), 0);
}

TEST_F(CellGridManagerTest, TileIdsMapToPieceTypes) {
  struct Row {
    int32_t tile;
    int32_t type;
  };
  // A tile number is not its type number, as tile 3 with type 4 shows. Tile 207 has a type of its
  // own between two runs of tiles that give -999, so the runs must not be joined into one range.
  std::vector<Row> rows = {{6, 6}, {3, 4}, {207, 41}, {9000, 1000}, {238, -999}, {1082, -999}};
  for (int32_t t = 197; t <= 206; ++t) rows.push_back({t, -999});
  for (int32_t t = 208; t <= 221; ++t) rows.push_back({t, -999});
  for (const Row& row : rows)
    EXPECT_EQ(static_cast<int32_t>(CellGridManager::TiledIdToGemstoneType(row.tile)), row.type) << row.tile;
}

class ShuffleTest : public CellGridManagerTest {
 protected:
  // A multiset, because the boards hold two reds and a plain set would miss a lost duplicate.
  std::multiset<int32_t> Types() {
    std::multiset<int32_t> types;
    for (Gemstone* g : CellGridManager::GetGamestoneList()) types.insert(static_cast<int32_t>(g->gemstoneType()));
    return types;
  }
  // Compares the objects themselves: a shuffle has to move the pieces it finds and not make new
  // ones.
  std::set<Gemstone*> Pieces() {
    auto list = CellGridManager::GetGamestoneList();
    return {list.begin(), list.end()};
  }
};

TEST_F(ShuffleTest, KeepsThePiecesAndStopsAtTheFirstArrangementWithALine) {
  Layout({"RGB", "YPR"});
  const auto types = Types();
  const auto pieces = Pieces();
  // Eight refusals, then a yes. The six pieces of the board ask one question each per try, so the
  // yes comes at the third piece of the second try.
  hints.answers = {false, false, false, false, false, false, false, false, true};
  CellGridManager::ExchangeAllGemstone();
  EXPECT_EQ(hints.asked, 9);  // six placements of the first try, three of the second, then no more questions
  EXPECT_EQ(Types(), types);
  EXPECT_EQ(Pieces(), pieces);
  for (int32_t c = 0; c < 3; ++c)
    for (int32_t r = 0; r < 2; ++r) {
      Gemstone* g = At(c, r);
      ASSERT_NE(g, nullptr);
      // The grid and the piece's own model must name the same cell after the shuffle.
      EXPECT_EQ(g->DataModel().CellPosition(), Vector2Int(c, r));
    }

  // With displays off the pieces arrive after 0.3 s; the board is checked 0.6 s after the shuffle.
  EXPECT_TRUE(CellGridManager::isShuffle);
  EXPECT_TRUE(At(0, 0)->isMoveing());
  level.Advance(300);
  for (Gemstone* g : CellGridManager::GetGamestoneList()) {
    EXPECT_FALSE(g->isMoveing());
    const Vector3 cell = GemstoneDataModel::CellToLocalPosition(g->ColumnIndex(), g->RowIndex());
    EXPECT_FLOAT_EQ(g->transform().localPosition().x, cell.x);
    EXPECT_FLOAT_EQ(g->transform().localPosition().y, cell.y);
  }
  // At 0.3 s the pieces have arrived, but the check is not due for another 0.3 s.
  EXPECT_TRUE(level.boardChecks.empty());
  level.Advance(300);
  EXPECT_FALSE(CellGridManager::isShuffle);
  EXPECT_EQ(level.boardChecks, (std::vector<GT>{GT::None}));
}

TEST_F(ShuffleTest, AfterFiveFailuresTheLastArrangementStillTweens) {
  // The fixture turns displays off; turning them on makes the pieces travel by tween and not by
  // the level's time tasks.
  Global::ShowGemDisplay = true;
  Layout({"RGB", "YPR"});
  const auto types = Types();
  // The script is empty, so each question is answered with no: five tries of six placements make
  // 30.
  CellGridManager::ExchangeAllGemstone();
  EXPECT_EQ(hints.asked, 30);
  EXPECT_EQ(Types(), types);
  std::vector<Gemstone*> moving;
  // The moving pieces are collected before time advances, since none would be found moving
  // afterwards.
  for (Gemstone* g : CellGridManager::GetGamestoneList())
    if (g->isMoveing()) moving.push_back(g);
  EXPECT_EQ(moving.size(), 6u);
  Step(0.1f, 4);  // the 0.3 s tweens finish
  for (Gemstone* g : moving) {
    EXPECT_FALSE(g->isMoveing());
    const Vector3 cell = GemstoneDataModel::CellToLocalPosition(g->ColumnIndex(), g->RowIndex());
    EXPECT_NEAR(g->transform().localPosition().x, cell.x, 1e-4f);
    EXPECT_NEAR(g->transform().localPosition().y, cell.y, 1e-4f);
  }
}

TEST_F(ShuffleTest, FewerThanFourMovablePiecesStayPut) {
  auto pieces = Layout({"RGY", "BP#"});
  // Six cells, less the blocker, this blue and the covered pink, leave red, green and yellow:
  // three pieces, one short of the four a shuffle needs.
  pieces[{0, 0}]->set_isUnShuffe(true);
  CellGridManager::SetCellItem(1, 0, MakePiece(GT::Icecream, 33));  // a covered gem stays too
  CellGridManager::ExchangeAllGemstone();
  // No question asked and no shuffle flag set: the call gives up before it moves anything.
  EXPECT_EQ(hints.asked, 0);
  EXPECT_FALSE(CellGridManager::isShuffle);
  for (Gemstone* g : CellGridManager::GetGamestoneList()) EXPECT_FALSE(g->isMoveing());
  EXPECT_EQ(At(0, 1), (pieces[{0, 1}]));
}

}  // namespace
}  // namespace Vantor::testing
