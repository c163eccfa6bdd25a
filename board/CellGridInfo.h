#pragma once

#include <cassert>
#include <cstdint>
#include <vector>

#include "assets/Const.h"
#include "board/BoardVersion.h"
#include "board/GemstoneRef.h"
#include "platform/core/Delegate.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector.h"

namespace Vantor {

class Gemstone;
class CellGridInfo;

/// A layer slot of a cell: a weak handle to the piece that also makes a dormant cell walk again when written,
/// and keeps the cell's mark of the layers that may hold a piece.
class CellSlot : public GemstoneRef {
 public:
  CellSlot(CellGridInfo* cell, uint8_t bit) : cell_(cell), bit_(bit) {}
  CellSlot(const CellSlot&) = delete;
  inline CellSlot& operator=(const CellSlot& other);
  inline CellSlot& operator=(const GemstoneRef& piece);
  inline void reset();

 private:
  CellGridInfo* cell_;
  uint8_t bit_;
};

/// One cell of the board: the main piece, one slot per cover or floor layer, further pieces, the pieces still
/// playing their removal, and a freeze timer. The cell owns no piece: slots are weak, so a destroyed piece
/// reads as an empty slot.
class CellGridInfo {
 public:
  CellGridInfo() = default;
  ~CellGridInfo();
  CellGridInfo(const CellGridInfo&) = delete;
  CellGridInfo& operator=(const CellGridInfo&) = delete;

 private:
  // What the grid's walk reads of every cell, first and together.
  GemstoneRef gem_;
  uint64_t mainStamp_ = 0;
  float freezeTime = 0.0f;
  int32_t columnIndex = 0;
  int32_t rowIndex = 0;
  uint8_t layerMarks_ = 0;
  bool dormant_ = false;

 public:
  /// Written by the cell only (AddOtherGem, RemoveGemFromGrid, MakeStoneToGemPos, DisposeAllGemstone).
  std::vector<GemstoneRef> others;

  /// Raised when a piece is put into the main slot.
  platform::Delegate<void(GemstoneRef)> OnGemstoneEnter;
  /// Raised when the main slot is cleared, with whether the piece leaves by disposing.
  platform::Delegate<void(GemstoneRef, bool)> OnGemstoneExit;

  // Layer slots, written by the grid by the piece's type (see CellGridManager::SetCellItem).
  CellSlot grass{this, 1};
  CellSlot icecream{this, 2};
  CellSlot windupPaint{this, 4};
  CellSlot chain{this, 8};
  CellSlot glass{this, 16};
  CellSlot jelly{this, 32};
  CellSlot mapJigsaw{this, 64};
  /// False when every layer slot reads empty (true means one may hold a piece): the frame and the queries
  /// skip the layers of a plain cell.
  bool HasLayers() const { return (layerMarks_ & kLayerMarks) != 0; }
  /// True when neither a layer slot may hold a piece nor the cell holds further pieces: the cell is its main
  /// piece alone (HasLayers() or a further piece, in one test).
  bool HoldsMainOnly() const {
    assert(((layerMarks_ & kOthersMark) != 0) == !others.empty());
    return layerMarks_ == 0;
  }
  /// Pieces that left the main slot while disposing and still play out.
  std::vector<GemstoneRef> inDisposeGemstone;

  Gemstone* gem() const { return gem_.get(); }
  /// Moves on whenever what the main slot reads as may have changed: a piece set or taken, or the piece there
  /// given another type or destroyed. Resting pieces above compare it to learn that their ground held.
  uint64_t MainStamp() const { return mainStamp_; }
  /// The main piece as read may have changed (the dormant cells above, which stand on it, wake).
  void TouchMainGround();
  float FreezeTime() const { return freezeTime; }
  Const::GridFreezeType FreezeType() const { return freezeType; }
  int32_t ColumnIndex() const { return columnIndex; }
  int32_t RowIndex() const { return rowIndex; }
  /// Kept as the game has them: the column index and the row index, swapped.
  int32_t GetRowIndex() const { return columnIndex; }
  int32_t GetColIndex() const { return rowIndex; }

  void init(int32_t colIndex, int32_t rowIndex);
  /// Ignored for null; otherwise the old piece leaves (exit) before the new one enters (enter).
  void SetGem(Gemstone* piece);
  void RemoveGem(bool isDispose);
  /// Takes the piece out of whichever slot holds it; false when the cell does not hold it.
  bool RemoveGemFromGrid(Gemstone* piece, bool isDispose);
  /// Moves a piece of this cell from its slot into the empty main slot, without notifications.
  void MakeStoneToGemPos(Gemstone* piece);
  bool Contains(int32_t instanceId) const;
  bool Contains(Const::GemstoneType gemstoneType) const;
  /// Main, grass, icecream, chain, glass, jelly, mapJigsaw, windupPaint, then the others (live pieces only).
  /// The list is reused by the next call.
  const std::vector<Gemstone*>& GetAllGemstone();
  /// The first piece of GetAllGemstone's list, in its order, for which `test` holds; null for none. It walks
  /// the slots in place, so `test` must leave the cell as it is.
  template <typename F>
  Gemstone* FindPiece(F&& test) const {
    if (Gemstone* p = gem_.get(); p != nullptr && test(p)) return p;
    if (!HasLayers()) {
      for (const GemstoneRef& ref : others)
        if (Gemstone* p = ref.get(); p != nullptr && test(p)) return p;
      return nullptr;
    }
    if (Gemstone* p = grass.get(); p != nullptr && test(p)) return p;
    if (Gemstone* p = icecream.get(); p != nullptr && test(p)) return p;
    if (Gemstone* p = chain.get(); p != nullptr && test(p)) return p;
    if (Gemstone* p = glass.get(); p != nullptr && test(p)) return p;
    if (Gemstone* p = jelly.get(); p != nullptr && test(p)) return p;
    if (Gemstone* p = mapJigsaw.get(); p != nullptr && test(p)) return p;
    if (Gemstone* p = windupPaint.get(); p != nullptr && test(p)) return p;
    for (const GemstoneRef& ref : others)
      if (Gemstone* p = ref.get(); p != nullptr && test(p)) return p;
    return nullptr;
  }
  /// The covering piece, or null.
  Gemstone* GetTopGemstone() const;
  Gemstone* GetBottomGemstone() const { return grass.get(); }
  bool GetTopHasMaskItem() const { return GetTopGemstone() != nullptr; }
  bool GetTopHasStopFallItem();
  bool IsTopAndGemAllDispose() const;
  Gemstone* GetGemstoneByType(Const::GemstoneType type);
  Gemstone* GetGemstoneByTiledId(int32_t tileId);
  bool IsGemstoneSelectable(Gemstone* piece) const;
  bool isEmpty() const;
  bool containsOnlyJelly() const;
  bool HasItemGemstone() const;
  void AddOtherGem(Gemstone* piece);
  void MakeGemInDisposeList();
  const std::vector<GemstoneRef>& GetInDisposeGemstonList() const { return inDisposeGemstone; }
  /// Updates main, grass, icecream, windupPaint, chain, glass, jelly, mapJigsaw, then the others from the last.
  void UpdateFrame(float deltaTime);
  /// The same, adding each piece updated to `updated` (when given) in the order of the updates. Answers
  /// whether every piece sleeps after it, standing in this cell (so the cell may turn dormant).
  bool UpdateFrame(float deltaTime, std::vector<Gemstone*>* updated);
  /// Kills every piece of the cell and empties it.
  void DisposeAllGemstone();

  /// Dormant: every piece of the cell slept through the grid's walk, and the walk passes the cell by while
  /// nothing of it changes and the ground below holds. Its pieces' ages then lag; reading one (LiveTime),
  /// waking one, writing a slot or updating the cell adds the frames passed by, one by one as the walk would
  /// have, and the cell is walked again.
  bool Dormant() const { return dormant_; }
  void Rouse() {
    if (dormant_) CatchUp();
  }
  /// `age` after `count` additions of `step`, one after another in float as a frame-by-frame walk makes them
  /// (the same bits), without making each one: within one power of two of the age every addition of the
  /// same step rounds to the same multiple of the age's unit, unless the step falls exactly halfway between
  /// two of them.
  static float AgeAfter(float age, float step, uint32_t count);

  void SetFreezeTime(float time, Const::GridFreezeType type);
  /// True when the time already was at most 0, else lowers it and answers whether it reached 0.
  bool ReduceFreezeTime(float deltaTime);
  bool IsFrozen(Const::GridFreezeType type) const;
  /// How many cells have a freeze running (the grid's frame skips the freeze pass when none has).
  static int32_t FrozenCells() { return frozenCells_; }
  /// The first of the cells with a freeze running, and the next after this one (in no particular order).
  static CellGridInfo* FirstFrozen() { return frozenFirst_; }
  CellGridInfo* NextFrozen() const { return frozenNext_; }
  /// Ends the freeze, unless a light sphere in use stands on this cell (then false, and the freeze stays).
  bool RemoveFreeze();

 private:
  friend class CellGridManager;
  friend class CellSlot;
  // A slot written with a live piece sets its mark; one written empty clears it. A slot emptied another way
  // (its piece destroyed, a plain reset through the base handle) keeps its mark: a set mark only means maybe.
  void MarkLayer(uint8_t bit, bool held) {
    layerMarks_ = static_cast<uint8_t>(held ? (layerMarks_ | bit) : (layerMarks_ & ~bit));
  }
  // Beside the layers' marks, one for the further pieces: set exactly while the list holds any (every write
  // of the list marks it again).
  static constexpr uint8_t kLayerMarks = 0x7F;
  static constexpr uint8_t kOthersMark = 0x80;
  void MarkOthers() { MarkLayer(kOthersMark, !others.empty()); }
  void SetMain(Gemstone* piece);
  void ClearMain();
  void CatchUp();
  void SetFreeze(float time) {
    BoardVersion::TouchCell(columnIndex, rowIndex);
    const bool was = freezeTime > 0.0f;
    freezeTime = time;
    const bool is = freezeTime > 0.0f;
    frozenCells_ += static_cast<int32_t>(is) - static_cast<int32_t>(was);
    if (is != was) {
      if (is)
        JoinFrozen();
      else
        LeaveFrozen();
    }
  }
  // The cells with a freeze running, linked through the cells themselves (in no particular order).
  void JoinFrozen() {
    frozenPrev_ = nullptr;
    frozenNext_ = frozenFirst_;
    if (frozenFirst_ != nullptr) frozenFirst_->frozenPrev_ = this;
    frozenFirst_ = this;
  }
  void LeaveFrozen() {
    if (frozenPrev_ != nullptr)
      frozenPrev_->frozenNext_ = frozenNext_;
    else
      frozenFirst_ = frozenNext_;
    if (frozenNext_ != nullptr) frozenNext_->frozenPrev_ = frozenPrev_;
    frozenPrev_ = frozenNext_ = nullptr;
  }
  // Moves on at every init of a cell (which may give a cell of the board another place).
  static inline uint32_t inits_ = 0;
  static inline int32_t frozenCells_ = 0;
  static inline CellGridInfo* frozenFirst_ = nullptr;
  CellGridInfo* frozenPrev_ = nullptr;
  CellGridInfo* frozenNext_ = nullptr;

  Const::GridFreezeType freezeType = Const::GridFreezeType::Default;
  std::vector<Gemstone*> gemstones;
  // While dormant: the first frame step its pieces have not taken, and the ground the walk last found holding.
  uint32_t dormantFrom_ = 0;
  uint64_t dormantGround_ = 0;
  uint64_t dormantUnlocated_ = 0;
  uint64_t dormantBelow_ = 0;
  int32_t dormantPieces_ = 0;
  platform::Vector2Int dormantAt_;
  // While dormant: the main piece stood still when the cell dozed (see CellGridManager::Doze).
  bool dozeStill_ = false;
};

inline CellSlot& CellSlot::operator=(const GemstoneRef& piece) {
  cell_->Rouse();
  BoardVersion::TouchCell(cell_->ColumnIndex(), cell_->RowIndex());
  GemstoneRef::operator=(piece);
  cell_->MarkLayer(bit_, static_cast<bool>(*this));
  return *this;
}

inline CellSlot& CellSlot::operator=(const CellSlot& other) {
  cell_->Rouse();
  BoardVersion::TouchCell(cell_->ColumnIndex(), cell_->RowIndex());
  GemstoneRef::operator=(other);
  cell_->MarkLayer(bit_, static_cast<bool>(*this));
  return *this;
}

inline void CellSlot::reset() {
  cell_->Rouse();
  BoardVersion::TouchCell(cell_->ColumnIndex(), cell_->RowIndex());
  GemstoneRef::reset();
  cell_->MarkLayer(bit_, false);
}

}  // namespace Vantor
