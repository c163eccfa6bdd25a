#pragma once

#include <cstdint>
#include <vector>

#include "specials/ITargetScanner.h"

namespace Vantor {

/// Counts the cells that jelly could spread to: open cells (no jelly yet, and no piece or a normal gem or a
/// special item). A move that starts on jelly adds the open cells of every row, column and rectangle it asks
/// about (a rectangle only when its centre holds jelly); any other move adds the open cells of the rows and
/// columns that hold jelly. The board controller adds it to levels with jelly or cola. Locks never reach it.
class JellyItemTargetScanner : public ITargetScanner {
 public:
  bool IsAutoCalc() const override { return true; }
  void Scan(const ScanCellGrid& cellData, const std::vector<TargetScanData>& boardTargetRectData, int32_t width,
            int32_t height) override;
  int32_t GetRowTargetCount(const ScanInput* input, int32_t row) const override;
  int32_t GetRowMaxTarget(const ScanInput* input) const override;
  std::vector<platform::Vector2Int> GetAliveTargetByRow(const ScanInput* input, int32_t row) const override;
  int32_t GetColumnTargetCount(const ScanInput* input, int32_t column) const override;
  int32_t GetColumnMaxTarget(const ScanInput* input) const override;
  std::vector<platform::Vector2Int> GetAliveTargetByColumn(const ScanInput* input, int32_t column) const override;
  int32_t GetRectTargetCount(const ScanInput* input, platform::Vector2Int lbPos, int32_t width,
                             int32_t height) const override;
  bool HasAliveTarget(const ScanInput* input) const override;
  const std::vector<TargetScanData>* GetAliveTarget(const ScanInput* input) const override;
  const TargetScanData* GetTargetData(const ScanInput* input, platform::Vector2Int pos) const override;

  /// The input exists, has cells, and one of them holds jelly.
  bool inputHasJelly(const ScanInput* input) const;
  bool IsJellyCell(platform::Vector2Int pos) const;

 private:
  const TargetScanData* Entry(platform::Vector2Int pos) const;
  bool RowHasJelly(int32_t row) const;
  bool ColumnHasJelly(int32_t column) const;
  int32_t LineMax(const ScanInput* input, bool alongRow) const;

  platform::Vector2Int boardSize;
  std::vector<TargetScanData> allTarget;
  std::vector<TargetScanData> aliveTarget;
  // The jelly map as one flag per index (its order is the index order), and the jelly cells in that order.
  std::vector<uint8_t> jellyFlags_;
  std::vector<platform::Vector2Int> jellyCells_;
};

}  // namespace Vantor
