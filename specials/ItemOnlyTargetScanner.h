#pragma once

#include <cstdint>
#include <vector>

#include "specials/ITargetScanner.h"

namespace Vantor {

/// Counts once more the targets that only special items can hurt (refrigerator machines, safe doors, biscuits
/// with two lives), for questions asked by a special item that is no plane or by a pair of items. The board
/// controller adds it in automatic runs only, so it steers the automatic player and the aiming of items there.
/// Locks never reach it; between scans it describes the board of the last scan.
class ItemOnlyTargetScanner : public ITargetScanner {
 public:
  bool IsAutoCalc() const override { return true; }
  void Scan(const ScanCellGrid& cellData, const std::vector<TargetScanData>& boardTargetRectData, int32_t width,
            int32_t height) override;
  int32_t GetRowTargetCount(const ScanInput* input, int32_t row) const override;
  int32_t GetRowMaxTarget(const ScanInput*) const override { return 0; }
  std::vector<platform::Vector2Int> GetAliveTargetByRow(const ScanInput*, int32_t) const override { return {}; }
  int32_t GetColumnTargetCount(const ScanInput* input, int32_t column) const override;
  int32_t GetColumnMaxTarget(const ScanInput*) const override { return 0; }
  std::vector<platform::Vector2Int> GetAliveTargetByColumn(const ScanInput*, int32_t) const override { return {}; }
  int32_t GetRectTargetCount(const ScanInput* input, platform::Vector2Int lbPos, int32_t width,
                             int32_t height) const override;
  bool HasAliveTarget(const ScanInput*) const override { return false; }
  const std::vector<TargetScanData>* GetAliveTarget(const ScanInput*) const override { return nullptr; }
  const TargetScanData* GetTargetData(const ScanInput*, platform::Vector2Int) const override { return nullptr; }

  /// A refrigerator machine, a safe door, or a biscuit with exactly two lives.
  static bool IsItemOnly(const Gemstone* piece);
  /// Combinations and skills count; a special item counts unless one of its cells shows a plane.
  static bool CheckInput(const ScanInput* input);
  /// Per cell (row count, column count, rectangle count), index = column + row x width.
  const std::vector<Vector3Int>& ScanData() const { return scanData; }

 private:
  platform::Vector2Int size;
  std::vector<Vector3Int> scanData;
};

}  // namespace Vantor
