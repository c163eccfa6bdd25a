#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "PlayFixture.h"
#include "board/Gemstone.h"
#include "board/GemstoneModelFactory.h"
#include "foundation/RandomUtils.h"
#include "play/ItemModel.h"

namespace Vantor::testing {
namespace {

using GT = Const::GemstoneType;
using platform::Vector2Int;

// The board build colours its placeholder cells before making their pieces. These tests build the same level
// that way (the default maker) and with a maker of its own that makes every placeholder piece first, as the
// build did before, and hold the two to the same board, the same ids and the same draws.
class DeferredPlaceholderTest : public PlayTest {
 protected:
  struct Heard {
    bool withPiece;
    int32_t id, tile, column, row;
  };
  struct Board {
    std::vector<int32_t> tiles;  // column by column, bottom up; -1 for no piece
    std::vector<int32_t> ids;
    std::vector<Heard> heard;
    int32_t nextDraw = 0;
  };

  ~DeferredPlaceholderTest() override {
    GemController::SetPieceWatcher({});
    GemController::SetPieceMaker({});
  }

  Board Build(int32_t seed, bool placeholderPieces) {
    if (placeholderPieces) {
      GemController::SetPieceMaker([](int32_t c, int32_t r, int32_t tile, platform::Transform* parent, bool view) {
        RegisterItemModels();
        return GemstoneModelFactory::createModel(c, r, tile, parent, view);
      });
    }
    Board board;
    GemController::SetPieceWatcher([&board](Gemstone* piece, int32_t id, int32_t tile, Vector2Int cell) {
      board.heard.push_back({piece != nullptr, id, tile, cell.x, cell.y});
    });
    controller().removerAllStone();
    Step();
    GemstoneModelFactory::ResetInstanceId();
    RandomUtils::InitLevelRandom(seed);
    controller().initMap();
    for (int32_t c = 0; c < CellGridManager::columnNum; ++c)
      for (int32_t r = 0; r < CellGridManager::rowNum; ++r) {
        Gemstone* piece = CellGridManager::GetGemstone(c, r, true, true);
        board.tiles.push_back(piece != nullptr ? piece->tiledId() : -1);
        board.ids.push_back(piece != nullptr ? piece->InstanceId() : 0);
      }
    board.nextDraw = RandomUtils::LevelRange(0, 1 << 30);
    GemController::SetPieceWatcher({});
    GemController::SetPieceMaker({});
    return board;
  }
};

TEST_F(DeferredPlaceholderTest, ColoursReadPlaceholdersThatHaveNoPieceYet) {
  // Set {1, 2}, no fill points; bottom row first in the working: (3,0) has the 2 2 to its left, so it is 1;
  // (4,0) then sees that 1 to its left with the 1 1 above: a 1 would close the square, so it is 2.
  auto doc = LevelDoc({{2, 3, 3, 1, 1}, {3, 2, 2, 14, 14}}, 10, {}, 0);
  doc["SetData"][0]["items"] = {1, 2};
  doc["SetData"][0]["cols"] = nlohmann::json::array();
  AddLevel(1, doc);
  StartLevel(1);
  for (int32_t seed : {1, 2, 3, 4, 5, 6}) {
    SCOPED_TRACE(seed);
    const Board board = Build(seed, false);
    // Column by column, bottom up.
    EXPECT_EQ((std::vector<int32_t>{3, 2, 2, 3, 2, 3, 1, 1, 2, 1}), board.tiles);
    for (int32_t c : {3, 4}) EXPECT_NE(GT::Set, CellGridManager::GetGemstone(c, 0, true, false)->gemstoneType());
  }
}

TEST_F(DeferredPlaceholderTest, TheBoardIdsDrawsAndPiecesHeardAreThoseOfBuiltPlaceholders) {
  // Placeholders side by side, one under a chain (its neighbours see the chain), one over grass (the grass
  // hides under it), three sets, and top-row placeholders on fill points (made as pieces at once, and
  // coloured with the others).
  auto doc = LevelDoc({{14, 1, 14, 15, 2}, {14, 14, 16, 14, 15}, {3, 14, 14, 16, 14}, {14, 15, 1, 14, 14}}, 10, {}, 1);
  doc["SetData"] = nlohmann::json::array({{{"name", "set1"}, {"items", {1, 2, 3}}, {"cols", {1}}, {"CreateRatio", 100}},
                                          {{"name", "set2"}, {"items", {2, 4}}, {"cols", nlohmann::json::array()}},
                                          {{"name", "set3"}, {"items", {1, 5, 5}}, {"cols", nlohmann::json::array()}}});
  const int32_t width = 5;
  doc["cellData"][1 * width + 1]["chain"] = 150;  // (1,1)
  doc["cellData"][0 * width + 3]["grass"] = 31;   // (3,0)
  AddLevel(1, doc);
  StartLevel(1);
  for (int32_t seed : {1, 7, 99, 2024, 31337}) {
    SCOPED_TRACE(seed);
    const Board built = Build(seed, true);
    const Board deferred = Build(seed, false);
    EXPECT_EQ(built.tiles, deferred.tiles);
    EXPECT_EQ(built.ids, deferred.ids);
    EXPECT_EQ(built.nextDraw, deferred.nextDraw);
    ASSERT_EQ(built.heard.size(), deferred.heard.size());
    int32_t withoutPiece = 0;
    for (size_t i = 0; i < built.heard.size(); ++i) {
      const Heard& a = built.heard[i];
      const Heard& b = deferred.heard[i];
      EXPECT_EQ(std::tie(a.id, a.tile, a.column, a.row), std::tie(b.id, b.tile, b.column, b.row)) << i;
      EXPECT_TRUE(a.withPiece);
      if (!b.withPiece) {
        ++withoutPiece;
        EXPECT_GE(b.tile, 14);
        EXPECT_LE(b.tile, 16);
        EXPECT_LT(b.row, 3);  // the fill row's placeholders are made
      }
    }
    EXPECT_EQ(13, withoutPiece);  // the placeholders below the top row
    // The fill row's placeholder pieces take colours as well.
    EXPECT_NE(GT::Set, CellGridManager::GetGemstone(0, 3, true, true)->gemstoneType());
  }
}

}  // namespace
}  // namespace Vantor::testing
