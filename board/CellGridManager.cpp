/*
 * Builds the board, puts pieces into its cells, moves and removes them, and clears everything
 * again. checkerboardData owns the cells, while the flat cell array, the fill flags and the fill
 * point lists are faster copies that ResetFlatCells rebuilds or empties whenever the grid is
 * replaced. initCheckerboard has to come before the fill points and pieces of a level, because it
 * drops the old fill points and sizes the copies. Pieces enter the registry through addNewGemstone
 * and leave it through Unregister or ClearRegistry, which keep registryHints in step with
 * gemstoneDict. ReplaceGemstone and MoveGemstoneToEmptyGrid first take the piece out of its old
 * cell and then finish through SetGemstone. Changes also move BoardVersion on, since answers such
 * as isAllStandStill are kept for as long as the version stands.
 */
#include "board/CellGridManager.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <iterator>

#include "board/BoardTexts.h"
#include "board/Gemstone.h"
#include "board/TiledIdTable.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/scene/Transform.h"

namespace Vantor {

using platform::Format;
using platform::Log;
using GT = Const::GemstoneType;

namespace {
// The registry's node of a piece registered lately, by the low bits of its instance id: registering a piece
// that is there already (each move registers it again) finds it without searching the tree. A node's hint
// goes with the node.
using Registry = decltype(CellGridManager::gemstoneDict);
struct RegistryHint {
  int32_t instanceId = 0;
  Registry::iterator node;
};
// Must stay a power of two: HintFor masks with this number less one, which gives a valid index
// only then.
constexpr size_t kRegistryHints = 256;
std::array<RegistryHint, kRegistryHints> registryHints;

// Ids that differ by a multiple of 256 share a slot, so 5 and 261 both use slot 5 and the one
// registered later holds it. The other stays registered and merely loses its shortcut. The
// unsigned cast keeps the index in range for a negative id too.
RegistryHint& HintFor(int32_t instanceId) {
  return registryHints[static_cast<uint32_t>(instanceId) & (kRegistryHints - 1)];
}
// Takes the piece's entry out of the registry (with its hint).
void Unregister(int32_t instanceId) {
  // A piece with a hint is erased by its node, without searching the tree for it. (No piece of id 0 is
  // registered: an empty hint reads as one.)
  if (RegistryHint& hint = HintFor(instanceId); instanceId != 0 && hint.instanceId == instanceId) {
    assert(CellGridManager::gemstoneDict.find(instanceId) == hint.node);
    // Copied out first, because hint refers to the slot itself and the next line empties it.
    const Registry::iterator node = hint.node;
    hint = {};
    CellGridManager::gemstoneDict.erase(node);
    return;
  }
  // Reached when the slot is empty or holds another id. An id that is not registered erases
  // nothing, and the other id's hint stays good, since erasing from a std::map leaves the
  // iterators to other nodes valid.
  CellGridManager::gemstoneDict.erase(instanceId);
}
// The hints have to go together with the map: clearing it invalidates their iterators, and a hint
// left behind would make addNewGemstone take its piece for registered and return early.
void ClearRegistry() {
  registryHints.fill({});
  CellGridManager::gemstoneDict.clear();
}
}  // namespace

// A cell lies at column * cellRows_ + row, so with 9 rows the cell (2, 3) is at index 21, the same
// sum GetCellGrid uses. The row count is taken from the first column. The array holds plain
// pointers, so this must run after any change to which cells checkerboardData owns.
void CellGridManager::ResetFlatCells() {
  BoardVersion::TouchUnlocated();
  cells_.clear();
  cellColumns_ = static_cast<int32_t>(checkerboardData.size());
  cellRows_ = checkerboardData.empty() ? 0 : static_cast<int32_t>(checkerboardData.front().size());
  for (auto& column : checkerboardData)
    for (auto& cell : column) cells_.push_back(cell.get());
  // Each cell names its own place, in a grid of full columns.
  cellsPlaced_ = cells_.size() == static_cast<size_t>(cellColumns_) * static_cast<size_t>(cellRows_);
  for (int32_t c = 0; cellsPlaced_ && c < cellColumns_; ++c)
    for (int32_t r = 0; r < cellRows_; ++r)
      if (const CellGridInfo* cell = cells_[static_cast<size_t>(c * cellRows_ + r)];
          cell != nullptr && (cell->ColumnIndex() != c || cell->RowIndex() != r))
        cellsPlaced_ = false;
  // Remembers how many cell inits had happened by now; CellsPlaced stops vouching for the places
  // once the count has moved on.
  placedInits_ = CellGridInfo::inits_;
  fillColumns_ = columnNum;
  fillRows_ = rowNum;
  // Two lines more than the board has rows, for the fill rows -1 and fillRows_. A board of 9 by 9
  // gets 11 lines of 9 flags, 99 in all.
  fillFlags_.assign(static_cast<size_t>(fillColumns_) * static_cast<size_t>(fillRows_ + 2), 0);
  fillFlagsValid_ = true;
  // These entries point at the vectors inside fillIndexList, so they may not outlive a clear of
  // that map.
  fillPointLists_.clear();
}

// Negative counts become 0 and give an empty board. Old fill points are dropped here, so
// SetFillIndex belongs after this call.
void CellGridManager::initCheckerboard(int32_t columnCount, int32_t rowCount) {
  columnNum = std::max(columnCount, 0);
  rowNum = std::max(rowCount, 0);
  checkerboardData.clear();
  fillIndexList.clear();
  fillIndexHash.clear();
  BoardVersion::TouchFill();
  availBoardData.clear();
  // The flat cells must not name the cells just freed while the new ones are made (each new cell asks for
  // its neighbours).
  ResetFlatCells();
  for (int32_t c = 0; c < columnNum; ++c) {
    auto& column = checkerboardData.emplace_back();
    for (int32_t r = 0; r < rowNum; ++r) {
      auto cell = std::make_unique<CellGridInfo>();
      cell->init(c, r);
      column.push_back(std::move(cell));
    }
  }
  // Run again now that the cells exist: the first run left a grid of size 0, in which GetCellGrid
  // finds nothing.
  ResetFlatCells();
  newFillGemstoneList.clear();
  isShuffle = false;
}

// A column may have several fill points; they are kept by rising Y, and those of equal Y stay in
// the order they were set.
void CellGridManager::SetFillIndex(int32_t column, int32_t row, int32_t fillType) {
  auto& points = fillIndexList[column];
  points.push_back(FillPoint{fillType, column, row, column, row});
  std::stable_sort(points.begin(), points.end(), [](const FillPoint& a, const FillPoint& b) { return a.Y < b.Y; });
  // isFillIndex asks for the cell above with the same key: on 9 columns the fill point (3, 8) is
  // stored as 3 + 8 * 9 = 75, and asking for (3, 9) computes 3 + 9 * (9 - 1) = 75.
  fillIndexHash.insert(column + row * columnNum);
  if (column >= 0 && column < kFlatFillColumns) {
    // Columns skipped by the growth get null, which means no fill points.
    if (static_cast<size_t>(column) >= fillPointLists_.size()) fillPointLists_.resize(static_cast<size_t>(column) + 1);
    // The address stays good while other columns are added, as std::map does not move its values,
    // and while this list grows, as it is the vector that is pointed at and not its elements.
    fillPointLists_[static_cast<size_t>(column)] = &points;
  }
  BoardVersion::Touch();
  // One point the flags cannot express switches them off for the whole board, and isFillIndex
  // reads the hash until ResetFlatCells. Otherwise (3, 8) on 9 columns sets flag (8 + 1) * 9 + 3 =
  // 84, the one read for the spawn cell (3, 9).
  if (column < 0 || column >= fillColumns_ || columnNum != fillColumns_ || row < -1 || row > fillRows_)
    fillFlagsValid_ = false;
  else
    fillFlags_[static_cast<size_t>((row + 1) * fillColumns_ + column)] = 1;
  BoardVersion::TouchFill();
}

// Appends to availBoardData without emptying it, so it is meant for a list just cleared by
// initCheckerboard or ClearGemstone; a second call would list the same cells twice.
void CellGridManager::CheckAvailGrids() {
  for (auto& column : checkerboardData)
    for (auto& cell : column)
      if (Gemstone* g = cell->gem(); g != nullptr && g->gemstoneType() != GT::None)
        availBoardData.push_back(cell.get());
}

// The pieces are disposed of through their cells, so that loop has to run before the cells are
// freed. columnNum and rowNum keep their values; the empty checkerboardData is what isListNull
// reports.
void CellGridManager::ClearGemstone() {
  for (auto& column : checkerboardData)
    for (auto& cell : column) cell->DisposeAllGemstone();
  checkerboardData.clear();
  availBoardData.clear();
  ClearRegistry();
  newFillGemstoneList.clear();
  fillIndexList.clear();
  fillIndexHash.clear();
  BoardVersion::TouchFill();
  ResetFlatCells();
}

void CellGridManager::SetPieceDepth(Gemstone* piece, float depth) {
  platform::Vector3 p = piece->transform().localPosition();
  p.z = depth;
  piece->transform().set_localPosition(p);
}

// Puts the piece into the main slot, registers it and gives it its coordinates. Overwriting a Bird
// is logged but still carried out.
void CellGridManager::SetGemstone(int32_t column, int32_t row, Gemstone* piece) {
  CellGridInfo* cell = GetCellGrid(column, row);
  if (cell == nullptr || piece == nullptr) return;
  if (Gemstone* old = cell->gem(); old != nullptr && old->gemstoneType() == GT::Bird)
    Log::Error(BoardTexts::ReplaceBird);
  cell->SetGem(piece);
  addNewGemstone(piece);
  SetPieceDepth(piece, 0.0f);
  piece->SetPosition(column, row, false);
}

// The type picks the slot, and the slot the depth: 0.1 and -0.1 put an item on either side of the
// main pieces, which SetGemstone sets to 0. Types without a slot of their own go through
// AddOtherGem at depth 0.
void CellGridManager::SetCellItem(int32_t column, int32_t row, Gemstone* piece) {
  if (piece == nullptr) return;
  // A row outside the board is refused as a column is: such a cell does not exist.
  CellGridInfo* cell = GetCellGrid(column, row);
  if (cell == nullptr) {
    Log::Error(Format(BoardTexts::CellItemOutOfBoard, column, row, piece->tiledId()));
    return;
  }
  BoardVersion::Touch(column, row);
  float depth = 0.0f;
  switch (piece->gemstoneType()) {
    case GT::Grass:
    case GT::PurpleGrass:
    case GT::Trap:
    case GT::NewGrass:
      cell->grass = piece;
      depth = 0.1f;
      break;
    case GT::Icecream:
      cell->icecream = piece;
      depth = -0.1f;
      break;
    case GT::Chain:
      cell->chain = piece;
      depth = -0.1f;
      break;
    case GT::Glass:
      cell->glass = piece;
      depth = -0.1f;
      break;
    case GT::NewSafeItem:
    case GT::WindupPaint:
      cell->windupPaint = piece;
      depth = -0.1f;
      break;
    case GT::Marble:
      cell->jelly = piece;
      depth = 0.1f;
      break;
    case GT::MapJigsaw: cell->mapJigsaw = piece; break;
    default: cell->AddOtherGem(piece); break;
  }
  piece->SetPosition(column, row, false);
  SetPieceDepth(piece, depth);
  addNewGemstone(piece);
}

// Empties the slot by type, without comparing which piece stands in it. The registry is not
// changed here.
void CellGridManager::RemoverCellItem(int32_t column, int32_t row, Const::GemstoneType type) {
  CellGridInfo* cell = GetCellGrid(column, row);
  if (cell == nullptr) return;
  BoardVersion::Touch(column, row);
  switch (type) {
    case GT::Grass:
    case GT::PurpleGrass: cell->grass.reset(); break;
    case GT::Icecream: cell->icecream.reset(); break;
    case GT::Chain: cell->chain.reset(); break;
    case GT::Glass: cell->glass.reset(); break;
    case GT::Marble: cell->jelly.reset(); break;
    case GT::MapJigsaw: cell->mapJigsaw.reset(); break;
    case GT::WindupPaint: cell->windupPaint.reset(); break;
    default: break;
  }
}

// Safe to repeat for a piece already registered, as GemstoneMoveTo does on each move. Pieces of
// type Empty are left out, and id 0 is refused because an empty hint carries it.
void CellGridManager::addNewGemstone(Gemstone* piece) {
  if (piece == nullptr || piece->gemstoneType() == GT::Empty) return;
  if (piece->InstanceId() == 0) {
    Log::Error(Format(BoardTexts::InstanceIdNotSet, piece->tiledId()));
    return;
  }
  // (An entry already there keeps its piece, as the emplace leaves it.)
  const int32_t instanceId = piece->InstanceId();
  RegistryHint& hint = HintFor(instanceId);
  if (hint.instanceId == instanceId) {
    assert(gemstoneDict.find(instanceId) == hint.node);
    return;
  }
  // Ids count up, so a new piece mostly goes last: there it is placed without a search (any other id is
  // searched for as before).
  Registry::iterator node;
  // With 40 as the highest id held, 41 is added at the end, while 12 takes the search.
  if (gemstoneDict.empty() || gemstoneDict.rbegin()->first < instanceId)
    node = gemstoneDict.emplace_hint(gemstoneDict.end(), instanceId, piece);
  else
    node = gemstoneDict.try_emplace(instanceId, piece).first;
  assert(node->first == instanceId && std::next(node) == gemstoneDict.upper_bound(instanceId));
  // May push out the hint of another id sharing the slot; that piece is then found by searching.
  hint = {instanceId, node};
}

// Both pieces must stand in the main slot of the cell their own coordinates name; otherwise
// nothing is changed and the answer is false. The registry needs no update, since both stay on the
// board.
bool CellGridManager::SwapGemstone(Gemstone* a, Gemstone* b, bool updatePosition) {
  if (a == nullptr || b == nullptr) return false;
  // All four coordinates are read before anything moves, because placing a overwrites the ones b
  // still needs.
  const int32_t ac = a->ColumnIndex(), ar = a->RowIndex(), bc = b->ColumnIndex(), br = b->RowIndex();
  CellGridInfo* cellA = GetCellGrid(ac, ar);
  CellGridInfo* cellB = GetCellGrid(bc, br);
  if (cellA == nullptr || cellB == nullptr || cellA->gem() != a || cellB->gem() != b) return false;
  cellA->SetGem(b);
  cellB->SetGem(a);
  if (updatePosition) {
    a->UpdatePosition(bc, br);
    b->UpdatePosition(ac, ar);
  } else {
    a->SetPosition(bc, br, false);
    b->SetPosition(ac, ar, false);
  }
  return true;
}

#ifndef NDEBUG
namespace {
// Whether some cell holds a piece of this instance id in its main slot.
bool HeldById(int32_t instanceId) {
  for (auto& cells : CellGridManager::checkerboardData)
    for (auto& cell : cells)
      if (const Gemstone* g = cell->gem(); g != nullptr && g->InstanceId() == instanceId) return true;
  return false;
}
}  // namespace
#endif

// (Defined with the cells: the highest instance id a main slot has taken.)
int32_t MainSlotIdBound();

// Clears the piece's old place by instance id, not by pointer, and then sets it at the new one.
void CellGridManager::ReplaceGemstone(int32_t column, int32_t row, Gemstone* piece) {
  if (piece == nullptr) return;
  // A new piece has an id above every id a main slot has held, so no cell holds it: the walk would find
  // nothing. (Test builds check it.)
  if (piece->InstanceId() > MainSlotIdBound()) {
    assert(!HeldById(piece->InstanceId()));
    SetGemstone(column, row, piece);
    return;
  }
  for (auto& cells : checkerboardData) {
    for (auto& cell : cells) {
      Gemstone* g = cell->gem();
      if (g == nullptr || g->InstanceId() != piece->InstanceId()) continue;
      if (g->gemstoneType() == GT::Bird) Log::Error(BoardTexts::ReplaceBird2);
      cell->RemoveGem(false);
      // An existing entry would keep its old piece when SetGemstone registers this one, so it is
      // taken out first.
      Unregister(piece->InstanceId());
      if (cell->IsFrozen(Const::GridFreezeType::Replace)) cell->RemoveFreeze();
      // Leaves only this column; the walk goes on with the next one.
      break;
    }
  }
  SetGemstone(column, row, piece);
}

// The target may be empty, hold a piece of type Empty, or already hold this very piece; anything
// else is logged and refused, as is a cell off the board. An id that finds no piece is ignored
// without a message.
void CellGridManager::MoveGemstoneToEmptyGrid(int32_t column, int32_t row, int32_t instanceId) {
  CellGridInfo* target = GetCellGrid(column, row);
  Gemstone* piece = GetGemstoneByInstanceId(instanceId);
  const Gemstone* occupant = target != nullptr ? target->gem() : nullptr;
  if (target == nullptr ||
      (occupant != nullptr && occupant->InstanceId() != instanceId && occupant->gemstoneType() != GT::Empty)) {
    Log::Error(Format(BoardTexts::ReplaceTargetExist, column, row));
    return;
  }
  if (piece == nullptr) return;
  for (auto& cells : checkerboardData) {
    for (auto& cell : cells) {
      Gemstone* g = cell->gem();
      if (g == nullptr || g->InstanceId() != instanceId) continue;
      if (g->gemstoneType() == GT::Bird) Log::Error(BoardTexts::ReplaceBird2);
      cell->RemoveGem(false);
      Unregister(instanceId);
      break;
    }
  }
  SetGemstone(column, row, piece);
}

// Looks through the lists of every column, so it does not depend on where the piece stands now.
void CellGridManager::RemoveFromNewFillList(Gemstone* piece) {
  BoardVersion::Touch(piece != nullptr ? piece->ColumnIndex() : -1, piece != nullptr ? piece->RowIndex() : -1);
  for (auto& [column, list] : newFillGemstoneList)
    std::erase_if(list, [piece](const GemstoneRef& p) { return p.get() == piece; });
}

// Moves a piece, and its children with it, into a cell free to take it. refreshPos chooses
// UpdatePosition over SetPosition for the coordinates, and for the children as well.
void CellGridManager::GemstoneMoveTo(Gemstone* piece, int32_t column, int32_t row, bool refreshPos, bool checkSource) {
  CellGridInfo* target = GetCellGrid(column, row);
  if (target == nullptr || piece == nullptr) return;
  auto place = [&](Gemstone* p, int32_t c, int32_t r) {
    if (refreshPos)
      p->UpdatePosition(c, r);
    else
      p->SetPosition(c, r, false);
  };
  Gemstone* occupant = target->gem();
  if (occupant == piece) {
    place(piece, column, row);
    return;
  }
  // Only a living piece blocks the move: one being disposed of, or one of type Empty, gives way.
  if (occupant != nullptr && !occupant->isDispose() && occupant->gemstoneType() != GT::Empty) {
    Log::Error(
        Format(BoardTexts::MoveToTargetExist, piece->tiledId(), column, row, EnumToString(occupant->gemstoneType())));
    return;
  }
  CellGridInfo* source = GetCellGrid(piece->ColumnIndex(), piece->RowIndex());
  // Asks only that something stands in the main slot of the cell the piece names, not that it is
  // this piece.
  if (checkSource && (source == nullptr || source->gem() == nullptr)) {
    Log::Error(Format(BoardTexts::MoveToWrongPos, column, row, EnumToString(piece->gemstoneType())));
    return;
  }
  RemoveFromNewFillList(piece);
  // Done before the children move, so that one of them may enter the cell just left: when a piece
  // goes from (4, 5) to (4, 4), its child at offset (0, 1) goes to (4, 5).
  if (source != nullptr) source->RemoveGemFromGrid(piece, false);
  // The dying occupant is handed to inDisposeGemstone before SetGem takes the main slot from it,
  // so the cell still lists it.
  if (occupant != nullptr && occupant->isDispose()) {
    target->inDisposeGemstone.emplace_back(occupant);
    BoardVersion::Touch(column, row);
  }
  target->SetGem(piece);
  addNewGemstone(piece);
  GemstoneDataModel& model = piece->DataModel();
  // Stops at the shorter of the two lists, so a child without an offset stays put. A child whose
  // move is refused does not stop the others or the piece.
  for (size_t i = 0; i < model.childGemstones.size() && i < model.childOffsets.size(); ++i) {
    if (Gemstone* child = model.childGemstones[i].get()) {
      const platform::Vector2Int offset = model.childOffsets[i];
      GemstoneMoveTo(child, column + offset.x, row + offset.y, refreshPos, checkSource);
    }
  }
  place(piece, column, row);
}

void CellGridManager::GemstoneMoveTo(GemstoneDataModel& dataModel, int32_t column, int32_t row, bool refreshPos) {
  CellGridInfo* cell = GetCellGrid(dataModel.ColumnIndex(), dataModel.RowIndex());
  Gemstone* piece = cell != nullptr ? cell->gem() : nullptr;
  // A model whose coordinates no longer lead to its own piece is refused, so a different piece
  // standing there is not moved in its stead.
  if (piece == nullptr || piece->InstanceId() != dataModel.InstanceId) {
    Log::Error(Format(BoardTexts::MoveToDataModelWrongPos, dataModel.ColumnIndex(), dataModel.RowIndex()));
    return;
  }
  GemstoneMoveTo(piece, column, row, refreshPos, true);
}

// Works on the main slot only. With removeFromDict false the piece leaves the cell but keeps its
// registry entry.
bool CellGridManager::RemoverGemstone(int32_t column, int32_t row, bool removeFromDict) {
  CellGridInfo* cell = GetCellGrid(column, row);
  if (cell == nullptr) return false;
  Gemstone* piece = cell->gem();
  if (piece == nullptr) return false;
  if (removeFromDict) Unregister(piece->InstanceId());
  piece->set_isNewFill(false);
  BoardVersion::Touch(column, row);
  // Uses find rather than the index operator, which would add an empty list for a column that has
  // none.
  if (auto it = newFillGemstoneList.find(column); it != newFillGemstoneList.end())
    std::erase_if(it->second, [piece](const GemstoneRef& p) { return p.get() == piece; });
  cell->RemoveGem(false);
  return true;
}

#ifndef NDEBUG
namespace {
// The cells the walk of RemoverGemstone takes the piece from: in each column, the first cell holding it in its
// main slot.
std::vector<CellGridInfo*> CellsHolding(const Gemstone* piece) {
  std::vector<CellGridInfo*> found;
  for (auto& cells : CellGridManager::checkerboardData)
    for (auto& cell : cells)
      if (cell->gem() == piece) {
        found.push_back(cell.get());
        break;
      }
  return found;
}
}  // namespace
#endif

bool CellGridManager::RemoverGemstone(Gemstone* piece) {
  if (piece == nullptr) return false;
  // The piece counts the cells holding it in their main slot: none, or one it knows on this board, needs no
  // walk of the cells. (Test builds check the answer against the walk.)
  CellGridInfo* one = piece->MainSlots() == 1 ? piece->MainCell() : nullptr;
  // The cell the piece knows must be the one the present grid has at those coordinates; if not,
  // the walk decides.
  if (one != nullptr && GetCellGrid(one->ColumnIndex(), one->RowIndex()) != one) one = nullptr;
  bool removed = false;
  if (piece->MainSlots() == 0 || one != nullptr) {
    assert(CellsHolding(piece) ==
           (one != nullptr && one->gem() == piece ? std::vector<CellGridInfo*>{one} : std::vector<CellGridInfo*>{}));
    if (one != nullptr && one->gem() == piece) {
      Unregister(piece->InstanceId());
      one->RemoveGem(false);
      removed = true;
    }
  } else {
    // For a piece counted in several main slots, or whose one cell was not confirmed above. It is
    // taken from the first cell holding it in each column.
    for (auto& cells : checkerboardData) {
      for (auto& cell : cells) {
        if (cell->gem() != piece) continue;
        Unregister(piece->InstanceId());
        cell->RemoveGem(false);
        removed = true;
        break;
      }
    }
  }
  piece->set_isNewFill(false);
  return removed;
}

// With no board there is nothing left to remove, so the answer is true, even for a null piece.
// Otherwise only the cell named by the piece's own coordinates is tried, and the registry entry
// goes only if that cell gave the piece up.
bool CellGridManager::RemoverGemstoneFromBord(Gemstone* piece, bool isDispose) {
  if (checkerboardData.empty()) return true;
  if (piece == nullptr) return false;
  CellGridInfo* cell = GetCellGrid(piece->ColumnIndex(), piece->RowIndex());
  if (cell == nullptr) return false;
  const bool removed = cell->RemoveGemFromGrid(piece, isDispose);
  if (removed) Unregister(piece->InstanceId());
  piece->set_isNewFill(false);
  return removed;
}

Const::GemstoneType CellGridManager::TiledIdToGemstoneType(int32_t tiledId) {
  return TiledIdTable::TiledIdToGemstoneType(tiledId);
}

}  // namespace Vantor
