#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "board/GemstoneDataModel.h"
#include "tests/board/PieceFramesFixture.h"

namespace Vantor::testing {
namespace {

using platform::Vector2Int;
using platform::Vector3;

class FallStepTest : public PieceFramesTest {};

// A piece 3 above its own cell falls 22 t^2 + 6.036 t: after one frame of 1/60 s 0.1067111 (22/3600 + 0.1006),
// after two 0.2256444 (88/3600 + 0.2012). A part linked to it keeps its offset of one cell up.
TEST_F(FallStepTest, APieceInMidAirFallsTheFormulasStepAndCarriesItsPartAlong) {
  CellGridManager::initCheckerboard(1, 6);
  Gemstone* main = MakePiece(GT::Red, 3);
  Place(0, 1, main);
  Gemstone* part = MakePiece(GT::Red, 3);
  part->DataModel().cellPosition = {0, 2};
  part->DataModel().mainGemstone = GemstoneRef(main);
  main->DataModel().childGemstones.emplace_back(part);
  LiftAboveItsCell(main, 3.0f);
  main->DataModel().ChangeFallin({0, 1});

  // Row 1 stands at 1.22 - 5.75 = -4.53; lifted 3 it starts at -1.53.
  Frame();
  ASSERT_TRUE(main->DataModel().IsState(GemstoneState::Fallin));
  EXPECT_NEAR(main->DataModel().LocalPosition().y, -1.6367111f, 1e-5f);
  EXPECT_NEAR(main->transform().localPosition().y, -1.6367111f, 1e-5f);
  EXPECT_NEAR(part->DataModel().LocalPosition().y, -0.4167111f, 1e-5f);
  EXPECT_NEAR(part->DataModel().LocalPosition().x, main->DataModel().LocalPosition().x, 1e-6f);
  EXPECT_TRUE(part->LocalPosFlag());

  Frame();
  EXPECT_NEAR(main->DataModel().LocalPosition().y, -1.7556444f, 1e-5f);
  EXPECT_NEAR(main->transform().localPosition().y, -1.7556444f, 1e-5f);
  EXPECT_NEAR(part->DataModel().LocalPosition().y, -0.5356444f, 1e-5f);
  EXPECT_NEAR(main->DataModel().fallInTime, 2.0f / 60.0f, 1e-6f);
}

// The diagonal fall point past cells that hold more than a main piece: a layer that stops falls shuts its
// cell, as the piece itself would.
TEST_F(FallStepTest, ADiagonalFallPointIsShutByAStopFillLayer) {
  struct Row {
    std::string name;
    std::vector<Vector2Int> stopFillLayers;
    std::vector<Vector2Int> plainLayers;
    Vector2Int target;
  };
  const std::vector<Row> rows = {
      {"both diagonals open: the lower right", {}, {}, {2, 0}},
      {"the lower right shut by a stop-fill layer: the lower left", {{2, 0}}, {}, {0, 0}},
      {"both shut: it stays", {{0, 0}, {2, 0}}, {}, {1, 1}},
      {"a layer that does not stop falls leaves the cell open", {}, {{2, 0}}, {2, 0}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Layout({"#R#", ".#."});
    for (const Vector2Int cell : row.stopFillLayers) {
      Gemstone* layer = MakePiece(GT::Chain, 6);
      layer->set_isNormal(false);
      layer->set_isStopFill(true);
      CellGridManager::SetCellItem(cell.x, cell.y, layer);
    }
    for (const Vector2Int cell : row.plainLayers) {
      Gemstone* layer = MakePiece(GT::Chain, 6);
      layer->set_isNormal(false);
      CellGridManager::SetCellItem(cell.x, cell.y, layer);
    }
    Gemstone* piece = CellGridManager::GetGemstone(1, 1, true, true);
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->DataModel().GetFallinPos(), row.target);
    CellGridManager::ClearGemstone();
  }
}

// A diagonal cell takes a piece only when nothing can come down its own column: the open top or a piece
// above feeds it, a stop-fill (a layer, or the main piece of a plain cell) shuts its column.
TEST_F(FallStepTest, AColumnAboveADiagonalCellFeedsItUnlessAStopFillShutsIt) {
  struct Row {
    std::string name;
    std::vector<std::string> board;
    bool stopFillLayerAbove;
    bool pieceAboveStopsFill;
    Vector2Int target;
  };
  const std::vector<Row> rows = {
      {"fed from the open top: it stays", {"R.", "#."}, false, false, {0, 1}},
      {"a stop-fill layer above the diagonal cell: down the diagonal", {"R.", "#."}, true, false, {1, 0}},
      {"fed by the piece above: it stays", {"RB", "#."}, false, false, {0, 1}},
      {"the piece above stops fills: down the diagonal", {"RB", "#."}, false, true, {1, 0}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto pieces = Layout(row.board);
    if (row.stopFillLayerAbove) {
      Gemstone* layer = MakePiece(GT::Chain, 6);
      layer->set_isNormal(false);
      layer->set_isStopFill(true);
      CellGridManager::SetCellItem(1, 1, layer);
    }
    if (row.pieceAboveStopsFill) pieces[{1, 1}]->set_isStopFill(true);
    Gemstone* piece = pieces[{0, 1}];
    EXPECT_EQ(piece->DataModel().GetFallinPos(), row.target);
    CellGridManager::ClearGemstone();
  }
}

}  // namespace
}  // namespace Vantor::testing
