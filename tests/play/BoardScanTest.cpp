#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "assets/DataManager.h"
#include "play/BoardScan.h"
#include "play/HintManager.h"
#include "play/IMatchBoard.h"
#include "play/MatchManager.h"
#include "tests/play/MatchBoardFixture.h"

namespace Vantor::testing {
namespace {

class ClearedColours : public IMatchBoard {
 public:
  GT clearing = GT::None;
  bool IsLightTarget(GT type) override { return type == clearing; }
};

class BoardScanTest : public MatchBoardTest {
 protected:
  BoardScanTest() {
    // The fixture's one-cell tiles, and tile 51 leading a piece of two by two cells.
    std::string rows = R"({"id": 51, "tiledId": 51, "gemstoneType": 0, "connect": "", "size": 2, "size_h": 2})";
    for (int32_t tile : {1, 2, 3, 4, 5, 6, 21, 40})
      rows += R"(, {"id": )" + std::to_string(tile) + R"(, "tiledId": )" + std::to_string(tile) +
              R"(, "gemstoneType": 0, "connect": "", "size": 1, "size_h": 1})";
    const std::string table = R"({"mechanism": [)" + rows + "]}";
    DataManager::Instance().Init([table](const std::string& name) -> std::optional<std::string> {
      if (name == "mechanism.json") return table;
      return std::nullopt;
    });
  }
  ~BoardScanTest() override {
    IMatchBoard::Set(nullptr);
    MatchManager::SetMatchStateCacheEnable(false);
    MatchManager::ClearCache();
  }

  uint32_t Next() {
    state_ = state_ * 1103515245u + 12345u;
    return (state_ >> 16) & 0x7fffu;
  }

  /// A dense board of three colours (many runs and squares) where about one cell in three is changed in a way
  /// that the match rule looks at.
  void RandomBoard(int32_t columns, int32_t rows) {
    std::vector<std::string> text(static_cast<size_t>(rows), std::string(static_cast<size_t>(columns), '.'));
    for (auto& line : text)
      for (char& ch : line) ch = "RGB"[Next() % 3];
    const Cells cells = Board(text);
    for (const auto& [cell, piece] : cells) {
      const auto [c, r] = cell;
      switch (Next() % 30) {
        case 0: piece->set_isUnMatch(true); break;
        case 1: piece->set_isItem(true); break;
        case 2: piece->set_isMoveing(true); break;
        case 3: piece->DataModel().ChangeFallin({c, r}); break;
        case 4: piece->DataModel().ChangeFallin({(c + 1) % columns, r}); break;
        case 5: CellGridManager::SetFreezeCellGrid(c, r, 1.0f, Const::GridFreezeType::Replace); break;
        case 6: CellGridManager::SetFreezeCellGrid(c, r, 1.0f, Const::GridFreezeType::Drop); break;
        case 7: {
          Gemstone* ice = MakePiece(GT::Icecream, 33);
          ice->set_isNormal(false);
          CellGridManager::SetCellItem(c, r, ice);
          break;
        }
        case 8: CellGridManager::RemoverGemstone(c, r, true); break;
        case 9: piece->set_isSwaping(true); break;
        // Held by this cell, standing in the one above (the rule reads the piece's own cell).
        case 10: piece->UpdatePosition(c, r + 1 < rows ? r + 1 : 0); break;
        case 11: piece->set_isStaticItem(true); break;
        case 12: piece->DataModel().set_FallInWidth(2); break;
        case 13: piece->set_tiledId(51); break;
        case 14: {
          // A camera lock that stops refill, as the cell's main piece.
          Gemstone* lock = MakePiece(GT::CameraLock, 6);
          lock->set_isNormal(false);
          lock->set_isStopFill(true);
          Place(c, r, lock);
          break;
        }
        default: break;
      }
    }
  }

  uint32_t state_ = 2026u;
};

// The look at the board answers each cell's match question from one walk up each column; it must give what the
// rule asked cell by cell gives, on boards with every kind of cell the rule refuses.
TEST_F(BoardScanTest, TheLookAnswersAsTheRuleDoes) {
  ClearedColours lights;
  IMatchBoard::Set(&lights);
  HintManager hints(nullptr);
  for (int32_t board = 0; board < 40; ++board) {
    SCOPED_TRACE("board " + std::to_string(board));
    RandomBoard(6 + board % 3, 7);
    lights.clearing = board % 4 == 0 ? GT::Green : GT::None;
    const int32_t columns = CellGridManager::columnNum;
    const int32_t rows = CellGridManager::rowNum;
    std::vector<Gemstone*> expected[2];
    for (int k = 0; k < 2; ++k)
      for (int32_t c = -1; c <= columns; ++c)
        for (int32_t r = -1; r <= rows; ++r) expected[k].push_back(MatchManager::FindGemstone(c, r, k == 1, GT::None));
    std::vector<Gemstone*> starts;
    std::vector<bool> targets[2];
    for (int32_t c = -1; c <= columns; ++c)
      for (int32_t r = -1; r <= rows; ++r) {
        starts.push_back(HintManager::FindGemstone(c, r, true));
        for (int k = 0; k < 2; ++k) targets[k].push_back(HintManager::TargetRule(c, r, k == 1));
      }
    {
      const BoardScan::Look look(false);
      for (int k = 0; k < 2; ++k) {
        size_t i = 0;
        for (int32_t c = -1; c <= columns; ++c)
          for (int32_t r = -1; r <= rows; ++r, ++i) {
            EXPECT_EQ(MatchManager::GetGemstone(c, r, k == 1, GT::None), expected[k][i]) << c << "," << r;
            EXPECT_EQ(HintManager::GetGemstone(c, r, true), starts[i]) << c << "," << r;
            EXPECT_EQ(HintManager::targetCanSwap(c, r, k == 1), targets[k][i]) << c << "," << r;
          }
      }
    }
    // The scans and the hint search read the look too (test builds check every answer against the rule).
    MatchManager finder;
    finder.FindMatches({columns / 2, rows / 2}, std::max(columns, rows), true, GT::None);
    finder.FindMatches({1, 1}, 3, false, GT::None);
    hints.ManualUpdate(true);
    CellGridManager::ClearGemstone();
  }
}

}  // namespace
}  // namespace Vantor::testing
