#include <algorithm>
#include <bit>
#include <cassert>
#include <utility>

#include "board/BoardServices.h"
#include "board/BoardTexts.h"
#include "board/CellGridManager.h"
#include "board/GemIdleState.h"
#include "board/GemRest.h"
#include "board/Gemstone.h"
#include "foundation/ShuffeExtension.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace Vantor {

using platform::Format;
using platform::Log;
using platform::Ref;
using GT = Const::GemstoneType;

namespace {
// For boards of up to 64 columns, a bit per column for each row: the cells whose last doze found their main
// piece standing still (CellGridInfo::dozeStill_). A bit counts only with the cell's pass bit (which every
// wake clears), so the two together name dormant cells that stood still when they dozed.
std::vector<uint64_t> stillRows;

// One piece's update within its cell's: its frame, added to `updated` (when given); whether it sleeps after it,
// standing in the cell `here`.
inline bool UpdatePiece(Gemstone* piece, float deltaTime, std::vector<Gemstone*>* updated, platform::Vector2Int here) {
  if (updated != nullptr) updated->push_back(piece);
  return piece->GridFrame(deltaTime) && piece->sleep.cell == here;
}
// The same for the main piece, with the cell's place read only for a piece that sleeps.
inline bool UpdateMain(Gemstone* piece, float deltaTime, std::vector<Gemstone*>* updated, const CellGridInfo& cell) {
  if (updated != nullptr) updated->push_back(piece);
  return piece->GridFrame(deltaTime) && piece->sleep.cell == platform::Vector2Int(cell.ColumnIndex(), cell.RowIndex());
}

// The cell's update after its main piece: the layers, then the further pieces from the last.
bool UpdateLayersAndOthers(CellGridInfo& cell, float deltaTime, std::vector<Gemstone*>* updated,
                           platform::Vector2Int here) {
  bool sleeps = true;
  auto update = [&](Gemstone* piece) {
    if (!UpdatePiece(piece, deltaTime, updated, here)) sleeps = false;
  };
  // The layers are asked one by one: an update may fill a slot further on.
  if (cell.HasLayers()) {
    if (Gemstone* piece = cell.grass.get()) update(piece);
    if (Gemstone* piece = cell.icecream.get()) update(piece);
    if (Gemstone* piece = cell.windupPaint.get()) update(piece);
    if (Gemstone* piece = cell.chain.get()) update(piece);
    if (Gemstone* piece = cell.glass.get()) update(piece);
    if (Gemstone* piece = cell.jelly.get()) update(piece);
    if (Gemstone* piece = cell.mapJigsaw.get()) update(piece);
  }
  for (size_t i = cell.others.size(); i-- > 0;) {
    if (i >= cell.others.size()) continue;
    if (Gemstone* piece = cell.others[i].get()) update(piece);
  }
  return sleeps;
}

// The cell's update from its main piece `main` (read by the caller once the cell walks): each slot is read
// when its turn comes, as an update may move a piece out of the cell.
inline bool UpdateCellFrom(CellGridInfo& cell, Gemstone* main, float deltaTime, std::vector<Gemstone*>* updated) {
  bool sleeps = true;
  if (main != nullptr) sleeps = UpdateMain(main, deltaTime, updated, cell);
  // (Test builds check that a cell without the mark holds no layer.)
  assert(cell.HasLayers() || (!cell.grass && !cell.icecream && !cell.windupPaint && !cell.chain && !cell.glass &&
                              !cell.jelly && !cell.mapJigsaw));
  if (!cell.HoldsMainOnly())
    sleeps = UpdateLayersAndOthers(cell, deltaTime, updated, {cell.ColumnIndex(), cell.RowIndex()}) && sleeps;
  return sleeps;
}
}  // namespace

bool Gemstone::StayFrame(float deltaTime) {
  // The mark says that nothing of the piece's data model was written since its idle state found it waiting
  // by the kept answer, with no cool-down or unlock running; what the frame reads of the piece itself is
  // asked here. Then BaseFrame would only age the piece, count it busy and run that idle test, whose answer
  // holds while what it read does.
  if (frameIsBase_ != 1 || sleep.asleep || sleep.dormantIn != nullptr || isDestroy || displayModel || _localPosFlag) {
    sleep.stays = false;
    return false;
  }
  GemstoneDataModel& model = *dataModel;
  const auto* idle = static_cast<const GemIdleState*>(model.RegisteredIdleState());
  if (idle == nullptr || !idle->StaysAsKept(model)) {
    sleep.stays = false;
    return false;
  }
  // (Test builds check the frame as written would go the same way: no fall of its own, not at rest, nothing
  // counting down, the idle state current with no light hit waiting, and its fall test leaving it.)
  assert(model.stateMachine && model.RegisteredIdleState() == model.StateMachine().GetState(GemstoneState::Idle) &&
         dynamic_cast<const GemIdleState*>(model.RegisteredIdleState()) == idle);
  assert(!model.FallsOnItsOwn() && !RestsThisFrame() && !(model.DecLifeTime() > 0.0f) &&
         !(model.isLock && model.autoUnlockTime > 0.0f) && !model.isStaticItem && !model.isMoveing &&
         model.IsState(GemstoneState::Idle) && !model.LightHitCallBack && !isFallIn());
  assert(GemIdleState::FindsNoFallAsWritten(model));
  liveTime += deltaTime;
#ifndef NDEBUG
  eagerAge = liveTime;
#endif
  CellGridManager::NoteBusy();
  return true;
}

void CellGridInfo::UpdateFrame(float deltaTime) { UpdateFrame(deltaTime, nullptr); }

bool CellGridInfo::UpdateFrame(float deltaTime, std::vector<Gemstone*>* updated) {
  Rouse();
  return UpdateCellFrom(*this, gem_.get(), deltaTime, updated);
}

namespace {
// Calls `f` on each live piece of the cell, in the order of its walk.
template <typename F>
void EachPiece(CellGridInfo& cell, F&& f) {
  if (cell.HasLayers())
    for (const GemstoneRef* slot : std::initializer_list<const GemstoneRef*>{
             &cell.grass, &cell.icecream, &cell.windupPaint, &cell.chain, &cell.glass, &cell.jelly, &cell.mapJigsaw})
      if (Gemstone* p = slot->get()) f(p);
  for (size_t i = cell.others.size(); i-- > 0;)
    if (Gemstone* p = cell.others[i].get()) f(p);
}
}  // namespace

#ifndef NDEBUG
void CellGridManager::AgeEagerly(CellGridInfo& cell, float deltaTime) {
  auto age = [deltaTime](Gemstone* p) { p->eagerAge += deltaTime; };
  if (Gemstone* g = cell.gem()) age(g);
  EachPiece(cell, age);
}
#endif

uint32_t CellGridManager::StepsTakenBy(int32_t column, int32_t row) {
  // During the walk, a cell not yet passed has not taken the step of this frame.
  if (walking_ && (row > walkRow_ || (row == walkRow_ && column >= walkColumn_))) return stepCount_ - 1;
  return stepCount_;
}

namespace {
// Runs of equal steps up to this long are added one by one (as fast as the shortcut's set-up).
constexpr uint32_t kAddedOneByOne = 24;
}  // namespace

// (Beside StepsTakenBy, which it asks at every wake.)
void CellGridInfo::CatchUp() {
  dormant_ = false;
  CellGridManager::ClearDormantMark(dormantAt_.x, dormantAt_.y);
  // The quiet frame of the whole board ages only the pieces of the cells walked: this one is again.
  CellGridManager::NoteCellRoused();
  const uint32_t end = CellGridManager::StepsTakenBy(dormantAt_.x, dormantAt_.y);
  const float* steps = CellGridManager::FrameSteps();
  auto catchUp = [&](Gemstone* piece) {
    if (piece->sleep.dormantIn != this) return;
    piece->sleep.dormantIn = nullptr;
    piece->sleep.ground = dormantGround_;
    // The same additions in the same order, on a local (the steps might otherwise alias the age); a run of
    // equal steps as one.
    float age = piece->liveTime;
    if (dormantFrom_ < end && end - dormantFrom_ > kAddedOneByOne && dormantFrom_ >= CellGridManager::EqualStepsFrom())
      age = AgeAfter(age, steps[dormantFrom_], end - dormantFrom_);
    else
      for (uint32_t i = dormantFrom_; i < end; ++i) age += steps[i];
    piece->liveTime = age;
    // Exactly the age the walk would have given it, frame by frame (test builds age it so alongside).
    assert(piece->liveTime == piece->eagerAge);
  };
  if (Gemstone* piece = gem_.get()) catchUp(piece);
  if (HoldsMainOnly()) return;
  // (A cell without the mark holds no layer.)
  if (HasLayers())
    for (const GemstoneRef* slot :
         std::initializer_list<const GemstoneRef*>{&grass, &icecream, &windupPaint, &chain, &glass, &jelly, &mapJigsaw})
      if (Gemstone* piece = slot->get()) catchUp(piece);
  for (const GemstoneRef& ref : others)
    if (Gemstone* piece = ref.get()) catchUp(piece);
}

void CellGridManager::RouseAllCells() {
  const bool walking = walking_;
  walking_ = false;
  for (CellGridInfo* cell : cells_) cell->Rouse();
  walking_ = walking;
}

void CellGridManager::Doze(CellGridInfo& cell, int32_t column, int32_t row, bool listed) {
  // The cells below wake this one when their main piece changes; they must know where they stand (read from
  // the flat cells as GetCellGrid does, unless every cell is known to).
  if (const int32_t down = row - 1; !CellsPlaced() && static_cast<uint32_t>(down) < static_cast<uint32_t>(cellRows_)) {
    CellGridInfo* const* below = cells_.data() + down;
    for (int32_t c = column - 1; c <= column + 1; ++c) {
      if (static_cast<uint32_t>(c) >= static_cast<uint32_t>(cellColumns_)) continue;
      const CellGridInfo* under = below[static_cast<size_t>(c) * static_cast<size_t>(cellRows_)];
      assert(under == GetCellGrid(c, down));
      if (under != nullptr && (under->columnIndex != c || under->rowIndex != down)) return;
    }
  }
  int32_t pieces = 0;
  auto mark = [&cell, &pieces](Gemstone* p) {
    p->sleep.dormantIn = &cell;
    ++pieces;
  };
  Gemstone* const main = cell.gem();
  if (main != nullptr) mark(main);
  if (!cell.HoldsMainOnly()) EachPiece(cell, mark);
  // Whether the main piece stands still now as the stand-still scan asks (its freeze aside, which runs down
  // without waking the cell): every write to it wakes the cell, so the answer holds while the cell is dormant.
  // Only a main piece that is no item and no part of another piece is known so (an item's use delay and the
  // state of a link's main piece are written without waking the cell).
  const bool still = main != nullptr && !main->isItem() && main->DataModel().mainGemstone.get() == nullptr &&
                     !(main->isFallIn() || main->isMoveing() || main->isDispose() || main->isLock());
  cell.dozeStill_ = still;
  cell.dormant_ = true;
  cell.dormantFrom_ = stepCount_;
  cell.dormantGround_ = BoardVersion::Ground();
  cell.dormantUnlocated_ = BoardVersion::Unlocated();
  cell.dormantPieces_ = pieces;
  cell.dormantAt_ = platform::Vector2Int(column, row);
#ifndef NDEBUG
  // The sum of the main stamps below is the ground below (Gemstone::GroundBelow), kept to check the cell by.
  cell.dormantBelow_ = Gemstone::GroundBelow(column, row);
#endif
  const auto r = static_cast<size_t>(row);
  const uint64_t bit = uint64_t{1} << (column & 63);
  if (static_cast<uint32_t>(column) < kPassColumns && r < passRows_.size()) {
    // (The rows hold the bits of the unlocated version now first.)
    KeepPassRows();
    const uint64_t pass = passRows_[r] | bit;
    passRows_[r] = pass;
    if (r < kOpenRows && (pass & walkColumnBits_) == walkColumnBits_) openRows_ &= ~(uint64_t{1} << r);
    // (The still bits are sized with the pass bits.)
    assert(stillRows.size() == passRows_.size());
    stillRows[r] = (stillRows[r] & ~bit) | (still ? bit : 0);
    bareRows_[r] = (bareRows_[r] & ~bit) | (pieces == 0 ? bit : 0);
  }
  // The flat marks serve the walk of wider boards (and test builds' checks of the bits).
#ifdef NDEBUG
  if (!WalksByRows())
#endif
  {
    DormantMark& flat = dormantMarks_[static_cast<size_t>(row * walkColumns_ + column)];
    flat.dormant = true;
    flat.bare = pieces == 0;
    flat.unlocated = cell.dormantUnlocated_;
  }
  // The walk passes these by from now on; their ages follow when the cell wakes. (A frame that left them off
  // the list is no quiet one: the list is not read then.)
  if (listed) quietPieces_.resize(quietPieces_.size() - static_cast<size_t>(pieces));
}

bool CellGridManager::DormantCellHolds(CellGridInfo& cell, int32_t column, int32_t row) {
  // A change of a main piece below wakes the cell at once (RouseAbove); only a change somewhere unknown is
  // left to find here.
  (void)column, (void)row;
  assert(cell.dormantPieces_ == 0 || cell.dormantUnlocated_ != BoardVersion::Unlocated() ||
         cell.dormantBelow_ == Gemstone::GroundBelow(column, row));
  return cell.dormantPieces_ == 0 || cell.dormantUnlocated_ == BoardVersion::Unlocated();
}

bool CellGridManager::DormantCellRests(CellGridInfo& cell, int32_t column, int32_t row) {
  // What the walk would find: every piece asleep in this cell, resting, marked as passed by.
  bool rests = cell.dormantAt_ == platform::Vector2Int(column, row);
  int32_t pieces = 0;
  auto check = [&](Gemstone* p) {
    ++pieces;
    if (!p->sleep.asleep || p->sleep.dormantIn != &cell || p->sleep.cell != platform::Vector2Int(column, row) ||
        p->isDestroy || !p->RestsThisFrame())
      rests = false;
  };
  if (Gemstone* g = cell.gem()) check(g);
  EachPiece(cell, check);
  return rests && pieces <= cell.dormantPieces_;
}

namespace {
// A piece that stands in its cell's main slot but names another cell, while it neither swaps nor goes.
bool Misplaced(const Gemstone* g, int32_t c, int32_t r) {
  // A sleeping piece still names the cell it fell asleep in (a new cell wakes it), without its data model; a
  // piece marked as falling on its own is in its fall (a state change clears the mark), so not idle.
  assert(!(g != nullptr && g->sleep.falls) || !g->DataModel().IsState(GemstoneState::Idle));
  if (g == nullptr || g->sleep.falls || (g->sleep.asleep && g->sleep.cell == platform::Vector2Int(c, r))) return false;
  return (g->ColumnIndex() != c || g->RowIndex() != r) && g->DataModel().IsState(GemstoneState::Idle) &&
         !g->isDispose() && g->swapGemstone() == nullptr;
}
}  // namespace

bool CellGridManager::StillQuiet() {
  // What a full frame would find now: no freeze, no misplaced piece, no refill entering, the same pieces, and
  // every one of them at rest.
  std::vector<Gemstone*> pieces;
  for (int32_t r = 0; r < rowNum; ++r)
    for (int32_t c = 0; c < columnNum; ++c) {
      CellGridInfo* cell = GetCellGrid(c, r);
      if (cell == nullptr) continue;
      if (cell->FreezeTime() > 0.0f) return false;
      if (cell->Dormant()) {
        if (!DormantCellRests(*cell, c, r)) return false;
        continue;
      }
      if (Misplaced(cell->gem(), c, r)) return false;
      for (Gemstone* p : {cell->gem(), cell->grass.get(), cell->icecream.get(), cell->windupPaint.get(),
                          cell->chain.get(), cell->glass.get(), cell->jelly.get(), cell->mapJigsaw.get()})
        if (p != nullptr) pieces.push_back(p);
      for (size_t i = cell->others.size(); i-- > 0;)
        if (Gemstone* p = cell->others[i].get()) pieces.push_back(p);
    }
  for (const auto& [column, list] : newFillGemstoneList)
    if (!list.empty()) return false;
  if (pieces != quietPieces_) return false;
  for (Gemstone* p : pieces)
    if (!p->isDestroy && !p->RestsThisFrame()) return false;
  return true;
}

void CellGridManager::RunDownFreezes(float deltaTime, bool& quiet) {
  // Each cell's freeze runs down on its own, so the order of the cells does not matter here.
  if (CellGridInfo::FrozenCells() == 0) return;
  if (rowNum == cellRows_ && columnNum == cellColumns_) {
    // The cells with a freeze running, when each is the board's cell of its place (else all are asked).
    bool onBoard = true;
    int32_t listed = 0;
    for (const CellGridInfo* cell = CellGridInfo::FirstFrozen(); cell != nullptr; cell = cell->NextFrozen(), ++listed)
      if (GetCellGrid(cell->ColumnIndex(), cell->RowIndex()) != cell) onBoard = false;
    assert(listed == CellGridInfo::FrozenCells());
    if (onBoard) {
      for (CellGridInfo* cell = CellGridInfo::FirstFrozen(); cell != nullptr;) {
        // Only this cell may leave the list as its freeze runs down.
        CellGridInfo* next = cell->NextFrozen();
        cell->ReduceFreezeTime(deltaTime);
        quiet = false;
        cell = next;
      }
      return;
    }
    for (CellGridInfo* cell : cells_)
      if (cell->FreezeTime() > 0.0f) {
        cell->ReduceFreezeTime(deltaTime);
        quiet = false;
      }
    return;
  }
  for (int32_t r = 0; r < rowNum; ++r)
    for (int32_t c = 0; c < columnNum; ++c)
      if (CellGridInfo* cell = GetCellGrid(c, r); cell != nullptr && cell->FreezeTime() > 0.0f) {
        cell->ReduceFreezeTime(deltaTime);
        quiet = false;
      }
}

[[gnu::always_inline]] inline void CellGridManager::WalkCellAt(CellGridInfo& cell, int32_t c, int32_t r,
                                                               float deltaTime, bool& quiet) {
  assert(GetCellGrid(c, r) == &cell && walkRow_ == r);
  walkColumn_ = c;
  cell.Rouse();
  Gemstone* g = cell.gem();
  if (Misplaced(g, c, r)) {
    Log::Error(Format(BoardTexts::PositionError, c, r, g->ColumnIndex(), g->RowIndex()));
    RemoverGemstone(c, r, false);
    quiet = false;
    g = cell.gem();
  }
  // The cell's UpdateFrame, with its main piece read once. Its pieces join the quiet list only while the frame
  // may still be one of rest: a busy update (its count only grows through the frame) rules that out.
  const bool listed = busyUpdates_ == 0;
  if (UpdateCellFrom(cell, g, deltaTime, listed ? &quietPieces_ : nullptr) && cell.ColumnIndex() == c &&
      cell.RowIndex() == r)
    Doze(cell, c, r, listed);
}

inline void CellGridManager::WalkCell(int32_t c, int32_t r, float deltaTime, bool& quiet) {
  CellGridInfo* cell = GetCellGrid(c, r);
  if (cell == nullptr) return;
  walkRow_ = r;
  WalkCellAt(*cell, c, r, deltaTime, quiet);
}

void CellGridManager::WalkByMarks(float deltaTime, bool& quiet) {
  const DormantMark* marks = dormantMarks_.data();
  for (int32_t r = 0; r < rowNum; ++r)
    for (int32_t c = 0; c < columnNum; ++c, ++marks) {
      // A dormant cell is passed by while nothing unknown changed (a change of a main piece below woke it at
      // once): each of its pieces would only have aged. The run of such cells that starts here is passed in
      // one go: nothing runs between them, so the unlocated version holds through the run.
      if (marks->dormant && (marks->bare || marks->unlocated == BoardVersion::Unlocated())) {
        const uint64_t unlocated = BoardVersion::Unlocated();
        const int32_t columns = columnNum;
        int32_t k = c;
        const DormantMark* m = marks;
        for (;;) {
          assert(DormantCellHolds(*GetCellGrid(k, r), k, r) && DormantCellRests(*GetCellGrid(k, r), k, r));
#ifndef NDEBUG
          AgeEagerly(*GetCellGrid(k, r), deltaTime);
#endif
          if (k + 1 >= columns || !m[1].dormant || !(m[1].bare || m[1].unlocated == unlocated)) break;
          ++k;
          ++m;
        }
        c = k;
        marks = m;
        continue;
      }
      WalkCell(c, r, deltaTime, quiet);
    }
}

void CellGridManager::WalkByRows(float deltaTime, bool& quiet) {
  // The walk of WalkByMarks, row by row from the bits: the cells passed by are skipped in one step, as they
  // would only have aged. The bits are read again after every cell walked that woke a cell or moved the
  // unlocated version on (its update may wake any cell; the rows then keep their bits at once); only the cell
  // walked can fall asleep, so the cells after it are those still to walk.
  const int32_t columns = columnNum;
  const uint64_t all = columns >= 64 ? ~uint64_t{0} : (uint64_t{1} << columns) - 1;
  KeepPassRows();
  // During the walk the rows keep their bits out of line (only with the unlocated version moving on).
  const auto keepPassRows = []() __attribute__((noinline)) { KeepPassRows(); };
  // (The rows' bits are those of the walk's columns.)
  assert(columns == walkColumns_);
  // Rows are skipped only on a board where some row was passed by whole at the start (a board whose every row
  // walks, as while everything falls, goes row by row without asking).
  const uint64_t firstRows = rowNum >= 64 ? ~uint64_t{0} : rowNum <= 0 ? 0 : (uint64_t{1} << rowNum) - 1;
  const bool skipping = (openRows_ & firstRows) != firstRows;
  // One row's walk (the same code for both ways through the rows).
  auto walkRow = [&](int32_t r) __attribute__((always_inline)) {
    // (Every change of the unlocated version during the walk is met at once, below.)
    assert(passUnlocated_ == BoardVersion::Unlocated());
    uint64_t walked = all & ~passRows_[static_cast<size_t>(r)];
#ifndef NDEBUG
    int32_t from = 0;
    // The bits say what the marks say (test builds check each cell passed by and the one walked).
    auto check = [&](int32_t next) {
      for (int32_t k = from; k < next; ++k) {
        const DormantMark& mark = dormantMarks_[static_cast<size_t>(r * walkColumns_ + k)];
        assert(mark.dormant && (mark.bare || mark.unlocated == BoardVersion::Unlocated()));
        assert(DormantCellHolds(*GetCellGrid(k, r), k, r) && DormantCellRests(*GetCellGrid(k, r), k, r));
        AgeEagerly(*GetCellGrid(k, r), deltaTime);
      }
      if (next < columns) {
        const DormantMark& mark = dormantMarks_[static_cast<size_t>(r * walkColumns_ + next)];
        assert(!(mark.dormant && (mark.bare || mark.unlocated == BoardVersion::Unlocated())));
      }
      from = next + 1;
    };
#endif
    if (walked != 0) {
      // The row's cells, read from the flat cells as GetCellGrid does: they are rebuilt only with the
      // unlocated version moving on, which the walk asks after every cell anyway.
      walkRow_ = r;
      CellGridInfo* const* rowCells = nullptr;
      int32_t rowColumns = 0;
      size_t stride = 0;
      auto readRow = [&] {
        const bool onBoard = static_cast<uint32_t>(r) < static_cast<uint32_t>(cellRows_);
        rowCells = onBoard ? cells_.data() + r : nullptr;
        rowColumns = onBoard ? std::min(columns, cellColumns_) : 0;
        stride = static_cast<size_t>(cellRows_);
      };
      readRow();
      uint64_t unlocated = BoardVersion::Unlocated();
      uint32_t cleared = passCleared_;
      do {
        const int32_t c = std::countr_zero(walked);
#ifndef NDEBUG
        check(c);
#endif
        CellGridInfo* cell = c < rowColumns ? rowCells[static_cast<size_t>(c) * stride] : nullptr;
        assert(cell == GetCellGrid(c, r));
        if (cell != nullptr) WalkCellAt(*cell, c, r, deltaTime, quiet);
        if (BoardVersion::Unlocated() == unlocated && passCleared_ == cleared) {
          // No pass bit was cleared (a cell walked can only set its own): the next bit is the next cell to
          // walk.
          assert((walked & (walked - 1)) == (all & ~passRows_[static_cast<size_t>(r)] & (~uint64_t{1} << c)));
          walked &= walked - 1;
          continue;
        }
        keepPassRows();
        readRow();
        unlocated = BoardVersion::Unlocated();
        cleared = passCleared_;
        // The columns after c (bits c + 1 and up).
        walked = all & ~passRows_[static_cast<size_t>(r)] & (~uint64_t{1} << c);
      } while (walked != 0);
    }
#ifndef NDEBUG
    check(columns);
#endif
  };
  if (!skipping) {
    for (int32_t r = 0; r < rowNum; ++r) walkRow(r);
    return;
  }
  for (int32_t r = 0; r < rowNum; ++r) {
    // A row whose every cell is passed by is skipped with the others up to the next open row (test builds go
    // through it, checking it).
    if (static_cast<uint32_t>(r) < kOpenRows) {
#ifdef NDEBUG
      const uint64_t open = openRows_ & (~uint64_t{0} << r);
      if (open == 0) {
        r = static_cast<int32_t>(kOpenRows) - 1;
        continue;
      }
      r = std::countr_zero(open);
      if (r >= rowNum) break;
#else
      assert(((openRows_ >> r) & 1u) != 0 || (all & ~passRows_[static_cast<size_t>(r)]) == 0);
#endif
    }
    walkRow(r);
  }
}

void CellGridManager::updateGemstonesByFrame(float deltaTime) {
  // A board whose every piece rested through a whole frame, and that has not changed since, rests again: its
  // pieces only grow older. (Test builds check that the board really is as it was.)
  // The frame's step, for the cells the walk passes by.
  if (stepCount_ == kMaxSteps || columnNum != walkColumns_ || rowNum != walkRows_) {
    RouseAllCells();
    stepCount_ = 0;
    walkColumns_ = columnNum;
    walkRows_ = rowNum;
    dormantMarks_.assign(static_cast<size_t>(std::max(columnNum, 0)) * static_cast<size_t>(std::max(rowNum, 0)), {});
    passRows_.assign(static_cast<size_t>(std::max(rowNum, 0)), 0);
    bareRows_.assign(static_cast<size_t>(std::max(rowNum, 0)), 0);
    stillRows.assign(static_cast<size_t>(std::max(rowNum, 0)), 0);
    openRows_ = ~uint64_t{0};
    walkColumnBits_ = walkColumns_ >= 64 ? ~uint64_t{0} : walkColumns_ <= 0 ? 0 : (uint64_t{1} << walkColumns_) - 1;
    passUnlocated_ = BoardVersion::Unlocated();
  }
  if (stepCount_ == 0 || std::bit_cast<uint32_t>(frameSteps_[stepCount_ - 1]) != std::bit_cast<uint32_t>(deltaTime))
    equalStepsFrom_ = stepCount_;
  frameSteps_[stepCount_++] = deltaTime;

  if (quiet_ && !roused_ && quietVersion_ == BoardVersion::Board() && quietColumns_ == columnNum &&
      quietRows_ == rowNum) {
    for (Gemstone* piece : quietPieces_) piece->liveTime += deltaTime;
#ifndef NDEBUG
    for (int32_t r = 0; r < rowNum; ++r)
      for (int32_t c = 0; c < columnNum; ++c)
        if (CellGridInfo* cell = GetCellGrid(c, r); cell != nullptr && cell->Dormant()) AgeEagerly(*cell, deltaTime);
#endif
    assert(StillQuiet());
    return;
  }
  quiet_ = false;
  roused_ = false;
  bool quiet = true;
  busyUpdates_ = 0;
  quietPieces_.clear();

  RunDownFreezes(deltaTime, quiet);

  walking_ = true;
  if (WalksByRows())
    WalkByRows(deltaTime, quiet);
  else
    WalkByMarks(deltaTime, quiet);
  walking_ = false;

  for (auto& [column, list] : newFillGemstoneList) {
    if (!list.empty()) quiet = false;
    for (size_t i = list.size(); i-- > 0;) {
      if (i >= list.size()) continue;
      GemstoneRef piece = list[i];
      if (piece && piece->isNewFill())
        piece->UpdateFrame(deltaTime);
      else
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  if (quiet && busyUpdates_ == 0 && !roused_) {
    quiet_ = true;
    quietVersion_ = BoardVersion::Board();
    quietColumns_ = columnNum;
    quietRows_ = rowNum;
  }
}

namespace {
// Cells that a stand-still test passes over: a stop-fill piece, or a static item other than the cookie jar and
// the mail box (those two still count).
bool SkipForStandStill(CellGridInfo& cell) {
  const Gemstone* g = cell.gem();
  // A plain cell holds its main piece alone: the one the stop-fill search would ask.
  if (cell.HoldsMainOnly() ? g != nullptr && g->isStopFill() : cell.GetTopHasStopFallItem()) return true;
  return g != nullptr && g->isStaticItem() && g->gemstoneType() != GT::Cookie && g->gemstoneType() != GT::Mail;
}

[[gnu::always_inline]] inline bool CellStandsStill(CellGridInfo& cell, int32_t c, int32_t r) {
  Gemstone* g = cell.gem();
  const bool emptyFillPoint =
      g == nullptr && CellGridManager::isFillIndex(c, r + 1) && !CellGridManager::isFillIndex(c, r);
  if (emptyFillPoint || cell.FreezeTime() > 0.0f) return false;
  return g == nullptr || !(g->isFallIn() || g->isMoveing() || g->isDispose() || g->isDelayUseItem() || g->isLock());
}
}  // namespace

namespace {
// Mostly a piece falls where the last scan found a moving cell still: a falling main piece of a plain cell that
// neither stops falls nor is a static item moves, and its cell is not passed over (the general tests then need
// not be asked).
bool FallsStill(const CellGridInfo* cell) {
  if (cell == nullptr || !cell->HoldsMainOnly()) return false;
  const Gemstone* g = cell->gem();
  if (g == nullptr) return false;
  // A piece marked as falling on its own is in its fall, part of no other piece and no static item.
  if (g->sleep.falls) {
    assert(g->isFallIn() && !g->isStaticItem());
    return !g->isStopFill();
  }
  return g->isFallIn() && !g->isStopFill() && !g->isStaticItem();
}
}  // namespace

bool CellGridManager::AskStandStill() {
  // (The scan asks that cell first, the same way.)
  if (lastMovingCell_.x < columnNum && lastMovingCell_.y < rowNum &&
      FallsStill(GetCellGrid(lastMovingCell_.x, lastMovingCell_.y))) {
    assert(!ScanStandStill());
    still_ = false;
  } else {
    still_ = ScanStandStill();
  }
  stillVersion_ = BoardVersion::Board();
  stillColumns_ = columnNum;
  stillRows_ = rowNum;
  return still_;
}

bool CellGridManager::ScanStandStill() {
  // The answer is whether any cell moves, so the cells may be asked in any order: the one that moved last time
  // first (it usually still does), then all. A cell that stands still needs no skip test.
  auto moves = [](int32_t c, int32_t r) __attribute__((always_inline)) {
    CellGridInfo* cell = GetCellGrid(c, r);
    if (cell == nullptr) return false;
    // A dormant cell whose main piece stood still when it dozed (the same piece is there: a new one would
    // have woken it) stands still while no freeze runs there. (Test builds check it against the test.)
    if (cell->dormant_ && cell->dozeStill_ && cell->gem() != nullptr && !(cell->FreezeTime() > 0.0f)) {
      assert(CellStandsStill(*cell, c, r));
      return false;
    }
    return !CellStandsStill(*cell, c, r) && !SkipForStandStill(*cell);
  };
  if (lastMovingCell_.x < columnNum && lastMovingCell_.y < rowNum) {
    // (isAllStandStill asked first whether a piece falls there still.)
    if (moves(lastMovingCell_.x, lastMovingCell_.y)) return false;
  }
  // The dormant cells that stood still when they dozed (and are passed by) are left out by their bits, unless
  // a freeze runs there, and the others asked row by row from the top, where the refills fall (the order of
  // the asking decides nothing but where the next scan starts). The few cells with a freeze running are named
  // by their places (when each is the board's cell of its place; else all cells are asked below).
  constexpr int32_t kFewFrozen = 16;
  platform::Vector2Int frozen[kFewFrozen];
  int32_t frozenCount = 0;
  bool frozenKnown = CellGridInfo::FrozenCells() <= kFewFrozen;
  for (const CellGridInfo* cell = CellGridInfo::FirstFrozen(); frozenKnown && cell != nullptr;
       cell = cell->NextFrozen()) {
    if (frozenCount == kFewFrozen || GetCellGrid(cell->ColumnIndex(), cell->RowIndex()) != cell)
      frozenKnown = false;
    else
      frozen[frozenCount++] = platform::Vector2Int(cell->ColumnIndex(), cell->RowIndex());
  }
  if (frozenKnown && walkColumns_ == columnNum && walkRows_ == rowNum && columnNum >= 0 &&
      static_cast<uint32_t>(columnNum) <= kPassColumns && passRows_.size() == static_cast<size_t>(rowNum) &&
      stillRows.size() == passRows_.size()) {
    // (Every cell with a freeze running is among those named.)
    assert(frozenCount == CellGridInfo::FrozenCells());
    const uint64_t all = columnNum >= 64 ? ~uint64_t{0} : (uint64_t{1} << columnNum) - 1;
    for (int32_t r = rowNum; r-- > 0;) {
      uint64_t still = passRows_[static_cast<size_t>(r)] & stillRows[static_cast<size_t>(r)] & all;
      for (int32_t k = 0; k < frozenCount; ++k)
        if (frozen[k].y == r && static_cast<uint32_t>(frozen[k].x) < kPassColumns)
          still &= ~(uint64_t{1} << frozen[k].x);
#ifndef NDEBUG
      // (Test builds check each cell left out: dormant, standing still since it dozed, no freeze.)
      for (uint64_t left = still; left != 0; left &= left - 1) {
        const int32_t c = std::countr_zero(left);
        const CellGridInfo* cell = GetCellGrid(c, r);
        assert(cell != nullptr && cell->dormant_ && cell->dozeStill_ && cell->gem() != nullptr &&
               !(cell->FreezeTime() > 0.0f) && !moves(c, r));
      }
#endif
      for (uint64_t asked = all & ~still; asked != 0; asked &= asked - 1) {
        const int32_t c = std::countr_zero(asked);
        if (moves(c, r)) {
          lastMovingCell_ = platform::Vector2Int(c, r);
          return false;
        }
      }
    }
    return true;
  }
  // Then that cell's column (the next moving cell is mostly a neighbour in it), then the others from the left.
  const int32_t first = lastMovingCell_.x >= 0 && lastMovingCell_.x < columnNum ? lastMovingCell_.x : 0;
  for (int32_t k = 0; k < columnNum; ++k) {
    const int32_t c = k == 0 ? first : (k <= first ? k - 1 : k);
    for (int32_t r = 0; r < rowNum; ++r)
      if (moves(c, r)) {
        lastMovingCell_ = platform::Vector2Int(c, r);
        return false;
      }
  }
  return true;
}

bool CellGridManager::isRowStandStill(int32_t column) {
  for (int32_t r = 0; r < rowNum; ++r) {
    CellGridInfo* cell = GetCellGrid(column, r);
    if (cell == nullptr || SkipForStandStill(*cell)) continue;
    if (!CellStandsStill(*cell, column, r)) return false;
    if (Gemstone* g = cell->gem();
        g != nullptr && g->getNextFallPoint() != platform::Vector2Int(g->ColumnIndex(), g->RowIndex()))
      return false;
  }
  return true;
}

void CellGridManager::ExchangeAllGemstone() {
  if (checkerboardData.empty()) return;
  std::vector<Gemstone*> pieces;
  std::vector<platform::Vector2Int> cells;
  IGemManagerServices& level = BoardServices::GemManager();
  for (int32_t c = 0; c < columnNum; ++c)
    for (int32_t r = 0; r < rowNum; ++r) {
      CellGridInfo* cell = GetCellGrid(c, r);
      Gemstone* g = cell != nullptr ? cell->gem() : nullptr;
      if (g == nullptr || g->isStaticItem() || g->isUnShuffe() || cell->GetTopGemstone() != nullptr ||
          isFillIndex(c, r) || level.FindBlockOperaInGrid(c, r))
        continue;
      pieces.push_back(g);
      cells.emplace_back(c, r);
    }
  if (pieces.size() < 4) return;

  IHintSearch* hints = BoardServices::HintSearch();
  for (int32_t attempt = 0; attempt < 5; ++attempt) {
    ShuffeExtension::Shuffle(pieces, static_cast<int32_t>(pieces.size()));
    bool found = false;
    for (size_t i = 0; i < pieces.size(); ++i) {
      SetGemstone(cells[i].x, cells[i].y, pieces[i]);
      if (!found && hints != nullptr && hints->getTriple(GemstoneRef(pieces[i]))) found = true;
    }
    if (found) break;
  }

  for (size_t i = 0; i < pieces.size(); ++i)
    pieces[i]->TweenPosition(cells[i].x, cells[i].y, Const::SwipeType::None, 0.3f);

  isShuffle = true;
  level.WaitTime(0.6f, [] {
    isShuffle = false;
    BoardServices::GemManager().CheckBoardMatches(GT::None);
  });
}

}  // namespace Vantor
