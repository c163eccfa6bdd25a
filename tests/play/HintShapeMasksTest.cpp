#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "board/CellGridManager.h"
#include "play/HintManager.h"
#include "play/MatchManager.h"
#include "tests/play/MatchBoardFixture.h"

namespace Vantor::testing {
namespace {

using PT = Const::PatternType;
using ST = Const::SwipeType;

class HintShapeMasksTest : public MatchBoardTest {
 protected:
  ~HintShapeMasksTest() override {
    MatchManager::SetMatchStateCacheEnable(false);
    MatchManager::ClearCache();
  }

  uint32_t Next() {
    state_ = state_ * 1103515245u + 12345u;
    return (state_ >> 16) & 0x7fffu;
  }

  /// A board of `colours` colours where about one cell in twelve is one the search refuses or treats apart.
  void RandomBoard(int32_t columns, int32_t rows, int32_t colours) {
    std::vector<std::string> text(static_cast<size_t>(rows), std::string(static_cast<size_t>(columns), '.'));
    for (auto& line : text)
      for (char& ch : line) ch = "RGBYP"[Next() % static_cast<uint32_t>(colours)];
    const Cells cells = Board(text);
    for (const auto& [cell, piece] : cells) {
      const auto [c, r] = cell;
      switch (Next() % 84) {
        case 0: piece->set_isUnMatch(true); break;
        case 1: piece->set_isItem(true); break;
        case 2: piece->set_isMoveing(true); break;
        case 3: CellGridManager::SetFreezeCellGrid(c, r, 1.0f, Const::GridFreezeType::Replace); break;
        case 4: CellGridManager::RemoverGemstone(c, r, true); break;
        case 5: piece->set_isStaticItem(true); break;
        // Held by this cell, standing in the one above.
        case 6: piece->UpdatePosition(c, r + 1 < rows ? r + 1 : 0); break;
        default: break;
      }
    }
  }

  uint32_t state_ = 2027u;
};

// A plain row of three completed across the boundary of two words of the search's masks (a 20-column board
// keeps 24 bits a row, so row 2 runs from bit 48 to bit 67): the rest of the board is the dead pattern
// colour = (column + row) mod 3, and yellow stands at (14,2), (15,2), (17,2) and, to catch a row wrapping
// into the next, at (0,1), (1,1) and (19,0). The one move: the yellow at (17,2) swiped left into (16,2).
TEST_F(HintShapeMasksTest, ARowAcrossTwoMaskWordsIsTheOneMove) {
  std::vector<std::string> text(3, std::string(20, '.'));
  for (int32_t r = 0; r < 3; ++r)
    for (int32_t c = 0; c < 20; ++c) text[static_cast<size_t>(2 - r)][static_cast<size_t>(c)] = "BGR"[(c + r) % 3];
  for (const auto& [c, r] : {std::pair{14, 2}, {15, 2}, {17, 2}, {0, 1}, {1, 1}, {19, 0}})
    text[static_cast<size_t>(2 - r)][static_cast<size_t>(c)] = 'Y';
  const Cells cells = Board(text);
  HintManager hints(nullptr);
  hints.ManualUpdate(true);
  ASSERT_EQ(hints.GetHintcount(), 1);
  const MatchGroup& move = *hints.getMatches()[0];
  EXPECT_EQ(move.PatternType, PT::Simple);
  EXPECT_EQ(move.SwipeType, ST::RightToLeft);
  EXPECT_EQ(move.SwipeTarget.get(), cells.at({17, 2}));
  ASSERT_EQ(move.cells.size(), 3u);
  EXPECT_EQ(move.cells[0].get(), cells.at({14, 2}));
  EXPECT_EQ(move.cells[1].get(), cells.at({15, 2}));
  EXPECT_EQ(move.cells[2].get(), cells.at({17, 2}));
}

// On boards of every width the masks take (and one they do not), the search gives what the shape tests one
// cell at a time give (test builds check each search against them); where only plain rows of three are left,
// the list is the board's plain moves as the rule lists them, one cell at a time.
TEST_F(HintShapeMasksTest, TheMasksGiveTheRuleAsWrittenOnRandomBoards) {
  HintManager hints(nullptr);
  const std::pair<int32_t, int32_t> sizes[] = {{9, 9}, {5, 12}, {13, 8}, {20, 20}, {24, 11}, {25, 6}};
  bool sawShapes = false;
  bool sawTriples = false;
  for (int32_t board = 0; board < 36; ++board) {
    const auto [columns, rows] = sizes[static_cast<size_t>(board) % std::size(sizes)];
    const int32_t colours = 3 + board % 3;
    SCOPED_TRACE("board " + std::to_string(board) + ": " + std::to_string(columns) + "x" + std::to_string(rows));
    RandomBoard(columns, rows, colours);
    hints.ManualUpdate(false);
    hints.ManualUpdate(true);
    bool plainOnly = hints.comboItemGroup.empty();
    for (const MatchGroupPtr& g : hints.getMatches()) plainOnly = plainOnly && g->PatternType == PT::Simple;
    if (!plainOnly || hints.getMatches().empty()) {
      sawShapes = sawShapes || !hints.getMatches().empty();
    } else {
      sawTriples = true;
      const std::vector<MatchGroupPtr> rule = hints.getAllTriple();
      ASSERT_EQ(hints.getMatches().size(), rule.size());
      for (size_t i = 0; i < rule.size(); ++i) {
        const MatchGroup& a = *hints.getMatches()[i];
        const MatchGroup& b = *rule[i];
        EXPECT_EQ(a.SwipeType, b.SwipeType) << i;
        EXPECT_EQ(a.SwipeTarget.get(), b.SwipeTarget.get()) << i;
        ASSERT_EQ(a.cells.size(), b.cells.size()) << i;
        for (size_t k = 0; k < a.cells.size(); ++k) EXPECT_EQ(a.cells[k].get(), b.cells[k].get()) << i << "," << k;
      }
    }
    CellGridManager::ClearGemstone();
  }
  EXPECT_TRUE(sawShapes);
  EXPECT_TRUE(sawTriples);
}

}  // namespace
}  // namespace Vantor::testing
