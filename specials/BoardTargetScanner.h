#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "assets/Const.h"
#include "platform/core/Rect.h"
#include "platform/core/Vector.h"
#include "play/IBoardTargetScanner.h"
#include "specials/ITargetScanner.h"

namespace Vantor {

class CellGridInfo;
class GemstoneDamageTargetComponent;

/// The board target table: for every cell the target lives left there, how many of them items on their way
/// have locked, and running counts of target cells along each row, each column and each rectangle from cell
/// (0, 0), so that row, column and rectangle questions read two to four entries. Special items aim with it and
/// lock what they will take, so that the next item aims elsewhere.
///
/// The level controller owns one for the run (sized and first scanned at each board build, rescanned by the
/// frame loop while a plane waits or flies); the difficulty model keeps a copy that never scans. A scan
/// rebuilds every entry and clears all locks, then locks again what the rockets, planes and combinations in
/// use still aim at; between scans the locks only accumulate. Entries are made once per cell and reused.
/// Positions are (column, row), row 0 at the bottom; index = column + row x width.
///
/// Plain object; main thread only. It reads the board grid and the level and board controllers when it
/// scans and when it draws a tie (the level-seeded generator).
class BoardTargetScanner : public IBoardTargetScanner {
 public:
  using Cell = platform::Vector2Int;

  /// The bottom-left tiles of the 2 x 2 pieces whose area is recorded.
  static const std::vector<int32_t>& Size22TiledIds();
  /// The bottom-left tiles of the 3 x 3 drop lamps.
  static const std::vector<int32_t>& Size33TiledIds();
  /// The kinds whose pieces on the board are counted against the level's remaining targets, in this order.
  static const std::vector<Const::GemstoneType>& shareTypeList();
  /// The kinds whose cells form one group sharing lives.
  static bool IsShareKind(Const::GemstoneType type);

  // ---- life cycle (the level's calls through IBoardTargetScanner) ----
  void ClearScanFlag() override { scanFlag = false; }
  bool ScanFlag() const override { return scanFlag; }
  void set_ScanFlag(bool value) { scanFlag = value; }
  /// Over the board grid.
  void Scan() override;
  /// Rebuilds the table; nothing without a grid, with the flag set, or with a column count other than the
  /// width (then the flag stays clear).
  void Scan(const ScanCellGrid* cellData);
  void SetBoardSize(int32_t columns, int32_t rows) override;
  /// The first scan after Reset, over the board grid.
  void Init() override;
  void Init(const ScanCellGrid* cellData);
  void Reset() override;
  int32_t GetTotalUnlockLife() override;
  int32_t emptyGridCount() override { return emptyGridCount_; }
  int32_t EmptyGridCount() const { return emptyGridCount_; }
  /// "JellyItemTargetScanner" or "ItemOnlyTargetScanner"; another name adds nothing.
  void AddTargetScanner(std::string_view kind) override;
  void AddItemTargetScanner(std::unique_ptr<ITargetScanner> scanner);
  /// The first item scanner whose class is exactly T, or null.
  template <typename T>
  T* GetItemTargetScanner() const {
    for (const auto& scanner : itemTargetScanner)
      if (typeid(*scanner) == typeid(T)) return static_cast<T*>(scanner.get());
    return nullptr;
  }
  /// Makes this table a copy of the other's for estimates: the entries (hasItem and the life type stay), the
  /// alive cells from the copied lives and locks, and the large-piece areas.
  void UpdateByTargetScanner(const BoardTargetScanner& scanner);

  // ---- the table ----
  const std::vector<TargetScanData>& GetBoardTargetData() const { return boardTargetRectData; }
  const std::vector<platform::RectInt>& RectGroups() const { return rectGroup; }
  Cell BoardSize() const { return boardSize; }
  bool IsInit() const { return init; }
  int32_t GetIndex(Cell pos) const { return pos.x + pos.y * boardSize.x; }
  int32_t GetIndex(int32_t x, int32_t y) const { return x + y * boardSize.x; }
  bool CheckIndex(int32_t index) const {
    return index >= 0 && index < static_cast<int32_t>(boardTargetRectData.size());
  }
  /// The entry of the cell, or null when its index is not in the table.
  const TargetScanData* GetTargetData(Cell pos) const;
  /// The alive cells in scan order (row by row from the bottom, each row from column 0).
  std::vector<Cell> AliveCells() const;
  int32_t AliveCount() const { return aliveCount_; }
  bool IsAliveCell(Cell pos) const;
  /// The other cells recorded for the main cell of a multi-cell piece.
  const std::vector<Cell>* ChildCells(int32_t masterIndex) const;
  /// The shared lives counted for the kind at the start of the last scan.
  int32_t GetShareTargetLife(Const::GemstoneType gemstoneType) const;
  void PrintAliveTargetInfo() const;
  void PrintTargetInfo() const;

  // ---- locks ----
  void LockTargetCell(Cell cellPos) override;
  void LockTargetCell(const std::vector<Cell>& cells) override {
    for (const Cell& cell : cells) LockTargetCell(cell);
  }
  void LockRow(int32_t rowIndex);
  void LockColumn(int32_t columnIndex);
  /// Columns lbx.. outer, rows lby.. inner; cells off the board are skipped.
  void LockRect(int32_t lbx, int32_t lby, int32_t width, int32_t height);
  /// The component's cells not hit yet, in order, then the cell of each aimed piece the grid still knows.
  void LockTargetComponentData(const GemstoneDamageTargetComponent& targetComponent);
  void DealUsingItem(Gemstone* gemstone) override;

  // ---- queries ----
  bool HasAliveTarget(const ScanInput* scanInput) const;
  std::vector<TargetScanData> GetAliveTarget(const ScanInput* scanInput) const;
  std::vector<Cell> GetAliveTargetByRow(const ScanInput* scanInput, int32_t row) const;
  std::vector<Cell> GetAliveTargetByColumn(const ScanInput* scanInput, int32_t column) const;
  /// Alive pieces of the row, a multi-cell piece once.
  int32_t GetAliveTargetCountByRow(const ScanInput* scanInput, int32_t row) const;
  int32_t GetAliveTargetCountByColumn(const ScanInput* scanInput, int32_t column) const;
  int32_t GetLockLifeCountByRow(const ScanInput* scanInput, int32_t row) const;
  int32_t GetLockLifeCountByColumn(const ScanInput* scanInput, int32_t column) const;
  /// A copy of the cell's entry with what the item scanners hold there added; none off the table.
  std::optional<TargetScanData> GetTargetData(const ScanInput* scanInput, Cell pos) const;
  int32_t GetTargetUnlockLife(const ScanInput* scanInput, Cell pos, bool inculdeHide) const;
  int32_t GetTargetUnlockLife(const ScanInput* scanInput, int32_t x, int32_t y, bool inculdeHide) const {
    return GetTargetUnlockLife(scanInput, Cell(x, y), inculdeHide);
  }
  /// -1 off the board.
  int32_t GetRowTargetNum(const ScanInput* scanInput, int32_t row) const;
  int32_t GetRowTargetNum(int32_t row) const override { return GetRowTargetNum(nullptr, row); }
  int32_t GetColTargetNum(int32_t column) const override { return GetColTargetNum(nullptr, column); }
  int32_t GetColTargetNum(const ScanInput* scanInput, int32_t col) const;
  /// (row, count): most alive pieces; ties to the fewest locked lives, then the lowest row.
  Cell GetRowMaxTarget(const ScanInput* scanInput) const;
  Cell GetColumnMaxTarget(const ScanInput* scanInput) const;
  std::pair<std::vector<int32_t>, int32_t> GetRowMaxTargets(const ScanInput* scanInput) const;
  std::pair<std::vector<int32_t>, int32_t> GetColumnMaxTargets(const ScanInput* scanInput) const;
  /// Target cells of the rectangle, each large piece once.
  int32_t GetRectTargetCount(const ScanInput* input, Cell lbPos, int32_t width, int32_t height) const;
  int32_t GetRectTargetNum(const ScanInput* scanInput, int32_t centerColIndex, int32_t centerRowIndex, int32_t width,
                           int32_t height) const;
  /// Alive pieces of the rectangle among the cells whose flag is set in `aliveIndexs` (by index).
  int32_t GetAliveRectTargetCount(const ScanInput* input, Cell lbPos, int32_t width, int32_t height,
                                  const std::vector<uint8_t>& aliveIndexs) const;
  /// (column, row, count) of the alive cell whose surrounding rectangle holds the most targets; ties drawn from
  /// the level generator; (-1, -1, -1) without alive cells.
  Vector3Int GetRectMaxTargetOfAliveTarget(const ScanInput* input, int32_t halfWidth, int32_t halfHeight,
                                           std::optional<platform::RectInt> excludeRect = {}) const;
  /// Every alive cell tied for the most alive pieces around it, and that count; no draw.
  std::pair<std::vector<Cell>, int32_t> GetRectMaxTargetOfAliveTargets(const ScanInput* input, int32_t halfWidth,
                                                                       int32_t halfHeight) const;
  /// (column, row, count) of the lower-left corner of the best width x height rectangle; ties drawn from the
  /// level generator; (-1, -1, -1) on a board without targets.
  Vector3Int GetRectMaxTarget(const ScanInput* input, int32_t width, int32_t height,
                              std::optional<platform::RectInt> excludeRect = {}) const;

 private:
  TargetScanData* Entry(Cell pos);
  const TargetScanData* Entry(Cell pos) const { return const_cast<BoardTargetScanner*>(this)->Entry(pos); }
  /// The entry at the data's master cell, or null.
  TargetScanData* MasterEntry(const TargetScanData& data);
  bool OnBoard(Cell pos) const { return pos.x >= 0 && pos.y >= 0 && pos.x < boardSize.x && pos.y < boardSize.y; }
  void SetAlive(int32_t index, bool alive);
  void UpdateShareGemstoneCount();
  void GetTargetLife(TargetScanData& data, CellGridInfo* cell);
  void CheckLargeStone(Gemstone* gemstone);
  void dealTargetComponent();
  void CheckTargetLock(TargetScanData& data);
  void LockAllChildLevel2Life(int32_t masterIndex);
  void LockShareAllChildLevel2Life(Const::GemstoneType gemstoneType);
  /// Alive pieces of the row (`alongRow`) or column: each master once.
  int32_t AliveCountAlong(bool alongRow, int32_t line) const;
  int32_t LockCountAlong(bool alongRow, int32_t line) const;
  Cell LineMaxTarget(const ScanInput* scanInput, bool alongRow) const;
  std::pair<std::vector<int32_t>, int32_t> LineMaxTargets(const ScanInput* scanInput, bool alongRow) const;

  bool init = false;
  std::vector<TargetScanData> boardTargetRectData;
  // The alive map as one flag per index; its order is the index order, which is scan order.
  std::vector<uint8_t> aliveFlags_;
  int32_t aliveCount_ = 0;
  std::vector<std::unique_ptr<ITargetScanner>> itemTargetScanner;
  std::unordered_map<int32_t, std::vector<Cell>> childPosDict;
  std::vector<platform::RectInt> rectGroup;
  Cell boardSize;
  bool scanFlag = false;
  int32_t emptyGridCount_ = 0;
  std::map<Const::GemstoneType, std::vector<Cell>> shareGemstoneDict;
  std::map<Const::GemstoneType, int32_t> shareGemstoneCount;
  // The masters already counted by the query running now.
  mutable std::vector<Cell> masterScratch_;
};

/// Puts the board target scanner behind IBoardTargetScanner::Create, unless another maker is registered.
void RegisterBoardTargetScanner();

}  // namespace Vantor
