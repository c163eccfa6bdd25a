#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Vector.h"
#include "play/IEstimateBoard.h"

namespace Vantor {

/// The per-level difficulty model. Once per move it weighs the share of the targets cleared against the share
/// of the moves spent and tells the refill to help (Boost), hinder (Block) or leave the drops alone (Keep).
/// It also keeps the estimate grid, a picture per column of the board as it will stand once every piece has
/// fallen, and answers from it the drop pattern queries: which colour dropped at a cell would compose a
/// special item, and which colours would complete a match there.
///
/// The board controller makes one for each board it builds (through IEstimateBoard::Create) and owns it; the
/// model reads the running level controller (its state and targets) and the player data service when one is
/// registered. It draws no random numbers. The grid is rebuilt every refill check, that is every frame of
/// play, without allocating.
class EstimateBoard : public IEstimateBoard {
 public:
  /// The boost budget a move grants under Boost: the compositions the refill may aim at.
  static constexpr int32_t STEP_MAX_BOOST = 1;

  /// Values of the estimate grid besides the colours 1 to 6.
  static constexpr int32_t kOtherPiece = -2;
  static constexpr int32_t kEmptyCell = -1;
  static constexpr int32_t kSpawnCell = -100;
  static constexpr int32_t kOpenSlot = 0;

  /// A small set of grid values (the answer of a pattern query), kept in the order they were added.
  class ValueSet {
   public:
    void Add(int32_t value);
    void Add(const ValueSet& other);
    bool Contains(int32_t value) const;
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const int32_t* begin() const { return values_.data(); }
    const int32_t* end() const { return values_.data() + size_; }

   private:
    // Colours, the three marks and the open slot: never more distinct values than this.
    std::array<int32_t, 12> values_{};
    size_t size_ = 0;
  };
  using Offsets = std::vector<platform::Vector2Int>;

  EstimateBoard();

  // ---- the model ----
  void Init(int32_t width, int32_t height, int32_t moveNum, int32_t life) override;
  void SetStepFixRange(int32_t min, int32_t max) override;
  void SetStepFixRangeB(int32_t min, int32_t max) override;
  /// Play and automatic play follow the switch, the result phase its own; every other state is off.
  bool IsEnable() const;
  void Reset();
  void SyncEstimateBroad(const std::vector<MatchGroupPtr>& waitMatchGroup) override;
  void handleMoveChange(int32_t moveNum) override;
  /// Writes a new drop of the column into the slot it will land in.
  void AddEstimateNewFill(int32_t column, int32_t row, int32_t gemstoneType);

  BoostState boostState() const override { return boostState_; }
  BoostState ItemBoostState() const { return boostState_; }
  int32_t DiffcultMax() const { return diffcultMax; }
  int32_t DiffcultMin() const { return diffcultMin; }
  int32_t DiffcultBMax() const { return diffcultBMax; }
  int32_t DiffcultBMin() const { return diffcultBMin; }
  bool InResultEnable() const { return inResultEnable; }
  const std::string& UserABMode() const { return userABMode; }
  int32_t MaxMove() const { return maxMove; }
  int32_t MaxLife() const { return maxLife; }
  int32_t MoveCount() const { return moveCount; }
  int32_t CurrentBoostCount() const { return currentBoostCount; }

  /// The grid entry E[column][row]; the extra top row (row == rows) always holds 0. Outside the grid: 0.
  int32_t EstimateAt(int32_t column, int32_t row) const;
  /// Sets one grid entry (tools and tests that look at one pattern); ignored outside the grid.
  void SetEstimateAt(int32_t column, int32_t row, int32_t value);
  int32_t Columns() const { return columns_; }
  int32_t Rows() const { return rows_; }

  // ---- the drop pattern queries ----
  int32_t GetEstimateBoostType(int32_t column, int32_t row) override;
  std::optional<std::vector<Const::GemstoneType>> GetEstimateExceptType(int32_t column, int32_t row) override;
  ValueSet GetInGameExceptType(int32_t column, int32_t row) const;
  ValueSet GetInResultExceptType(int32_t column, int32_t row) const;
  int32_t GetItemComposeType(int32_t x, int32_t y) const;
  ValueSet GetReadyHorizontalMatchType(int32_t x, int32_t y, int32_t count) const;
  int32_t GetReadyVerticalMatchType(int32_t x, int32_t y, int32_t count) const;
  ValueSet GetNearReadyMatch(int32_t x, int32_t y, int32_t count) const;
  ValueSet GetLineMatchType(int32_t x, int32_t y, int32_t count) const;
  ValueSet GetPlaneMatch(int32_t x, int32_t y, bool containsReady) const;
  ValueSet GetReadyPlaneMatch(int32_t x, int32_t y) const;
  int32_t GetSameType(int32_t leftX, int32_t bottomY, int32_t x, int32_t y) const;
  int32_t GetSameGemstoneType(const Offsets& offsetList, platform::Vector2Int fixPos) const;
  int32_t GetSameGemstoneBelow(platform::Vector2Int fixPos) const;
  int32_t GetLeftSameType(int32_t x, int32_t y, int32_t count) const;
  int32_t GetRightSameType(int32_t x, int32_t y, int32_t count) const;
  int32_t GetBottomSameType(int32_t x, int32_t y, int32_t count) const;
  int32_t GetGridType(int32_t x, int32_t y) const;

  /// The horizontal triples around a cell, the four 2x2 squares around it, and the neighbour order.
  const std::vector<Offsets> normalMatchOffset;
  const std::vector<Offsets> planeMatchOffset;
  const Offsets nearPos;

 private:
  /// The landing slot of a drop entering at (column, row): walks down from `row`, starting from the
  /// candidate `slot`; true when a piece below ends the walk.
  bool FindLandingSlot(int32_t column, int32_t row, int32_t& slot) const;
  /// One line test with the one-cell tolerance: every cell from `from` to `to` (either direction) of the row
  /// (or of the column) holds `colour`, but for at most one whose neighbour across the line does.
  bool RowLineAccepted(int32_t from, int32_t to, int32_t y, int32_t colour) const;
  bool ColumnLineAccepted(int32_t x, int32_t from, int32_t to, int32_t colour) const;
  int32_t& Entry(int32_t column, int32_t row) { return grid_[static_cast<size_t>(column * stride_ + row)]; }
  bool InGrid(int32_t column, int32_t row) const {
    return column >= 0 && column < columns_ && row >= 0 && row < stride_;
  }
  bool OnBoard(int32_t x, int32_t y) const { return x >= 0 && x < columns_ && y >= 0 && y < rows_; }
  void SpendBoost();

  BoostState boostState_ = BoostState::None;
  int32_t diffcultMax = 5;
  int32_t diffcultMin = -5;
  int32_t diffcultBMax = 3;
  int32_t diffcultBMin = -3;
  int32_t maxMove = 0;
  int32_t maxLife = 0;
  int32_t moveCount = 0;
  int32_t currentBoostCount = 0;
  std::string userABMode;

  // The grid, column after column, rows + 1 entries each.
  std::vector<int32_t> grid_;
  // Spawn cells of the board, in the grid's layout: fixed once the board is built.
  std::vector<uint8_t> spawn_;
  int32_t columns_ = 0;
  int32_t rows_ = 0;
  int32_t stride_ = 0;
};

}  // namespace Vantor
