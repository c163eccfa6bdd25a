#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "tests/board/BoardFixture.h"

namespace Vantor::testing {
namespace {

using platform::Vector2Int;

class PieceRemovalTest : public BoardTest {};

// Taking a piece off the board by the piece: in each column the lowest cell whose main slot holds it lets it
// go, the registry forgets it, and the answer says whether any cell held it. Cells holding other pieces keep
// them.
TEST_F(PieceRemovalTest, APieceLeavesTheLowestCellHoldingItInEachColumn) {
  struct Row {
    std::string name;
    std::vector<Vector2Int> holders;  // cells whose main slot gets the piece, in order
    std::vector<Vector2Int> emptied;  // the cells left empty
    std::vector<Vector2Int> keeping;  // the cells that still hold it
    bool removed;
  };
  const std::vector<Row> rows = {
      {"held by no cell", {}, {}, {}, false},
      {"held by one cell", {{1, 2}}, {{1, 2}}, {}, true},
      {"held by two cells of one column: the lower one lets go", {{2, 1}, {2, 0}}, {{2, 0}}, {{2, 1}}, true},
      {"held by two cells of two columns", {{0, 1}, {2, 2}}, {{0, 1}, {2, 2}}, {}, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Layout({"RGB", "GBR", "BRG"});
    Gemstone* piece = MakePiece(GT::Yellow, 4);
    for (const Vector2Int cell : row.holders) CellGridManager::SetGemstone(cell.x, cell.y, piece);
    const int32_t id = piece->InstanceId();

    EXPECT_EQ(CellGridManager::RemoverGemstone(piece), row.removed);

    auto listed = [](const std::vector<Vector2Int>& cells, Vector2Int cell) {
      for (const Vector2Int c : cells)
        if (c == cell) return true;
      return false;
    };
    for (int32_t c = 0; c < 3; ++c)
      for (int32_t r = 0; r < 3; ++r) {
        const Gemstone* held = CellGridManager::GetCellGrid(c, r)->gem();
        if (listed(row.emptied, {c, r})) {
          EXPECT_EQ(held, nullptr) << c << "," << r;
        } else if (listed(row.keeping, {c, r})) {
          EXPECT_EQ(held, piece) << c << "," << r;
        } else {
          ASSERT_NE(held, nullptr) << c << "," << r;
          EXPECT_NE(held, piece) << c << "," << r;
        }
      }
    EXPECT_EQ(CellGridManager::GetGemstoneByInstanceId(id), nullptr);
    EXPECT_FALSE(piece->isNewFill());
    CellGridManager::ClearGemstone();
  }
}

// A piece that a cell held once and left (it moved on) is taken only from the cell that holds it now.
TEST_F(PieceRemovalTest, APieceThatMovedOnLeavesOnlyItsNewCell) {
  auto pieces = Layout({"R.", "GB"});
  Gemstone* red = pieces[{0, 1}];
  CellGridManager::GemstoneMoveTo(red, 1, 1, false, true);
  ASSERT_EQ(CellGridManager::GetCellGrid(1, 1)->gem(), red);
  ASSERT_EQ(CellGridManager::GetCellGrid(0, 1)->gem(), nullptr);

  EXPECT_TRUE(CellGridManager::RemoverGemstone(red));
  EXPECT_EQ(CellGridManager::GetCellGrid(1, 1)->gem(), nullptr);
  Gemstone* green = pieces[{0, 0}];
  Gemstone* blue = pieces[{1, 0}];
  EXPECT_EQ(CellGridManager::GetCellGrid(0, 0)->gem(), green);
  EXPECT_EQ(CellGridManager::GetCellGrid(1, 0)->gem(), blue);
  EXPECT_FALSE(CellGridManager::RemoverGemstone(red));
}

// The fill points of a column as set, sorted by row; none for a column without any, a column off the board,
// or after the board is built again.
TEST_F(PieceRemovalTest, FillPointsReadBackByColumnUntilTheBoardIsBuiltAgain) {
  CellGridManager::initCheckerboard(4, 5);
  CellGridManager::SetFillIndex(2, 5, 1);
  CellGridManager::SetFillIndex(0, 5, 1);
  CellGridManager::SetFillIndex(2, 3, 2);
  CellGridManager::SetFillIndex(-1, 4, 1);

  const auto* column2 = CellGridManager::GetFillIndex(2);
  ASSERT_NE(column2, nullptr);
  ASSERT_EQ(column2->size(), 2u);
  EXPECT_EQ((*column2)[0].Y, 3);
  EXPECT_EQ((*column2)[0].Type, 2);
  EXPECT_EQ((*column2)[1].Y, 5);
  ASSERT_NE(CellGridManager::GetFillIndex(0), nullptr);
  EXPECT_EQ(CellGridManager::GetFillIndex(0)->size(), 1u);
  EXPECT_EQ(CellGridManager::GetFillIndex(1), nullptr);
  EXPECT_EQ(CellGridManager::GetFillIndex(3), nullptr);
  EXPECT_EQ(CellGridManager::GetFillIndex(7), nullptr);
  ASSERT_NE(CellGridManager::GetFillIndex(-1), nullptr);
  EXPECT_EQ((*CellGridManager::GetFillIndex(-1))[0].Y, 4);

  CellGridManager::initCheckerboard(4, 5);
  for (int32_t c = -1; c < 4; ++c) EXPECT_EQ(CellGridManager::GetFillIndex(c), nullptr) << c;
  CellGridManager::SetFillIndex(1, 5, 1);
  ASSERT_NE(CellGridManager::GetFillIndex(1), nullptr);
  EXPECT_EQ((*CellGridManager::GetFillIndex(1))[0].X, 1);
  EXPECT_EQ(CellGridManager::GetFillIndex(2), nullptr);
}

}  // namespace
}  // namespace Vantor::testing
