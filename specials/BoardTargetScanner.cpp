/*
 * Builds a table with one entry per board cell that tells how many target lives the cell still
 * holds on its three layers, and lets items reserve those lives so that they do not all aim at the
 * same cell. Scan fills the table row by row, then applies the locks of items already in flight,
 * then runs the added item scanners. LockTargetCell takes one life per call, and a cell whose
 * locks cover its lives drops out of the alive flags. Cells of one large piece, and groups of
 * pieces with shared lives, refer to a master cell through masterPos. Scan does nothing once it
 * has run, until its flag is cleared, as Reset does.
 */
#include "specials/BoardTargetScanner.h"

#include <algorithm>
#include <string>

#include "board/CellGridInfo.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "board/GemstoneEntity.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "play/GemController.h"
#include "play/GemManager.h"
#include "play/IComboItemContainer.h"
#include "play/PlayTexts.h"
#include "specials/GemstoneDamageTarget.h"
#include "specials/GemstoneDamageTargetComponent.h"
#include "specials/ItemOnlyTargetScanner.h"
#include "specials/JellyItemTargetScanner.h"
#include "specials/SpecialsTexts.h"
#include "specials/TargetScannerKinds.h"

namespace Vantor {

namespace {

using GT = Const::GemstoneType;
using Cell = platform::Vector2Int;
using LifeType = TargetScanData::LifeType;

Cell CellOf(const Gemstone& piece) { return {piece.ColumnIndex(), piece.RowIndex()}; }

// The board controller decides when one exists; the piece's own flag is the fallback for use
// without a controller.
bool IsTarget(Gemstone* piece) {
  if (piece == nullptr) return false;
  if (GemController* board = GemController::Instance()) return board->IsTarget(piece);
  return piece->GetIsTarget();
}

// A spawner's hits left, or its life when its kind keeps no hit count.
int32_t HitsLeft(Gemstone* piece) {
  if (const auto* model = dynamic_cast<const ITargetHitCountModel*>(piece)) return model->LeftHitCount();
  return piece->life();
}

// Asks the first manager that handles tiled groups and returns its answer, whatever it is;
// managers after that one are not consulted.
bool GroupKeepsBottom(Gemstone* main) {
  GemController* board = GemController::Instance();
  if (board == nullptr) return false;
  for (const auto& manager : board->SpecialItemMgrs())
    if (const auto* group = dynamic_cast<const ITargetGroupTileManager*>(manager.get()))
      return group->IsGroupTiledId(main->tiledId());
  return false;
}

// True for a piece that cannot be attacked, or one with no life left that is not disposed and so
// still occupies its cell.
bool CannotGo(const Gemstone* piece) { return !piece->isAttackable() || (!piece->isDispose() && piece->life() <= 0); }

// A piece that will not go keeps the bottom layer beneath it out of reach.
bool UndestroyableOnBottom(CellGridInfo* cell) {
  if (Gemstone* main = cell->gem(); main != nullptr && (CannotGo(main) || GroupKeepsBottom(main))) return true;
  Gemstone* top = cell->GetTopGemstone();
  return top != nullptr && CannotGo(top);
}

bool IsDescender(GT type) { return type == GT::Snail || type == GT::Wizard; }

// The machines whose parts name their root themselves.
bool IsMachineKind(GT type) { return type == GT::RefriMachine || type == GT::WindowShades; }

// The side of the square a listed bottom-left tile records, 0 for other tiles: one flag per tile id, from
// the two sets.
int32_t SquareSide(int32_t tile) {
  // Built once, on the first call, as a table indexed by tile id, so the lookup done for each
  // piece in a scan is a single read. Tile 71 gives 2, tile 126 gives 3, and tile 72, which is in
  // neither set, gives 0.
  static const std::vector<uint8_t> sides = [] {
    std::vector<uint8_t> table;
    const auto mark = [&table](const std::vector<int32_t>& ids, uint8_t side) {
      for (int32_t id : ids) {
        if (static_cast<size_t>(id) >= table.size()) table.resize(static_cast<size_t>(id) + 1, 0);
        table[static_cast<size_t>(id)] = side;
      }
    };
    mark(BoardTargetScanner::Size22TiledIds(), 2);
    mark(BoardTargetScanner::Size33TiledIds(), 3);
    return table;
  }();
  return tile >= 0 && static_cast<size_t>(tile) < sides.size() ? sides[static_cast<size_t>(tile)] : 0;
}

}  // namespace

// ---- TargetScanData ----

void TargetScanData::UpdateLife() {
  // Sums the three layers. An empty sum gets a second look: a cell holding an ordinary piece right
  // under a snail or wizard is given one life on level 2, which makes it worth hitting. allLife is
  // not raised, so this extra life does not enter GetTotalUnlockLife.
  life = level1Life + level2Life + level3Life;
  if (life != 0) return;
  // The cell above first: it rarely holds a snail or a wizard.
  Gemstone* above = CellGridManager::GetGemstone(pos.x, pos.y + 1, false, false);
  if (above == nullptr || !IsDescender(above->gemstoneType())) return;
  Gemstone* here = CellGridManager::GetGemstone(pos.x, pos.y, false, false);
  // The cell needs a real piece of its own that is not itself a snail or wizard; otherwise there
  // is nothing in it to hit.
  if (here == nullptr || here->gemstoneType() == GT::None || IsDescender(here->gemstoneType())) return;
  level2Life = 1;
  life = 1;
}

// ---- constant sets ----

const std::vector<int32_t>& BoardTargetScanner::Size22TiledIds() {
  // The red cellar of the new kind (1075) and the doll, pillow and slot machine are left out on purpose.
  static const std::vector<int32_t> ids{71, 53,   106,  99,   73,   79,   75,   131,  57,  77,
                                        55, 1053, 1015, 1071, 1073, 1077, 1079, 1050, 1085};
  return ids;
}

const std::vector<int32_t>& BoardTargetScanner::Size33TiledIds() {
  static const std::vector<int32_t> ids{126, 127, 138, 136, 137};
  return ids;
}

const std::vector<Const::GemstoneType>& BoardTargetScanner::shareTypeList() {
  // The types UpdateShareGemstoneCount counts on the board. Pink and Bell are here because their
  // number on the board is subtracted from the remaining goal, though they form no shared group
  // themselves.
  static const std::vector<GT> types{GT::Mail,    GT::Pink,   GT::WizardHat,   GT::Bell,
                                     GT::BellBag, GT::Cookie, GT::EnergyStone, GT::DiamondCabinet};
  return types;
}

// Kinds whose cells are gathered in shareGemstoneDict during the scan. The first cell of such a
// group acts as its master.
bool BoardTargetScanner::IsShareKind(Const::GemstoneType type) {
  switch (type) {
    case GT::BellBag:
    case GT::WizardHat:
    case GT::DiamondCabinet:
    case GT::Mail:
    case GT::Cookie:
    case GT::EnergyStone: return true;
    default: return false;
  }
}

// ---- life cycle ----

void BoardTargetScanner::SetBoardSize(int32_t columns, int32_t rows) {
  // Negative sizes become 0, so the products below cannot wrap to a huge size. The table is left
  // empty with its room reserved; Scan creates the entries.
  boardSize = {std::max(columns, 0), std::max(rows, 0)};
  boardTargetRectData = {};
  boardTargetRectData.reserve(static_cast<size_t>(boardSize.x) * static_cast<size_t>(boardSize.y));
  aliveFlags_.clear();
  aliveCount_ = 0;
}

// Clears both guards: scanFlag, so that Scan runs again, and init, so that the shared groups are
// learnt afresh. The added item scanners are dropped too and have to be added again. The board
// size stays.
void BoardTargetScanner::Reset() {
  aliveFlags_.clear();
  aliveCount_ = 0;
  boardTargetRectData.clear();
  itemTargetScanner.clear();
  rectGroup.clear();
  shareGemstoneDict.clear();
  shareGemstoneCount.clear();
  scanFlag = false;
  init = false;
}

void BoardTargetScanner::Init() { Init(&CellGridManager::checkerboardData); }

void BoardTargetScanner::Init(const ScanCellGrid* cellData) {
  if (init) return;
  Scan(cellData);
  // Set after the scan, not before: Scan learns the shared groups while init is still false.
  init = true;
}

// Maps a configured name to its scanner. A name that matches neither is ignored without a message.
void BoardTargetScanner::AddTargetScanner(std::string_view kind) {
  if (kind == PlayTexts::JellyItemTargetScanner)
    AddItemTargetScanner(std::make_unique<JellyItemTargetScanner>());
  else if (kind == PlayTexts::ItemOnlyTargetScanner)
    AddItemTargetScanner(std::make_unique<ItemOnlyTargetScanner>());
}

void BoardTargetScanner::AddItemTargetScanner(std::unique_ptr<ITargetScanner> scanner) {
  if (scanner) itemTargetScanner.push_back(std::move(scanner));
}

// ---- the table ----

TargetScanData* BoardTargetScanner::Entry(Cell pos) {
  // The position is checked before the index, because a column past the width would otherwise give
  // a valid index in the next row.
  if (!OnBoard(pos)) return nullptr;
  const int32_t index = GetIndex(pos);
  return CheckIndex(index) ? &boardTargetRectData[static_cast<size_t>(index)] : nullptr;
}

const TargetScanData* BoardTargetScanner::GetTargetData(Cell pos) const {
  // Only the index is checked, as the table is read by index: a column past the width names the next row.
  const int32_t index = GetIndex(pos);
  return CheckIndex(index) ? &boardTargetRectData[static_cast<size_t>(index)] : nullptr;
}

TargetScanData* BoardTargetScanner::MasterEntry(const TargetScanData& data) {
  // A negative master position means no master; callers must handle the null.
  if (data.masterPos.x < 0 || data.masterPos.y < 0) return nullptr;
  const int32_t index = GetIndex(data.masterPos);
  return CheckIndex(index) ? &boardTargetRectData[static_cast<size_t>(index)] : nullptr;
}

// Changes aliveCount_ just when the flag really flips, so the count stays equal to the number of
// set flags even if a cell is cleared twice. Clearing an index beyond the flags is a no-op, while
// setting one enlarges them.
void BoardTargetScanner::SetAlive(int32_t index, bool alive) {
  if (index < 0) return;
  if (static_cast<size_t>(index) >= aliveFlags_.size()) {
    if (!alive) return;
    aliveFlags_.resize(static_cast<size_t>(index) + 1, 0);
  }
  uint8_t& flag = aliveFlags_[static_cast<size_t>(index)];
  if ((flag != 0) == alive) return;
  flag = alive ? 1 : 0;
  aliveCount_ += alive ? 1 : -1;
}

bool BoardTargetScanner::IsAliveCell(Cell pos) const {
  if (!OnBoard(pos)) return false;
  const auto index = static_cast<size_t>(GetIndex(pos));
  return index < aliveFlags_.size() && aliveFlags_[index] != 0;
}

// Cells come in index order, row 0 first and left to right within a row. The flags share their
// index with the table, so they must not reach past its end.
std::vector<Cell> BoardTargetScanner::AliveCells() const {
  std::vector<Cell> cells;
  cells.reserve(static_cast<size_t>(aliveCount_));
  for (size_t i = 0; i < aliveFlags_.size(); ++i)
    if (aliveFlags_[i] != 0) cells.push_back(boardTargetRectData[i].pos);
  return cells;
}

// The list holds the other cells of a large piece, without the master cell itself. Null means that
// no other cell refers to this one.
const std::vector<Cell>* BoardTargetScanner::ChildCells(int32_t masterIndex) const {
  const auto it = childPosDict.find(masterIndex);
  return it != childPosDict.end() ? &it->second : nullptr;
}

// A type without an entry counts as 0, so callers need not know which groups are on the board.
int32_t BoardTargetScanner::GetShareTargetLife(Const::GemstoneType gemstoneType) const {
  const auto it = shareGemstoneCount.find(gemstoneType);
  return it != shareGemstoneCount.end() ? it->second : 0;
}

// ---- scan ----

void BoardTargetScanner::Scan() { Scan(&CellGridManager::checkerboardData); }

void BoardTargetScanner::Scan(const ScanCellGrid* cellData) {
  // The grid is indexed by column first, so its outer size must equal the board width. A null
  // grid, a mismatch or an already finished scan leaves the table untouched.
  if (cellData == nullptr || scanFlag || static_cast<int32_t>(cellData->size()) != boardSize.x) return;
  aliveFlags_.assign(static_cast<size_t>(boardSize.x) * static_cast<size_t>(boardSize.y), 0);
  aliveCount_ = 0;
  rectGroup.clear();
  childPosDict.clear();
  emptyGridCount_ = 0;
  // Has to come before the loop, as GetTargetLife reads these counts for the master cells.
  UpdateShareGemstoneCount();

  const int32_t width = boardSize.x;
  for (int32_t row = 0; row < boardSize.y; ++row) {
    for (int32_t column = 0; column < width; ++column) {
      // Row-major index: on a board 9 wide, column 4 of row 2 is 4 + 2 * 9 = 22. The running
      // counts below rely on this order, since the left and lower neighbours must already be done.
      const int32_t index = column + row * width;
      const Cell pos{column, row};
      // Entries are created on the first pass and reused later, so the position is written once
      // and the other fields must be renewed by each scan.
      if (static_cast<int32_t>(boardTargetRectData.size()) <= index) {
        boardTargetRectData.resize(static_cast<size_t>(index) + 1);
        boardTargetRectData[static_cast<size_t>(index)].pos = pos;
      }
      TargetScanData& data = boardTargetRectData[static_cast<size_t>(index)];
      // Old locks are dropped here; dealTargetComponent puts back those of items still in flight.
      data.level1LockLife = data.level2LockLife = data.level3LockLife = 0;
      const auto& columnCells = (*cellData)[static_cast<size_t>(column)];
      // A column may be shorter than the board. Its missing cells count as null and get no lives.
      CellGridInfo* cell =
          row < static_cast<int32_t>(columnCells.size()) ? columnCells[static_cast<size_t>(row)].get() : nullptr;
      data.hasItem = cell != nullptr && cell->HasItemGemstone();
      if (CellGridManager::GetGemstone(column, row, false, false) == nullptr) ++emptyGridCount_;

      // The cell that stands for the piece.
      Gemstone* gem = cell != nullptr ? cell->gem() : nullptr;
      Gemstone* main = nullptr;
      // A cell is its own master unless its piece turns out to belong to a larger one. Machine
      // parts are asked through their own interface, other pieces through GetMainGemstone.
      data.masterPos = pos;
      if (gem != nullptr) {
        const auto* machine =
            IsMachineKind(gem->gemstoneType()) ? dynamic_cast<const ITargetMachineModel*>(gem) : nullptr;
        main = machine != nullptr ? machine->MachineMainGemstone() : gem->GetMainGemstone();
        if (main != nullptr && main != gem) {
          data.masterPos = CellOf(*main);
          childPosDict[GetIndex(data.masterPos)].push_back(pos);
        }
      }
      // Shared-life groups are learnt by the first scan after a reset only.
      Gemstone* piece = main != nullptr ? main : gem;
      if (!init && piece != nullptr && IsShareKind(piece->gemstoneType())) {
        std::vector<Cell>& group = shareGemstoneDict[piece->gemstoneType()];
        // The first cell found stays its own or its piece's master; later cells of the kind point
        // to the group's front, where GetTargetLife places the shared lives.
        if (!group.empty()) data.masterPos = group.front();
        group.push_back(pos);
        data.Level2LifeType = LifeType::Share;
      }

      // Must follow the choice of master, because the shared lives are added only where the cell
      // is its own master.
      GetTargetLife(data, cell);

      // Running counts; x and y count a piece spanning cells of the row or column once.
      const int32_t f = data.life > 0 ? 1 : 0;
      data.x = data.y = data.z = f;
      if (column != 0) {
        const TargetScanData& left = boardTargetRectData[static_cast<size_t>(index - 1)];
        // A two-cell piece at columns 0 and 1 gives x = 1 at both, and a live single piece at
        // column 2 then gives 2. The max keeps the piece counted when just its later cell has
        // life.
        data.x = left.masterPos == data.masterPos ? std::max(1, left.x) : f + left.x;
        data.z += left.z;
      }
      if (row != 0) {
        const TargetScanData& below = boardTargetRectData[static_cast<size_t>(index - width)];
        data.y = below.masterPos == data.masterPos ? std::max(1, below.y) : f + below.y;
        data.z += below.z;
        // z counts live cells in the rectangle from the origin to this cell, each cell separately.
        // The diagonal neighbour is contained in both the left and the lower sum, so it is taken
        // off once: for a live 2 by 2 corner, 1 + 2 + 2 - 1 = 4.
        if (column != 0) data.z -= boardTargetRectData[static_cast<size_t>(index - width - 1)].z;
      }

      CheckLargeStone(gem);
      if (data.IsAlive()) SetAlive(index, true);
    }
  }

  // Locks wait until the whole table is filled, since locking one cell may touch its master and
  // the master's other cells anywhere on the board. The item scanners run last and so see lives
  // with locks applied.
  dealTargetComponent();
  for (const auto& scanner : itemTargetScanner) scanner->Scan(*cellData, boardTargetRectData, width, boardSize.y);
  scanFlag = true;
}

void BoardTargetScanner::UpdateShareGemstoneCount() {
  // Without any learnt group there is nothing to share, and the counts stay as they are.
  if (shareGemstoneDict.empty()) return;
  const auto has = [this](GT type) {
    const auto it = shareGemstoneDict.find(type);
    return it != shareGemstoneDict.end() && !it->second.empty();
  };
  GemManager* level = GemManager::Instance();
  // What the level still asks for of a type, or 0 when no level manager exists.
  const auto remaining = [level](GT type) { return level != nullptr ? level->GetTargetDataByType(type) : 0; };
  const std::map<GT, int32_t> onBoard = CellGridManager::GetCountByTypeList(shareTypeList(), true);
  const auto board = [&onBoard](GT type) {
    const auto it = onBoard.find(type);
    return it != onBoard.end() ? it->second : 0;
  };
  // Emptied first, so a type whose group is absent reads as 0 afterwards.
  shareGemstoneCount.clear();
  // Pieces already lying on the board can be collected directly, so the group owes just the rest:
  // 10 Pink remaining with 4 on the board leaves 6, and 3 remaining with 5 on the board leaves 0.
  // Mail and Cookie below take the full remaining number.
  if (has(GT::WizardHat) || has(GT::EnergyStone))
    shareGemstoneCount[GT::Pink] = std::max(0, remaining(GT::Pink) - board(GT::Pink));
  if (has(GT::BellBag)) shareGemstoneCount[GT::Bell] = std::max(0, remaining(GT::Bell) - board(GT::Bell));
  if (has(GT::Mail)) shareGemstoneCount[GT::Mail] = remaining(GT::Mail);
  if (has(GT::Cookie)) shareGemstoneCount[GT::Cookie] = remaining(GT::Cookie);
}

// Fills the lives by layer: level 3 from the top piece, level 2 from the main piece, level 1 from
// the bottom piece. A layer that is no target adds nothing. masterPos must already be set.
void BoardTargetScanner::GetTargetLife(TargetScanData& data, CellGridInfo* cell) {
  data.level1Life = data.level2Life = data.level3Life = data.life = data.allLife = 0;
  if (cell == nullptr) return;
  // Lives under a wind-up paint are kept in allLife only.
  const bool open = !cell->windupPaint;

  if (Gemstone* top = cell->GetTopGemstone(); top != nullptr && IsTarget(top)) {
    data.allLife += top->life();
    if (open) data.level3Life = top->life();
  }

  Gemstone* main = cell->gem();
  if (main != nullptr && IsTarget(main)) {
    int32_t b = 0;
    const bool ownMaster = data.IsOwnMaster();
    switch (main->gemstoneType()) {
      // Each hat brings its own hits, and the master adds the shared part. With 2 hits left per
      // hat and 6 Pink owed, the first hat's cell has 8 and a second hat's cell has 2.
      case GT::WizardHat: b = HitsLeft(main) + (ownMaster ? GetShareTargetLife(GT::Pink) : 0); break;
      case GT::BellBag: b = HitsLeft(main) + (ownMaster ? GetShareTargetLife(GT::Bell) : 0); break;
      // These have no lives of their own here: the whole shared number sits on the master and the
      // other cells of the group get 0.
      case GT::Mail:
      case GT::Cookie: b = ownMaster ? GetShareTargetLife(main->gemstoneType()) : 0; break;
      case GT::Bird: b = 0; break;
      // A target that cannot be attacked at the moment counts as 0, so nothing aims at it.
      default: b = main->isAttackable() ? main->life() : 0; break;
    }
    data.allLife += b;
    if (open) data.level2Life = b;
  }

  // The bottom layer counts just when the pieces over it can be removed. Under a wind-up paint it
  // adds 0 to allLife as well, unlike the two layers above.
  if (!UndestroyableOnBottom(cell)) {
    if (Gemstone* bottom = cell->GetBottomGemstone(); bottom != nullptr && IsTarget(bottom)) {
      const int32_t b = open && (main == nullptr || main->isAttackable()) ? bottom->life() : 0;
      data.allLife += b;
      data.level1Life = b;
    }
  }

  // Skipped under a paint, which leaves life at 0 and also keeps the snail and wizard rule from
  // applying there.
  if (open) data.UpdateLife();
}

// Records the rectangle a large piece covers as left column, bottom row, width and height. The
// part that carries the base tile does this for the whole piece; parts with other tiles add
// nothing.
void BoardTargetScanner::CheckLargeStone(Gemstone* gemstone) {
  if (gemstone == nullptr) return;
  const Cell at = CellOf(*gemstone);
  const int32_t tile = gemstone->tiledId();
  if (const int32_t side = SquareSide(tile); side > 0) {
    rectGroup.push_back({at.x, at.y, side, side});
    return;
  }
  // Lines of parts: from the piece to its farthest part.
  Gemstone* farEnd = nullptr;
  const auto machine = [gemstone] { return dynamic_cast<const ITargetMachineModel*>(gemstone); };
  if ((tile == static_cast<int32_t>(Const::TiledId::WindowShadesBase) &&
       gemstone->gemstoneType() == GT::WindowShades) ||
      (tile == static_cast<int32_t>(Const::TiledId::RefriMachineBase) &&
       gemstone->gemstoneType() == GT::RefriMachine)) {
    if (const auto* model = machine()) farEnd = model->GetFastestChildren();
  } else if (tile == static_cast<int32_t>(Const::TiledId::CrystalCrusherBase) ||
             tile == static_cast<int32_t>(Const::TiledId::CrystalCrusherBase2) ||
             tile == static_cast<int32_t>(Const::TiledId::BoxingBase)) {
    if (dynamic_cast<GemstoneEntity*>(gemstone) != nullptr) {
      // The last child in the list is taken as the far end, so the line is right only while the
      // children are stored in order of distance.
      const auto& children = gemstone->DataModel().childGemstones;
      if (!children.empty()) farEnd = children.back().get();
    }
  }
  // A piece that is no line, or whose parts are not there, records no rectangle.
  if (farEnd == nullptr) return;
  const Cell end = CellOf(*farEnd);
  // The far end may lie on either side, hence the minimum and the absolute difference. From (3, 5)
  // to (3, 2) the result is column 3, row 2, width 1, height 4.
  if (end.x == at.x)
    rectGroup.push_back({at.x, std::min(at.y, end.y), 1, std::abs(end.y - at.y) + 1});
  else
    rectGroup.push_back({std::min(at.x, end.x), at.y, std::abs(end.x - at.x) + 1, 1});
}

// ---- locks ----

// Only rockets and planes in use and the running combinations keep their cells locked across a scan; what a
// bomb's huge cross of rockets aims at is not gathered here.
void BoardTargetScanner::dealTargetComponent() {
  GemController* board = GemController::Instance();
  // Without a board controller no items are in flight, so the table stays unlocked.
  if (board == nullptr) return;
  std::vector<const GemstoneDamageTargetComponent*> gathered;
  for (Gemstone* item : board->GetUsingGemstones()) {
    if (item->gemstoneType() != GT::Rocket && item->gemstoneType() != GT::Plane) continue;
    const auto* component = item->sceneObject().GetComponent<GemstoneDamageTargetComponent>();
    if (component != nullptr && component->HasLockTarget()) gathered.push_back(component);
  }
  for (IComboItemContainer* container : board->GetAllComboItemContainers()) {
    const auto* component = container != nullptr
                                ? dynamic_cast<const GemstoneDamageTargetComponent*>(container->targetComponent())
                                : nullptr;
    if (component != nullptr && component->HasLockTarget()) gathered.push_back(component);
  }
  // Items aiming at many cells first, so that single targets go where those leave lives.
  for (int32_t priority : {GemstoneDamageTarget::PRIORITY_MULTIPLE, GemstoneDamageTarget::PRIORITY_SINGLE})
    for (const GemstoneDamageTargetComponent* component : gathered)
      if (component->PriorityValue() == priority) LockTargetComponentData(*component);
}

// Takes a cell out of the alive set once its locks cover its lives. It never puts one back; that
// happens through a new scan or UpdateByTargetScanner.
void BoardTargetScanner::CheckTargetLock(TargetScanData& data) {
  if (data.GetLockLife() >= data.LevelLife()) SetAlive(GetIndex(data.pos), false);
}

// Reserves one life of a cell, trying level 3, then level 2, then level 1, as a hit works from the
// top down. A cell off the board or with nothing left to lock is ignored, so callers may pass any
// position.
void BoardTargetScanner::LockTargetCell(Cell cellPos) {
  TargetScanData* entry = Entry(cellPos);
  if (entry == nullptr || !entry->canLockLife()) return;
  TargetScanData& e = *entry;
  if (e.canLockLevel3()) {
    ++e.level3LockLife;
  } else if (e.canLockLevel2()) {
    if (e.Level2LifeType == LifeType::Share || e.IsOwnMaster()) {
      ++e.level2LockLife;
    } else if (TargetScanData* master = MasterEntry(e); master == nullptr) {
      ++e.level2LockLife;
    } else {
      // Another cell of a multi-cell piece: its lives are the main cell's.
      if (master->level2LockLife < master->level2Life) ++master->level2LockLife;
      if (master->level2LockLife >= master->level2Life) {
        LockAllChildLevel2Life(GetIndex(master->pos));
        CheckTargetLock(*master);
      }
    }
  } else if (e.Level2LifeType == LifeType::Share && !e.IsOwnMaster()) {
    // A shared group is whole once its first cell is locked; such a cell's bottom layer stays unlocked.
    CellGridInfo* cell = CellGridManager::GetCellGrid(cellPos.x, cellPos.y);
    TargetScanData* master = MasterEntry(e);
    if (master != nullptr && cell != nullptr && cell->gem() != nullptr &&
        master->level2LockLife >= master->level2Life) {
      // Closes the other cells of the group, so that later items do not pick them for lives that
      // are already reserved at the master.
      LockShareAllChildLevel2Life(cell->gem()->gemstoneType());
      CheckTargetLock(*master);
    }
  } else if (e.canLockLevel1()) {
    ++e.level1LockLife;
  }
  // Runs after whichever branch was taken; branches that changed the master have checked it
  // separately.
  CheckTargetLock(e);
}

// Marks level 2 of the piece's other cells as fully locked. A cell with free lives on another
// layer can still stay alive, because CheckTargetLock compares the totals.
void BoardTargetScanner::LockAllChildLevel2Life(int32_t masterIndex) {
  const auto it = childPosDict.find(masterIndex);
  if (it == childPosDict.end()) return;
  for (const Cell& child : it->second) {
    if (TargetScanData* data = Entry(child)) {
      data->level2LockLife = data->level2Life;
      CheckTargetLock(*data);
    }
  }
}

void BoardTargetScanner::LockShareAllChildLevel2Life(Const::GemstoneType gemstoneType) {
  const auto it = shareGemstoneDict.find(gemstoneType);
  if (it == shareGemstoneDict.end()) return;
  // Starts at 1 because entry 0 is the group's master, whose locks are counted one by one in
  // LockTargetCell.
  for (size_t i = 1; i < it->second.size(); ++i) {
    if (TargetScanData* data = Entry(it->second[i])) {
      data->level2LockLife = data->level2Life;
      CheckTargetLock(*data);
    }
  }
}

void BoardTargetScanner::LockRow(int32_t rowIndex) {
  for (int32_t column = 0; column < boardSize.x; ++column) LockTargetCell(Cell(column, rowIndex));
}

void BoardTargetScanner::LockColumn(int32_t columnIndex) {
  for (int32_t row = 0; row < boardSize.y; ++row) LockTargetCell(Cell(columnIndex, row));
}

// Width and height are counts from the lower left cell: (2, 1, 3, 2) covers columns 2 to 4 and
// rows 1 to 2. Parts outside the board are skipped by LockTargetCell.
void BoardTargetScanner::LockRect(int32_t lbx, int32_t lby, int32_t width, int32_t height) {
  for (int32_t column = lbx; column < lbx + width; ++column)
    for (int32_t row = lby; row < lby + height; ++row) LockTargetCell(Cell(column, row));
}

// An item may aim at cells or at pieces. Pieces are found by instance id and locked where they are
// now, so one that has moved is followed and one no longer found is passed over.
void BoardTargetScanner::LockTargetComponentData(const GemstoneDamageTargetComponent& targetComponent) {
  for (const Cell& cell : targetComponent.GetNotHitTarget()) LockTargetCell(cell);
  for (int32_t instanceId : targetComponent.GetTargetGemstones())
    if (Gemstone* piece = CellGridManager::GetGemstoneByInstanceId(instanceId)) LockTargetCell(CellOf(*piece));
}

// Adds the locks of a single item to a table already scanned. Kinds other than rockets and planes,
// and items without a target component, change nothing.
void BoardTargetScanner::DealUsingItem(Gemstone* gemstone) {
  if (gemstone == nullptr) return;
  if (gemstone->gemstoneType() != GT::Rocket && gemstone->gemstoneType() != GT::Plane) return;
  if (const auto* component = gemstone->sceneObject().GetComponent<GemstoneDamageTargetComponent>())
    LockTargetComponentData(*component);
}

// ---- the estimating copy ----

void BoardTargetScanner::UpdateByTargetScanner(const BoardTargetScanner& scanner) {
  // Copies another scanner's entries so that locks can be tried out here without touching the
  // source. The table grows when needed but is never shortened.
  const auto& source = scanner.boardTargetRectData;
  if (boardTargetRectData.size() < source.size()) boardTargetRectData.resize(source.size());
  for (size_t i = 0; i < source.size(); ++i) boardTargetRectData[i].CopyFrom(source[i]);
  // The alive flags are derived anew from the copied entries instead of being copied, which keeps
  // flags and count in step with this table's size.
  aliveFlags_.assign(boardTargetRectData.size(), 0);
  aliveCount_ = 0;
  for (size_t i = 0; i < boardTargetRectData.size(); ++i)
    if (boardTargetRectData[i].IsAlive()) SetAlive(static_cast<int32_t>(i), true);
  rectGroup = scanner.rectGroup;
}

int32_t BoardTargetScanner::GetTotalUnlockLife() {
  int32_t total = 0;
  for (const TargetScanData& data : boardTargetRectData) {
    const int32_t locked = data.GetLockLife();
    // A cell whose locks reach its lives adds nothing, so surplus locks never lower the total.
    // With 3 lives and 1 lock a master cell adds 2.
    if (locked >= data.allLife) continue;
    total += data.allLife - locked;
    // A multi-cell piece's main lives count once, at its main cell.
    if (!data.IsOwnMaster()) total -= data.level2Life;
  }
  return total;
}

// ---- debugging aids ----

void BoardTargetScanner::PrintAliveTargetInfo() const {
  platform::Log::Info(platform::Format(SpecialsTexts::ActiveTargetCount, aliveCount_));
}

void BoardTargetScanner::PrintTargetInfo() const {
  std::string text;
  // Goes from the highest row down, so the text shows the board upright with row 0 on the last
  // line.
  for (int32_t row = boardSize.y - 1; row >= 0; --row) {
    for (int32_t column = 0; column < boardSize.x; ++column)
      if (const TargetScanData* data = Entry(Cell(column, row)))
        text += platform::Format(SpecialsTexts::TargetInfoCell, data->x, data->y, data->z);
    text += "\r\n";
  }
  platform::Log::Info(text);
}

// Makes this class the default table behind the interface. It has to run before the first table is
// requested through the factory.
void RegisterBoardTargetScanner() {
  // A table a test has put in place stays.
  if (IBoardTargetScanner::HasFactory()) return;
  IBoardTargetScanner::SetFactory([] { return std::make_unique<BoardTargetScanner>(); });
}

}  // namespace Vantor
