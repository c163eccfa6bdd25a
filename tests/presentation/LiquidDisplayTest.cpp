#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "board/CellGridInfo.h"
#include "board/CellGridManager.h"
#include "obstacles/ObstaclesFixture.h"
#include "platform/scene/SceneObject.h"
#include "presentation/GroupedBlockerViews.h"
#include "presentation/LiquidDisplay.h"

namespace Vantor::testing {
namespace {

// The piece rule by presence of the vertical edge neighbour A, the horizontal edge neighbour B and the
// diagonal AB, with and without joining pieces for diagonal neighbours.
TEST(LiquidDisplayRuleTest, EightRowsWithAndWithoutConnect) {
  struct Row {
    bool a, b, ab;
    const char* on;
    const char* off;
  };
  const Row rows[] = {
      {true, true, true, "fillL", "fillL"},      {true, true, false, "outsideCorner", "outsideCorner"},
      {true, false, false, "lineV", "lineV"},    {false, true, false, "lineH", "lineH"},
      {true, false, true, "connect", ""},        {false, true, true, "connect", ""},
      {false, false, true, "connect", "corner"}, {false, false, false, "corner", "corner"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.a ? "A" : "-") + (row.b ? "B" : "-") + (row.ab ? "AB" : "--"));
    EXPECT_EQ(LiquidDisplay::PieceFor(row.a, row.b, row.ab, true), row.on);
    EXPECT_EQ(LiquidDisplay::PieceFor(row.a, row.b, row.ab, false), row.off);
  }
}

TEST(LiquidDisplayRuleTest, TheReducedRuleHasNoConnectAndNoEmptyName) {
  EXPECT_EQ(ReducedJoinPiece(true, true, true), "fillL");
  EXPECT_EQ(ReducedJoinPiece(true, true, false), "outsideCorner");
  EXPECT_EQ(ReducedJoinPiece(true, false, true), "lineV");
  EXPECT_EQ(ReducedJoinPiece(false, true, true), "lineH");
  EXPECT_EQ(ReducedJoinPiece(false, false, true), "corner");
  EXPECT_EQ(ReducedJoinPiece(false, false, false), "corner");
}

// Glass laid over cells of a level board; the drawing takes the glass of a cell as its like cover.
class LiquidDisplayBoardTest : public ObstaclesTest {
 protected:
  void Start(const std::vector<Cell>& glass, const std::map<Cell, int32_t>& tiles = {}) {
    nlohmann::json doc = LevelDoc(NineByNine(tiles), 20, {{1, 50}}, 0);
    for (const Cell& cell : glass) doc["cellData"][static_cast<size_t>(cell.second * 9 + cell.first)]["glass"] = 153;
    AddLevel(7, doc);
    StartLevel(7);
    ASSERT_TRUE(controller().BoardInitFinish());
    root = platform::SceneObject::Create("cover");
    for (const char* quarter : {"TL", "TR", "BL", "BR"}) {
      platform::SceneObject* node = platform::SceneObject::Create(quarter);
      node->transform().SetParent(&root->transform(), false);
      for (const char* piece : {"fillL", "outsideCorner", "lineV", "lineH", "connect", "corner"})
        platform::SceneObject::Create(piece)->transform().SetParent(&node->transform(), false);
    }
  }
  ~LiquidDisplayBoardTest() override {
    if (root != nullptr) platform::DestroyImmediate(root);
  }
  /// The quarters' shown pieces in the order BR, TR, TL, BL ("" for a quarter with nothing shown).
  std::vector<std::string> Shown() const {
    std::vector<std::string> out;
    for (std::string_view quarter : LiquidDisplay::kQuarters) {
      platform::Transform* node = root->transform().Find(std::string(quarter));
      std::string on;
      for (int32_t i = 0; i < node->childCount(); ++i)
        if (node->GetChild(i)->sceneObject().activeSelf())
          on += (on.empty() ? "" : "+") + node->GetChild(i)->sceneObject().name();
      out.push_back(on);
    }
    return out;
  }
  LiquidDisplay Drawing(bool connect = true) const {
    LiquidDisplay drawing(&root->transform(), [](CellGridInfo& cell) { return cell.glass.get(); });
    drawing.set_SupportConnect(connect);
    return drawing;
  }
  platform::SceneObject* root = nullptr;
};

using V = std::vector<std::string>;

TEST_F(LiquidDisplayBoardTest, ABlockInTheCornerJoinsInsideAndTreatsTheOutsideAsAbsent) {
  Start({{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}});
  LiquidDisplay drawing = Drawing();
  drawing.UpdateShow(1, 1);
  EXPECT_EQ(Shown(), (V{"fillL", "fillL", "fillL", "fillL"}));
  // The board's corner cell: below and left are off the board.
  drawing.UpdateShow(0, 0);
  EXPECT_EQ(Shown(), (V{"lineH", "fillL", "lineV", "corner"}));
  // The block's top-right cell (2, 2): below, left and below-left are glass.
  drawing.UpdateShow(2, 2);
  EXPECT_EQ(Shown(), (V{"lineV", "corner", "lineH", "fillL"}));
}

TEST_F(LiquidDisplayBoardTest, DiagonalNeighboursJoinOnlyWithConnect) {
  // (4, 4) with glass above-right only; (6, 4) with glass above and above-right.
  Start({{4, 4}, {5, 5}, {6, 4}, {6, 5}, {7, 5}});
  LiquidDisplay on = Drawing(true);
  on.UpdateShow(4, 4);
  EXPECT_EQ(Shown(), (V{"corner", "connect", "corner", "corner"}));
  LiquidDisplay off = Drawing(false);
  off.UpdateShow(4, 4);
  EXPECT_EQ(Shown(), (V{"corner", "corner", "corner", "corner"}));
  on.UpdateShow(6, 4);
  EXPECT_EQ(Shown()[1], "connect");
  off.UpdateShow(6, 4);
  EXPECT_EQ(Shown()[1], "");
  // Without a filter nothing is like: corners everywhere.
  LiquidDisplay bare(&root->transform());
  bare.UpdateShow(6, 4);
  EXPECT_EQ(Shown(), (V{"corner", "corner", "corner", "corner"}));
}

// Blocks join only with blocks of their own tile in the main places around them: a SunnyDollB beside a
// SunnyDollA row draws a corner towards it, and a diagonal alone draws no joining piece.
TEST_F(LiquidDisplayBoardTest, BlocksJoinOnlyWithTheirOwnTile) {
  Start({}, {{{2, 4}, 115}, {{3, 4}, 115}, {{2, 5}, 115}, {{3, 5}, 115}, {{4, 4}, 116}, {{5, 5}, 116}});
  DrawJoinedWithSameTile(root, *At(3, 4));
  // BR: below no, right a B cup: corner. TR: above and above-left... above (3, 5) yes, right no: lineV.
  // TL: above, left and above-left all A: fillL. BL: left only: lineH.
  EXPECT_EQ(Shown(), (V{"corner", "lineV", "fillL", "lineH"}));
  DrawJoinedWithSameTile(root, *At(4, 4));
  // Its only like neighbour is diagonal (5, 5): corners all round.
  EXPECT_EQ(Shown(), (V{"corner", "corner", "corner", "corner"}));
}

}  // namespace
}  // namespace Vantor::testing
