#pragma once

// Small hand-made boards for matching and hints: the board test's headless board (engine, fake clock, level
// and controller stand-ins, layout from text rows), with each gem's match colour set from its type.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "board/Gemstone.h"
#include "play/MatchGroup.h"
#include "tests/board/BoardFixture.h"

namespace Vantor::testing {

class MatchBoardTest : public BoardTest {
 protected:
  using Cells = std::map<std::pair<int32_t, int32_t>, Gemstone*>;

  /// As Layout, top row first; every gem also gets its match colour.
  Cells Board(const std::vector<std::string>& rows) {
    Cells pieces = Layout(rows);
    for (auto& [cell, piece] : pieces) piece->set_matchType(ColourOf(piece->gemstoneType()));
    return pieces;
  }

  static Const::MatchType ColourOf(GT type) {
    switch (type) {
      case GT::Blue: return Const::MatchType::Blue;
      case GT::Green: return Const::MatchType::Green;
      case GT::Red: return Const::MatchType::Red;
      case GT::Yellow: return Const::MatchType::Yellow;
      case GT::Pink: return Const::MatchType::Pink;
      default: return Const::MatchType::None;
    }
  }

  /// A special item of the type at a cell, replacing what stood there.
  Gemstone* PlaceItem(int32_t c, int32_t r, GT type, int32_t tile) {
    Gemstone* item = MakePiece(type, tile);
    item->set_isNormal(false);
    item->set_isItem(true);
    Place(c, r, item);
    return item;
  }

  /// The groups that still hold gems.
  static std::vector<MatchGroupPtr> Live(const std::vector<MatchGroupPtr>& groups) {
    std::vector<MatchGroupPtr> out;
    for (const auto& g : groups)
      if (g->CellCount > 0) out.push_back(g);
    return out;
  }

  /// The group's cells as (column, row) pairs, sorted.
  static std::vector<std::pair<int32_t, int32_t>> CellsOf(const MatchGroup& group) {
    std::vector<std::pair<int32_t, int32_t>> out;
    for (const auto& ref : group.cells)
      if (ref) out.emplace_back(ref->ColumnIndex(), ref->RowIndex());
    std::sort(out.begin(), out.end());
    return out;
  }
};

}  // namespace Vantor::testing
