#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "board/BoardVersion.h"

namespace Vantor::testing {
namespace {

// What each kind of write moves, seen from column 2 and its cell (2, 3): the board, the column's scan stamp,
// its shape stamp, the cell's stamp, the column's stamp of unnamed changes, and the stamp of every column.
// A write of a piece's place alone leaves the shape stamp where it was.
TEST(BoardVersionTest, EachWriteMovesItsStamps) {
  struct Moves {
    uint64_t board, column, shape, cell, unnamed, any;
  };
  struct Row {
    std::string name;
    std::function<void()> write;
    Moves moves;
  };
  const std::vector<Row> rows = {
      {"a place in the cell", [] { BoardVersion::TouchPlace(2, 3); }, {1, 1, 0, 1, 0, 0}},
      {"a place above the kept rows", [] { BoardVersion::TouchPlace(2, 70); }, {1, 1, 0, 0, 1, 0}},
      {"a place in another column", [] { BoardVersion::TouchPlace(3, 3); }, {1, 0, 0, 0, 0, 0}},
      {"a place beyond the kept columns", [] { BoardVersion::TouchPlace(70, 3); }, {1, 0, 0, 0, 0, 1}},
      {"a place left of the board", [] { BoardVersion::TouchPlace(-1, 3); }, {1, 0, 0, 0, 0, 0}},
      {"the cell", [] { BoardVersion::Touch(2, 3); }, {1, 1, 1, 1, 0, 0}},
      {"the column", [] { BoardVersion::Touch(2); }, {1, 1, 1, 0, 1, 0}},
      {"no column named", [] { BoardVersion::Touch(); }, {1, 0, 0, 0, 0, 1}},
      {"a place and the cell",
       [] {
         BoardVersion::TouchPlace(2, 3);
         BoardVersion::Touch(2, 3);
       },
       {2, 2, 1, 2, 0, 0}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const Moves before{BoardVersion::Board(),    BoardVersion::Column(2),  BoardVersion::Shape(2),
                       BoardVersion::Cell(2, 3), BoardVersion::Unnamed(2), BoardVersion::AnyColumn()};
    row.write();
    EXPECT_EQ(BoardVersion::Board() - before.board, row.moves.board);
    EXPECT_EQ(BoardVersion::Column(2) - before.column, row.moves.column);
    EXPECT_EQ(BoardVersion::Shape(2) - before.shape, row.moves.shape);
    EXPECT_EQ(BoardVersion::Cell(2, 3) - before.cell, row.moves.cell);
    EXPECT_EQ(BoardVersion::Unnamed(2) - before.unnamed, row.moves.unnamed);
    EXPECT_EQ(BoardVersion::AnyColumn() - before.any, row.moves.any);
  }
}

}  // namespace
}  // namespace Vantor::testing
