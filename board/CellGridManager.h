#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <map>
#include <memory>
#include <unordered_set>
#include <vector>

#include "assets/Const.h"
#include "board/BoardVersion.h"
#include "board/CellGridInfo.h"
#include "board/FillPoint.h"
#include "board/GemstoneRef.h"
#include "platform/core/Ref.h"
#include "platform/core/SmallBlocks.h"
#include "platform/core/Vector.h"

namespace Vantor {

class Gemstone;
class GemstoneDataModel;

/// The board of the running level: one board at a time, held as static state. It keeps the cells, the
/// registry of pieces on the board, the fill points of the columns, and answers the board-wide queries of
/// matching, falling, refill, damage and hints. The board controller builds it at level start (initCheckerboard,
/// then SetGemstone, SetCellItem and SetFillIndex for the level's cells); the level controller calls
/// updateGemstonesByFrame each frame.
///
/// A spawn cell is the cell directly above a fill point; queries hide what stands there unless told to include
/// new fills. Bad coordinates give null, false or an empty list.
class CellGridManager {
 public:
  CellGridManager() = delete;

  // ---- state ----
  static inline std::vector<std::vector<std::unique_ptr<CellGridInfo>>> checkerboardData;
  static inline std::vector<CellGridInfo*> availBoardData;
  static inline int32_t columnNum = 20;
  static inline int32_t rowNum = 20;
  static inline std::map<int32_t, std::vector<FillPoint>> fillIndexList;
  static inline std::unordered_set<int32_t> fillIndexHash;
  /// The registry of pieces on the board by instance id (ordered by id for any walk over it). A piece's entry
  /// comes and goes with the piece: its node from the small-block free lists.
  static inline std::map<int32_t, GemstoneRef, std::less<int32_t>,
                         platform::SmallBlockAllocator<std::pair<const int32_t, GemstoneRef>>>
      gemstoneDict;
  static inline std::map<int32_t, std::vector<GemstoneRef>> newFillGemstoneList;
  static inline bool isShuffle = false;

  // ---- building and clearing ----
  static void initCheckerboard(int32_t columnCount, int32_t rowCount);
  static void SetFillIndex(int32_t column, int32_t row, int32_t fillType);
  static void CheckAvailGrids();
  static void ClearGemstone();

  // ---- placing and moving ----
  static void SetGemstone(int32_t column, int32_t row, Gemstone* piece);
  static void SetCellItem(int32_t column, int32_t row, Gemstone* piece);
  static void RemoverCellItem(int32_t column, int32_t row, Const::GemstoneType type);
  static void addNewGemstone(Gemstone* piece);
  static bool SwapGemstone(Gemstone* a, Gemstone* b, bool updatePosition);
  static void ReplaceGemstone(int32_t column, int32_t row, Gemstone* piece);
  static void MoveGemstoneToEmptyGrid(int32_t column, int32_t row, int32_t instanceId);
  static void GemstoneMoveTo(Gemstone* piece, int32_t column, int32_t row, bool refreshPos, bool checkSource);
  static void GemstoneMoveTo(GemstoneDataModel& dataModel, int32_t column, int32_t row, bool refreshPos);
  static bool RemoverGemstone(int32_t column, int32_t row, bool removeFromDict);
  static bool RemoverGemstone(Gemstone* piece);
  static bool RemoverGemstoneFromBord(Gemstone* piece, bool isDispose);

  // ---- queries ----
  static Gemstone* GetGemstone(int32_t column, int32_t row, bool ignoreOcclude, bool includeNewFill);
  static Gemstone* GetUnDisposeGemstone(int32_t column, int32_t row, bool ignoreOcclude, bool includeNewFill);
  static Gemstone* GetGemstoneBottom(int32_t column, int32_t row, bool ignoreOcclude, bool includeNewFill);
  static CellGridInfo* GetCellGrid(int32_t column, int32_t row) {
    if (static_cast<uint32_t>(column) >= static_cast<uint32_t>(cellColumns_) ||
        static_cast<uint32_t>(row) >= static_cast<uint32_t>(cellRows_))
      return nullptr;
    return cells_[static_cast<size_t>(column * cellRows_ + row)];
  }
  /// The cell, or a fresh empty cell outside the grid (valid until the next such call).
  static CellGridInfo& GetCellItem(int32_t column, int32_t row);
  static Gemstone* GetCellItemIcecream(int32_t column, int32_t row);
  static bool HasJelly(int32_t column, int32_t row);
  static bool gridContainsOwner(Gemstone* piece, int32_t x, int32_t y);
  static Gemstone* GetFirstInDisposeGemstone(int32_t column, int32_t row);
  static bool isHereGemstone(int32_t column, int32_t row);
  /// The cell takes no player operation and matches nothing: there is no cell, or a wizard lock or a camera
  /// lock with a damage target holds it (the level controller's FindBlockOperaInGrid).
  static bool isBlockOperaCell(int32_t column, int32_t row);
  static bool isInGrid(int32_t column, int32_t row);
  static bool isListNull() { return checkerboardData.empty(); }
  static bool HasCellGrid(int32_t column, int32_t row) { return GetCellGrid(column, row) != nullptr; }
  static Gemstone* GetGemstoneByInstanceId(int32_t instanceId);

  // ---- lists (spawn cells skipped; column by column unless said) ----
  static std::vector<Gemstone*> GetGemstones(bool cullItem, bool cullLock, bool cullStaticItem, bool ignoreOcclude);
  static std::vector<Gemstone*> GetNormalGemstones(bool ignoreLock, bool ignoreStaticItem, bool ignoreOcclude);
  static std::vector<Gemstone*> GetGemstonesByType(Const::GemstoneType type, bool cullLock, bool ignoreOcclude);
  static std::vector<Gemstone*> GetGemstoneListByType(Const::GemstoneType type);
  static std::vector<Gemstone*> GetRowGemstones(int32_t row, bool ignoreOcclude);
  static std::vector<Gemstone*> GetColGemstones(int32_t col, bool ignoreOcclude);
  /// Special items not in use, row by row.
  static std::vector<Gemstone*> GetGemAllItem(bool ignoreOcclude);
  /// Main pieces that are not static items, row by row.
  static std::vector<Gemstone*> GetGamestoneList();

  // ---- counts ----
  static int32_t GetCountByType(Const::GemstoneType type, bool excludeTopMask);
  static std::map<Const::GemstoneType, int32_t> GetCountByTypeList(const std::vector<Const::GemstoneType>& types,
                                                                   bool excludeTopMask);
  static bool ContainGemstone(Const::GemstoneType type);
  static bool GetHasItemByGemType(Const::GemstoneType type);
  /// First column from the left and from the right in the row, first row from the bottom and from the top in
  /// the column, holding a piece of a type other than None; -1 where none.
  static std::array<float, 4> GetCurrentPointSide(int32_t column, int32_t row);

  // ---- fall queries ----
  /// Whether (column, row) is a spawn cell: the cell directly above a fill point.
  static bool isFillIndex(int32_t column, int32_t row) {
    // The key mixes column and row, so a column off the board would name a cell of another column.
    if (column < 0 || column >= columnNum) return false;
    if (!fillFlagsValid_ || columnNum != fillColumns_) return fillIndexHash.contains(column + columnNum * (row - 1));
    // The flag of the fill point one row down, at (row - 1) + 1: fill rows from -1 up to the row count.
    const int32_t line = row;
    if (line < 0 || line > fillRows_ + 1) return false;
    return fillFlags_[static_cast<size_t>(line * fillColumns_ + column)] != 0;
  }
  static bool isDropFillIndex(int32_t column, int32_t row);
  static bool CanFallFromTop(int32_t column, int32_t row);
  static int32_t getNextDropIndex(int32_t column, int32_t row);
  static int32_t getFinalDropIndex(int32_t column, int32_t row);
  static bool TopFillGemLikeCurrent(platform::Vector2Int pos, Const::GemstoneType type);
  static Gemstone* getPreviouGem(int32_t column, int32_t row, int32_t offset);
  static Gemstone* GetBelowGemstone(int32_t column, int32_t row);
  static bool hasDisposeGemstoneBelow(int32_t column, int32_t row);
  static bool checkBelowFallIn(int32_t column, int32_t row, Gemstone* piece);
  static bool checkBelowFallIn(platform::Vector2Int position);
  static bool isAllStandStill() {
    // The answer holds until something on the board changes: every write to what the scan reads moves the
    // board's version on. (The version starts at 1 and only counts up, so a version of 0 kept is none kept.
    // Test builds check the kept answer.)
    assert(BoardVersion::Board() != 0);
    if (stillVersion_ == BoardVersion::Board() && stillColumns_ == columnNum && stillRows_ == rowNum) {
      assert(ScanStandStill() == still_);
      return still_;
    }
    return AskStandStill();
  }
  static bool isRowStandStill(int32_t column);

  // ---- fill queries ----
  static const std::vector<FillPoint>* GetFillIndex(int32_t column) {
    // The columns from 0 read the flat copy of the map (test builds check it); the rest ask the map.
    if (static_cast<uint32_t>(column) < fillPointLists_.size()) {
      assert(fillPointLists_[static_cast<size_t>(column)] == FindFillIndex(column));
      return fillPointLists_[static_cast<size_t>(column)];
    }
    return FindFillIndex(column);
  }
  /// GetFillIndex through the map.
  static const std::vector<FillPoint>* FindFillIndex(int32_t column);
  static std::vector<FillPoint> GetDropFills();
  static std::vector<FillPoint> GetDropFills(int32_t column);
  static bool hasNewFillGemstone(int32_t column, int32_t row);
  static int32_t GetGemCountInNewFillListByType(Const::GemstoneType type);
  static void setNewFillGemstone(Gemstone* piece);

  // ---- freeze ----
  static void SetFreezeCellGrid(int32_t column, int32_t row, float time, Const::GridFreezeType type);
  static void RemoveFreezeCellGrid(int32_t column, int32_t row);
  static bool isFreezeCell(int32_t column, int32_t row);

  // ---- frame and shuffle ----
  /// Freeze timers, the misplaced-piece check, every cell's pieces, then the refills still entering.
  static void updateGemstonesByFrame(float deltaTime);
  /// A piece's frame changed something (or may have): the frame was not one of rest.
  static void NoteBusy() { ++busyUpdates_; }
  /// Shuffles a dead board: up to 5 arrangements until the hint search finds a line of three, then every
  /// shuffled piece moves to its new cell in 0.3 s and the board is checked for matches 0.6 s later.
  static void ExchangeAllGemstone();

  static Const::GemstoneType TiledIdToGemstoneType(int32_t tiledId);

  /// The frame steps a dormant cell's pieces have taken by now: the frames so far, less this one while the
  /// walk has not passed the cell yet; and the steps themselves.
  static uint32_t StepsTakenBy(int32_t column, int32_t row);
  static const float* FrameSteps() { return frameSteps_.data(); }
  /// The first of the frame steps so far from which on every step is the same (bit for bit).
  static uint32_t EqualStepsFrom() { return equalStepsFrom_; }
  /// A dormant cell woke: the next frame walks the board (the pieces of the last quiet frame do not hold it).
  static void NoteCellRoused() { roused_ = true; }
  /// The cell the walk found at (column, row) is dormant no more.
  static void ClearDormantMark(int32_t column, int32_t row) {
    // (The flat marks are kept for the walk of wider boards, and in test builds.)
#ifdef NDEBUG
    if (!WalksByRows())
#endif
    {
      const auto index = static_cast<size_t>(row) * static_cast<size_t>(walkColumns_) + static_cast<size_t>(column);
      if (index < dormantMarks_.size()) dormantMarks_[index].dormant = false;
    }
    if (static_cast<uint32_t>(row) < passRows_.size() && static_cast<uint32_t>(column) < kPassColumns) {
      passRows_[static_cast<size_t>(row)] &= ~(uint64_t{1} << column);
      if (static_cast<uint32_t>(row) < kOpenRows) openRows_ |= uint64_t{1} << row;
      ++passCleared_;
    }
  }
  /// The main piece of the cell (column, row) may have changed: the dormant cells standing on it wake. The
  /// three are found first (a wake leaves the cells where they are), so that the row above is asked once.
  static void RouseAbove(int32_t column, int32_t row) {
    const int32_t above = row + 1;
    CellGridInfo* const standing[] = {GetCellGrid(column - 1, above), GetCellGrid(column, above),
                                      GetCellGrid(column + 1, above)};
    for (CellGridInfo* cell : standing)
      if (cell != nullptr) cell->Rouse();
  }

 private:
  static void RemoveFromNewFillList(Gemstone* piece);
  static void ResetFlatCells();

  // The cells again as one flat array, column by column, for the queries of every frame.
  static inline std::vector<CellGridInfo*> cells_;
  // Whether every flat cell names its own place, as found when the flat cells were made, while no cell was
  // given a place since (CellGridInfo's count of inits as it was then).
  static inline bool cellsPlaced_ = false;
  static inline uint32_t placedInits_ = 0;
  static bool CellsPlaced() { return cellsPlaced_ && placedInits_ == CellGridInfo::inits_; }
  static inline int32_t cellColumns_ = 0;
  static inline int32_t cellRows_ = 0;
  // The fill points again as flags, for fill rows from -1 up to the row count: (row + 1) * columns + column.
  // A fill point outside that range (or a column count changed since) makes the queries read the hash.
  static inline std::vector<uint8_t> fillFlags_;
  static inline int32_t fillColumns_ = 0;
  static inline int32_t fillRows_ = 0;
  static inline bool fillFlagsValid_ = true;
  // The fill point lists of the map again by column, from column 0 up to the largest set (null where none):
  // only SetFillIndex adds to the map, and each clear of the map is followed by ResetFlatCells.
  static constexpr int32_t kFlatFillColumns = 1024;
  static inline std::vector<const std::vector<FillPoint>*> fillPointLists_;
  // The last frame's pieces, when every one of them rested through it, and the board's version then.
  static inline bool quiet_ = false;
  static inline uint64_t quietVersion_ = 0;
  static inline int32_t quietColumns_ = 0;
  static inline int32_t quietRows_ = 0;
  static inline std::vector<Gemstone*> quietPieces_;
  static inline int32_t busyUpdates_ = 0;
  static bool StillQuiet();
  // The steps of the frames since the last reset; a dormant cell's pieces take them when it wakes. The walk's
  // place tells which cells have taken the step of the frame being walked.
  static constexpr uint32_t kMaxSteps = 16384;
  static inline std::array<float, kMaxSteps> frameSteps_{};
  static inline uint32_t stepCount_ = 0;
  static inline uint32_t equalStepsFrom_ = 0;
  static inline int32_t walkColumns_ = -1;
  static inline int32_t walkRows_ = -1;
  static inline bool walking_ = false;
  static inline bool roused_ = false;
  static inline int32_t walkRow_ = 0;
  static inline int32_t walkColumn_ = 0;
  // The dormant cells again, row by row as the walk goes, so that it passes them by without reading them.
  struct DormantMark {
    uint64_t unlocated = 0;
    bool dormant = false;
    bool bare = false;
  };
  static inline std::vector<DormantMark> dormantMarks_;
  // The same for boards of up to 64 columns, as a bit per column for each row: the cells the walk passes by
  // (dormant, and bare or dozed at the unlocated version passUnlocated_), and those of them without a piece.
  // A change of the unlocated version leaves only the bare ones to pass by.
  static constexpr uint32_t kPassColumns = 64;
  static inline std::vector<uint64_t> passRows_;
  static inline std::vector<uint64_t> bareRows_;
  static inline uint64_t passUnlocated_ = 0;
  // Moves on whenever a pass bit is cleared by a wake (the walk then reads its row's bits again).
  static inline uint32_t passCleared_ = 0;
  // A bit for each of the first 64 rows that may hold a cell the walk does not pass by: a row whose bit is
  // clear has the pass bit of every column of the walk set, so the walk skips it in one step. (A set bit
  // only means maybe.)
  static constexpr uint32_t kOpenRows = 64;
  static inline uint64_t openRows_ = ~uint64_t{0};
  // The pass bits of a row whose every column of the walk is passed by (set with the walk's columns).
  static inline uint64_t walkColumnBits_ = 0;
  static void KeepPassRows() {
    if (passUnlocated_ == BoardVersion::Unlocated()) return;
    passUnlocated_ = BoardVersion::Unlocated();
    const uint64_t full = walkColumnBits_;
    for (size_t r = 0; r < passRows_.size(); ++r) {
      passRows_[r] &= bareRows_[r];
      if (r < kOpenRows && (passRows_[r] & full) != full) openRows_ |= uint64_t{1} << r;
    }
  }
  // Whether the walk goes by the rows' bits (else by the flat marks).
  static bool WalksByRows() { return walkColumns_ >= 0 && static_cast<uint32_t>(walkColumns_) <= kPassColumns; }
  static void WalkCell(int32_t column, int32_t row, float deltaTime, bool& quiet);
  static void WalkCellAt(CellGridInfo& cell, int32_t column, int32_t row, float deltaTime, bool& quiet);
  static void WalkByMarks(float deltaTime, bool& quiet);
  static void WalkByRows(float deltaTime, bool& quiet);
  static void RunDownFreezes(float deltaTime, bool& quiet);
  static void RouseAllCells();
  /// `listed`: the cell's pieces were added to the quiet pieces in this frame's walk (the last ones there).
  static void Doze(CellGridInfo& cell, int32_t column, int32_t row, bool listed);
  static bool DormantCellHolds(CellGridInfo& cell, int32_t column, int32_t row);
  static bool DormantCellRests(CellGridInfo& cell, int32_t column, int32_t row);
#ifndef NDEBUG
  static void AgeEagerly(CellGridInfo& cell, float deltaTime);
#endif
  // Where isAllStandStill last found a moving cell.
  static inline platform::Vector2Int lastMovingCell_;
  // isAllStandStill's last answer, with the board's version and size it was found at (0: none kept). Every
  // write to what it reads moves the version on, so the answer holds while the version does.
  static inline uint64_t stillVersion_ = 0;
  static inline int32_t stillColumns_ = 0;
  static inline int32_t stillRows_ = 0;
  static inline bool still_ = false;
  static bool ScanStandStill();
  // isAllStandStill without a kept answer: finds it and keeps it.
  static bool AskStandStill();
  static void SetPieceDepth(Gemstone* piece, float depth);
};

}  // namespace Vantor
