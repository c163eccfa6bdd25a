#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "board/Gemstone.h"
#include "platform/core/Ref.h"
#include "platform/scene/Transform.h"

namespace Vantor {

class CellGridInfo;

/// Joined drawing of like covers: for one cell it looks at the eight neighbours and, for each quarter of the
/// cell, switches on the one child of the quarter node that shows the right edge piece. The view's template
/// gives the quarter nodes "TL", "TR", "BL", "BR" under a root node, each with the piece children "fillL",
/// "outsideCorner", "lineV", "lineH", "connect" and "corner" (a template may leave out pieces it never uses).
/// It keeps no drawing state: every UpdateShow reads the board afresh.
class LiquidDisplay {
 public:
  /// The like cover in a cell, or null.
  using NeighborFilter = std::function<Gemstone*(CellGridInfo& cell)>;

  /// The quarters in the order they are drawn.
  static constexpr std::array<std::string_view, 4> kQuarters = {"BR", "TR", "TL", "BL"};

  LiquidDisplay(platform::Transform* root, NeighborFilter filter);
  /// Without a filter every neighbour is absent: every quarter shows "corner".
  explicit LiquidDisplay(platform::Transform* root);

  bool SupportConnect() const { return supportConnect; }
  void set_SupportConnect(bool value) { supportConnect = value; }

  /// Redraws the four quarters of the cell (row 0 at the bottom); cells off the board count as absent.
  void UpdateShow(int32_t columnIndex, int32_t rowIndex);
  Gemstone* FilterNeighbor(CellGridInfo& cell) const;
  /// The piece for one quarter from the like covers of its vertical edge neighbour A, its horizontal edge
  /// neighbour B and its diagonal neighbour AB; the empty name hides the quarter.
  std::string_view checkNeighborHoney(const Gemstone* A, const Gemstone* B, const Gemstone* AB) const;
  /// The same rule on presence alone.
  static std::string_view PieceFor(bool a, bool b, bool ab, bool supportConnect);
  /// Under the quarter node `parent`, only the children named `name` are active.
  void updateSelfNodes(std::string_view parent, std::string_view name);

 private:
  platform::Ref<platform::Transform> rootTransform;
  NeighborFilter neighborFilter;
  bool supportConnect = true;
};

/// The reduced joined rule of blocks that join only with blocks of their own tile: no "connect" piece, and
/// the diagonal counts only beside both edges.
std::string_view ReducedJoinPiece(bool a, bool b, bool ab);

/// Shows under each quarter node of `root` the piece the rule gives for the cell at (column, row), where
/// `like(column, row)` tells whether a neighbouring cell holds a like piece.
void DrawJoined(platform::Transform* root, int32_t column, int32_t row,
                const std::function<bool(int32_t column, int32_t row)>& like,
                const std::function<std::string_view(bool a, bool b, bool ab)>& rule);

}  // namespace Vantor
