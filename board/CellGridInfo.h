#pragma once

#include <cstdint>
#include <vector>

#include "assets/Const.h"
#include "board/BoardVersion.h"
#include "board/GemstoneRef.h"
#include "platform/core/Delegate.h"
#include "platform/core/Ref.h"

namespace Vantor {

class Gemstone;

/// One cell of the board: the main piece, one slot per cover or floor layer, further pieces, the pieces still
/// playing their removal, and a freeze timer. The cell owns no piece: slots are weak, so a destroyed piece
/// reads as an empty slot.
class CellGridInfo {
 public:
  CellGridInfo() = default;
  ~CellGridInfo();
  CellGridInfo(const CellGridInfo&) = delete;
  CellGridInfo& operator=(const CellGridInfo&) = delete;

  /// Raised when a piece is put into the main slot.
  platform::Delegate<void(GemstoneRef)> OnGemstoneEnter;
  /// Raised when the main slot is cleared, with whether the piece leaves by disposing.
  platform::Delegate<void(GemstoneRef, bool)> OnGemstoneExit;

  // Layer slots, written by the grid by the piece's type (see CellGridManager::SetCellItem).
  GemstoneRef grass;
  GemstoneRef icecream;
  GemstoneRef windupPaint;
  GemstoneRef chain;
  GemstoneRef glass;
  GemstoneRef jelly;
  GemstoneRef mapJigsaw;
  std::vector<GemstoneRef> others;
  /// Pieces that left the main slot while disposing and still play out.
  std::vector<GemstoneRef> inDisposeGemstone;

  Gemstone* gem() const { return gem_.get(); }
  /// Moves on whenever what the main slot reads as may have changed: a piece set or taken, or the piece there
  /// given another type or destroyed. Resting pieces above compare it to learn that their ground held.
  uint64_t MainStamp() const { return mainStamp_; }
  /// The main piece as read may have changed.
  void TouchMainGround() {
    ++mainStamp_;
    BoardVersion::TouchGround();
  }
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
  /// The same, adding each piece updated to `updated` (when given) in the order of the updates.
  void UpdateFrame(float deltaTime, std::vector<Gemstone*>* updated);
  /// Kills every piece of the cell and empties it.
  void DisposeAllGemstone();

  void SetFreezeTime(float time, Const::GridFreezeType type);
  /// True when the time already was at most 0, else lowers it and answers whether it reached 0.
  bool ReduceFreezeTime(float deltaTime);
  bool IsFrozen(Const::GridFreezeType type) const;
  /// Ends the freeze, unless a light sphere in use stands on this cell (then false, and the freeze stays).
  bool RemoveFreeze();

 private:
  void SetMain(Gemstone* piece);
  void ClearMain();

  GemstoneRef gem_;
  uint64_t mainStamp_ = 0;
  float freezeTime = 0.0f;
  Const::GridFreezeType freezeType = Const::GridFreezeType::Default;
  int32_t columnIndex = 0;
  int32_t rowIndex = 0;
  std::vector<Gemstone*> gemstones;
};

}  // namespace Vantor
