// Refill of the emptied columns and the drop choice: the column's predefined drops first, else a weighted
// choice among the drop sets of the column, with the end-of-level help. Every draw during play comes from the
// level generator, so a level replays from its seed; the result phase draws from the global source.

#include <algorithm>
#include <array>
#include <cassert>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "board/BoardVersion.h"
#include "board/CellGridInfo.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "board/GemstoneDataModel.h"
#include "board/TiledIdTable.h"
#include "foundation/RandomUtils.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/LogReads.h"
#include "platform/scene/Transform.h"
#include "play/GemController.h"
#include "play/GemManager.h"
#include "play/IBoardTargetScanner.h"
#include "play/IEstimateBoard.h"

namespace Vantor {

using platform::Format;
using platform::Log;
using GT = Const::GemstoneType;

namespace {

constexpr const char* kIds = "ids";
constexpr const char* kRatios = "Ratios";
constexpr const char* kCols = "cols";
constexpr const char* kCreateRatio = "CreateRatio";
constexpr const char* kSet1 = "set1";
constexpr int32_t kTileDrawNormally = 13;
constexpr int32_t kTileEndOfList = -1;
constexpr float kLandedSlack = 0.1f;

constexpr const char* kAddRationOn = "掉落优化开启";
constexpr const char* kAddRationOff = "掉落优化关闭";
constexpr const char* kBeforeTile = "record: before tiledId {0}";
constexpr const char* kItemCount = "record: allItem.Count={0},estimateBoard.maxNumSpecialItem={1},needBoost={2} ";
constexpr const char* kBoost = "record: in replace process...加速";
constexpr const char* kBoostLast = "record: in replace process...lastGemId={0}";
constexpr const char* kSeriesCount = "record: in replace process...seriesCount={0}";
constexpr const char* kSeriesClear = "record: in replace process...seriesGemIds.Clear";
constexpr const char* kSeriesReplace = "record: replace tiledId={0} to lastGemId={1}";
constexpr const char* kBlock = "record: in replace process...阻碍";
constexpr const char* kBlockAfter = "record: block after replace tiledId={0}";
constexpr const char* kTooManyExcluded = "排除珠子过多:{0},{1}";
constexpr const char* kBadDropData = "drop data of column {0}: {1}; a plain tile 1 to 4 drops instead";
constexpr const char* kNoSet = "no drop set serves the column and the level has no set1";
constexpr const char* kNoCreateRatio = "set {0} has no CreateRatio";
constexpr const char* kShortRatios = "set {0} has fewer Ratios than ids";
constexpr const char* kNoRatio = "set {0} has no id with a Ratio of 1 or more";
constexpr const char* kFewSets = "fewer than two drop sets for the special tile {0}";
constexpr const char* kPredefinedSet = "the predefined drop {0} names a set without a drawable id";

GT TypeOf(int32_t tiledId) { return CellGridManager::TiledIdToGemstoneType(tiledId); }

bool IsSpecialType(GT type) {
  switch (type) {
    case GT::Rocket:
    case GT::Plane:
    case GT::Bomb:
    case GT::LightSphere:
    case GT::SuperLightSphere: return true;
    default: return false;
  }
}

// A set's field by name (the name as a view: names of another length are passed without a compare).
const std::vector<int32_t>& Field(const LevelSetInfo& set, std::string_view name) {
  static const std::vector<int32_t> empty;
  const std::vector<int32_t>* values = set.Find(name);
  return values != nullptr ? *values : empty;
}

bool InResult() {
  const GemManager* manager = GemManager::Instance();
  return manager != nullptr && manager->NowGameState() == Const::GameState::IsResult;
}

using BoostState = IEstimateBoard::BoostState;

// A warning whose text is made only when a reader of warnings is there.
template <typename... Args>
void Warn(const char* pattern, const Args&... args) {
  if (platform::LogReads(platform::LogType::Warning)) Log::Warning(Format(pattern, args...));
}

// Drop data from a level file that cannot be read as a drop (an empty list where a value must be): the fault is
// logged and the column gets a plain colour from the level generator, so a replay draws the same.
int32_t PlainDropFor(int32_t column, const std::string& fault) {
  Log::Error(Format(kBadDropData, column, fault));
  return RandomUtils::LevelRange(1, 5);
}

int32_t SteerDrop(IEstimateBoard& model, const std::vector<int32_t>& ids, int32_t column, int32_t row, int32_t tile) {
  // The special items on the board (as GetGemAllItem(false) lists them) decide only the help and a warning:
  // counted when one of them needs it.
  const BoostState state = model.boostState();
  bool needBoost = true;
  if (state == BoostState::Boost || platform::LogReads(platform::LogType::Warning)) {
    size_t specials = 0;
    bool superSphere = false;
    for (int32_t r = 0; r < CellGridManager::rowNum; ++r)
      for (int32_t c = 0; c < CellGridManager::columnNum; ++c)
        if (Gemstone* g = CellGridManager::GetGemstone(c, r, false, false);
            g != nullptr && g->isItem() && !g->isUseing()) {
          ++specials;
          superSphere = superSphere || g->gemstoneType() == GT::SuperLightSphere;
        }
    if (specials > 0) {
      needBoost =
          !superSphere && (static_cast<int32_t>(specials) <= model.maxNumSpecialItems || model.maxNumSpecialItems <= 0);
      Warn(kItemCount, specials, model.maxNumSpecialItems, needBoost);
    }
  }
  if (needBoost && state == BoostState::Boost) {
    Log::Warning(kBoost);
    if (model.lastGemId == 0) {
      model.lastGemId = tile;
      model.lastRow = row;
      model.lastCol = column;
    }
    const int32_t k = model.GetEstimateBoostType(column, row);
    if (k >= 1) {
      std::vector<int32_t> ofType;
      for (size_t i = ids.size(); i-- > 0;)
        if (static_cast<int32_t>(TypeOf(ids[i])) == k) ofType.push_back(ids[i]);
      if (!ofType.empty())
        tile = ofType[static_cast<size_t>(RandomUtils::LevelRange(0, static_cast<int32_t>(ofType.size())))];
    }
    Warn(kBoostLast, model.lastGemId);
    if (model.lastGemId >= 1) {
      const auto n = static_cast<int32_t>(model.seriesGemIds.size());
      Warn(kSeriesCount, n);
      if (n >= 1 && (n >= model.maxNumSeriesGemIds || model.seriesGemIds.back() != model.lastGemId)) {
        model.seriesGemIds.clear();
        model.lastGemId = 0;
        Log::Warning(kSeriesClear);
      } else {
        model.seriesGemIds.push_back(model.lastGemId);
        Warn(kSeriesReplace, tile, model.lastGemId);
        tile = model.lastGemId;
      }
    }
    return tile;
  }
  if (state != BoostState::Block) return tile;
  Log::Warning(kBlock);
  const std::optional<std::vector<GT>> except = model.GetEstimateExceptType(column, row);
  if (!except || except->empty()) return tile;
  if (except->size() >= ids.size()) {
    Warn(kTooManyExcluded, column, row);
    return tile;
  }
  std::vector<int32_t> allowed;
  for (size_t i = ids.size(); i-- > 0;)
    if (std::find(except->begin(), except->end(), TypeOf(ids[i])) == except->end()) allowed.push_back(ids[i]);
  if (allowed.empty()) return tile;  // only a set that repeats an id gets here: keep the tile
  if (allowed.size() == 1) {
    tile = ids[static_cast<size_t>(RandomUtils::LevelRange(0, static_cast<int32_t>(ids.size())))];
  } else {
    const auto i = static_cast<size_t>(RandomUtils::LevelRange(0, static_cast<int32_t>(allowed.size())));
    if (allowed[i] != model.lastBlockGemId) {
      tile = allowed[i];
    } else if (tile == allowed[i]) {
      if (i + 1 < allowed.size())
        tile = allowed[i + 1];
      else if (i >= 1)
        tile = allowed[i - 1];
    }
    model.lastBlockGemId = tile;
  }
  Warn(kBlockAfter, tile);
  return tile;
}

}  // namespace

namespace {

// A set of plain colours only.
bool NormalIds(const std::vector<int32_t>& ids) {
  return std::all_of(ids.begin(), ids.end(), [](int32_t id) { return id >= 1 && id <= 5; });
}

}  // namespace

bool GemController::IsNormalSet(const LevelSetInfo& set) { return NormalIds(Field(set, kIds)); }

void GemController::SetAddRationEnable(bool value) {
  if (value == addRation) return;
  addRation = value;
  Log::Info(value ? kAddRationOn : kAddRationOff);
}

bool GemController::GetHasAddRatios() const { return addRation && !InResult(); }

// ---- refill ----

namespace {

// Whether a column's drop cells all hold a piece and no drop fill point of it has to move: then nothing of it
// would spawn or write.
// (A drop cell holds a piece when its cell's main slot does: GetGemstone ignoring covers and counting refills.)
bool ColumnAtRest(int32_t column, const std::vector<FillPoint>& points) {
  for (const FillPoint& point : points) {
    if (point.Type == 2 && point.DropY < point.Y) return false;
    const CellGridInfo* cell = CellGridManager::GetCellGrid(column, point.DropY);
    const bool held = cell != nullptr && cell->gem() != nullptr;
    assert(held == (CellGridManager::GetGemstone(column, point.DropY, true, true) != nullptr));
    if (!held) return false;
  }
  return true;
}

// Test builds: a kept answer that the board rests holds for every column as the walk would find it.
void AssertEveryColumnAtRest([[maybe_unused]] int32_t columns) {
#ifndef NDEBUG
  for (int32_t column = 0; column < columns; ++column)
    if (const std::vector<FillPoint>* points = CellGridManager::GetFillIndex(column))
      assert(ColumnAtRest(column, *points));
#endif
}

}  // namespace

bool GemController::FillRestHolds() const {
  // What the rest reads: the fill points (every writer moves the fill stamp) and whether each drop cell holds a
  // main piece (the cells' main pieces change only with the ground stamp).
  if (fillRestColumns_ != columnNum || fillRestGround_ != BoardVersion::Ground() ||
      fillRestFill_ != BoardVersion::Fill())
    return false;
  assert(FillPointsAsKept());
  return true;
}

bool GemController::FillPointsAsKept() const {
  auto kept = fillRestColumnList_.begin();
  // The columns' counts agree before their points are read, so the points never run past the kept ones.
  const FillRestPoint* at = fillRestPoints_.data();
  for (const auto& [column, points] : CellGridManager::fillIndexList) {
    if (column < 0) continue;
    if (column >= columnNum) break;
    if (kept == fillRestColumnList_.end() || kept->column != column || kept->count != points.size()) return false;
    for (const FillPoint& point : points) {
      if (at->type != point.Type || at->row != point.Y || at->dropRow != point.DropY) return false;
      ++at;
    }
    ++kept;
  }
  return kept == fillRestColumnList_.end();
}

void GemController::KeepFillRest() {
#ifndef NDEBUG
  // Test builds keep what was read of the fill points, to check the fill stamp against them.
  fillRestColumnList_.clear();
  fillRestPoints_.clear();
  for (const auto& [column, points] : CellGridManager::fillIndexList) {
    if (column < 0) continue;
    if (column >= columnNum) break;
    fillRestColumnList_.push_back(FillRestColumn{column, points.size()});
    for (const FillPoint& point : points) fillRestPoints_.push_back(FillRestPoint{point.Type, point.Y, point.DropY});
  }
#endif
  fillRestColumns_ = columnNum;
  fillRestGround_ = BoardVersion::Ground();
  fillRestFill_ = BoardVersion::Fill();
}

void GemController::KeepDropCells(std::vector<const CellGridInfo*>& cells, bool& usable) const {
  cells.clear();
  usable = true;
  for (int32_t column = 0; column < columnNum; ++column) {
    const std::vector<FillPoint>* points = CellGridManager::GetFillIndex(column);
    if (points == nullptr) continue;
    for (const FillPoint& point : *points) {
      if (point.Type == 2 && point.DropY < point.Y) usable = false;
      // A drop cell off the grid holds nothing: the check walks the points then.
      const CellGridInfo* cell = CellGridManager::GetCellGrid(column, point.DropY);
      if (cell == nullptr) usable = false;
      cells.push_back(cell);
    }
  }
}

bool GemController::DropCellsHeld() {
  // The cells are made anew only with the stamp of unlocated changes moving on.
  if (restDropFill_ != BoardVersion::Fill() || restDropCellsMade_ != BoardVersion::Unlocated() ||
      restDropColumns_ != columnNum) {
    KeepDropCells(restDropCells_, restDropUsable_);
    restDropFill_ = BoardVersion::Fill();
    restDropCellsMade_ = BoardVersion::Unlocated();
    restDropColumns_ = columnNum;
  }
#ifndef NDEBUG
  {
    std::vector<const CellGridInfo*> cells;
    bool usable = false;
    KeepDropCells(cells, usable);
    assert(usable == restDropUsable_ && cells == restDropCells_);
  }
#endif
  if (!restDropUsable_) return false;
  for (const CellGridInfo* cell : restDropCells_)
    if (cell->gem() == nullptr) return false;
  return true;
}

namespace {

// The level's pending match groups do not change the difficulty model's picture: the refill check passes none.
const std::vector<MatchGroupPtr> kNoGroups;

// The refill walk of the columns: spawns the due refills of every column; true when it found every column at
// rest. Kept out of the check, whose kept answers mostly end it before any walk.
[[gnu::noinline]] bool RefillColumns(GemController& controller, bool forceNormal) {
  bool atRest = true;
  for (int32_t column = 0; column < controller.ColumnNum(); ++column) {
    const std::vector<FillPoint>* points = CellGridManager::GetFillIndex(column);
    if (points == nullptr || points->empty()) continue;
    // Mostly every drop cell of the column holds a piece and no drop fill point has to move: then nothing below
    // would spawn or write, and the column is passed by without its copy.
    if (ColumnAtRest(column, *points)) continue;
    atRest = false;
    // Copies: re-placing a drop fill writes the stored point. A column's few points are copied to the stack.
    std::array<FillPoint, 8> few;
    std::vector<FillPoint> many;
    std::span<const FillPoint> list;
    if (points->size() <= few.size()) {
      std::copy(points->begin(), points->end(), few.begin());
      list = std::span<const FillPoint>(few.data(), points->size());
    } else {
      many = *points;
      list = many;
    }
    for (size_t i = 0; i < list.size(); ++i) {
      FillPoint point = list[i];
      if (point.Type == 2 && point.DropY < point.Y) {
        controller.CheckFillPointMaskPosition(point);
        if (const auto* now = CellGridManager::GetFillIndex(column); now != nullptr && i < now->size())
          point = (*now)[i];
      }
      const int32_t dropY = point.DropY;
      if (CellGridManager::GetGemstone(column, dropY, true, true) != nullptr) continue;
      if (CellGridManager::isFillIndex(column, dropY) || CellGridManager::isFreezeCell(column, dropY)) continue;
      if (CellGridManager::hasNewFillGemstone(column, dropY + 1)) continue;
      controller.newFillInGemstone(column, dropY + 1, i + 1 == list.size(), forceNormal);
    }
  }
  return atRest;
}

}  // namespace

void GemController::CheckFillInGemstone(bool forceNormal) {
  // The model's picture of the settled board, while it keeps one.
  if (estimateBoard) {
    const GemManager* manager = GemManager::Instance();
    if (estimateBoard->MaySync(manager != nullptr ? manager->NowGameState() : Const::GameState::InMenu))
      estimateBoard->SyncEstimateBroad(kNoGroups);
  }
  // Mostly the board still rests as the last check found it.
  if (FillRestHolds()) {
    AssertEveryColumnAtRest(columnNum);
    return;
  }
  // Mostly every drop cell still holds a piece: then the walk would find every column at rest.
  if (DropCellsHeld()) {
    AssertEveryColumnAtRest(columnNum);
    KeepFillRest();
    return;
  }
  if (RefillColumns(*this, forceNormal)) KeepFillRest();
}

Gemstone* GemController::newFillInGemstone(int32_t column, int32_t row, bool useFillIn, bool forceNormal) {
  Gemstone* piece = nullptr;
  if (useFillIn) {
    std::vector<int32_t>* list =
        column >= 0 && column < static_cast<int32_t>(fillInGemstoneList.size()) ? &fillInGemstoneList[column] : nullptr;
    int32_t tile = 0;
    bool drawn = false;
    if (list != nullptr && !list->empty()) {
      const int32_t v = list->front();
      list->erase(list->begin());
      if (v == 14 || v == 15 || v == 16) {
        // A weighted draw from "set1", "set2" or "set3".
        const LevelSetInfo* set = FindSet("set" + std::to_string(v - 13));
        const std::vector<int32_t>* ids = set != nullptr ? &Field(*set, kIds) : nullptr;
        const int32_t index = set != nullptr ? getRandoIndexByRatio(Field(*set, kRatios)) : -1;
        if (ids != nullptr && index >= 0 && index < static_cast<int32_t>(ids->size()))
          tile = (*ids)[static_cast<size_t>(index)];
        else
          tile = PlainDropFor(column, Format(kPredefinedSet, v));
        drawn = true;
      } else if (v == kTileEndOfList) {
        list->clear();
      } else if (v != kTileDrawNormally) {
        tile = v;
        drawn = true;
      }
    }
    if (!drawn) tile = InResult() ? RandomGemstoneInResult(column, row) : randomGemstoneTileid(column, row);
    piece = addItem(column, row, tile);
  } else if (forceNormal) {
    piece = addItem(column, row, RandomUtils::LevelRange(1, 5));
  } else {
    piece = randomGemstone(column, row);
  }
  if (piece == nullptr) return nullptr;
  CellGridManager::setNewFillGemstone(piece);
  GemstoneDataModel& model = piece->DataModel();
  if (model.CanFallin()) {
    const platform::Vector2Int target = model.GetFallinPos();
    const float restY = GemstoneDataModel::CellToLocalPosition(target.x, target.y).y;
    const bool settled = target.x == piece->ColumnIndex() && target.y == piece->RowIndex() &&
                         piece->transform().localPosition().y - restY < kLandedSlack;
    if (!settled) model.ChangeFallin(target);
  }
  return piece;
}

Gemstone* GemController::randomGemstone(int32_t column, int32_t row) {
  return addItem(column, row, InResult() ? RandomGemstoneInResult(column, row) : randomGemstoneTileid(column, row));
}

// ---- the sets of a column ----

void GemController::GetSetDataByParams(int32_t column, std::vector<std::string>& into) {
  std::vector<const LevelSetRecord::Entry*> sets;
  CollectDropSetsByParams(column, sets);
  for (const LevelSetRecord::Entry* entry : sets) into.push_back(entry->first);
}

void GemController::BuildDropTable(std::vector<DropSetView>& table, size_t& set1) const {
  table.clear();
  set1 = setData.size();
  for (const LevelSetRecord::Entry& entry : setData) {
    DropSetView view;
    view.entry = &entry;
    view.fields = std::to_address(entry.second.begin());
    view.fieldCount = entry.second.size();
    view.ids = &Field(entry.second, kIds);
    view.cols = &Field(entry.second, kCols);
    view.ratios = &Field(entry.second, kRatios);
    view.createRatio = &Field(entry.second, kCreateRatio);
    view.firstOfName = table.size();
    for (size_t i = 0; i < table.size(); ++i)
      if (table[i].entry->first == entry.first) {
        view.firstOfName = i;
        break;
      }
    if (set1 == setData.size() && entry.first == kSet1) set1 = table.size();
    table.push_back(view);
  }
}

bool GemController::DropTableHolds() const {
  if (!dropTableValid_ || dropTable_.size() != setData.size() || dropTableSets_ != std::to_address(setData.begin()))
    return false;
  const DropSetView* view = dropTable_.data();
  for (const LevelSetRecord::Entry& entry : setData) {
    if (view->fieldCount != entry.second.size() || view->fields != std::to_address(entry.second.begin())) return false;
    ++view;
  }
  return true;
}

const std::vector<GemController::DropSetView>& GemController::DropTable() {
  if (!DropTableHolds()) {
    BuildDropTable(dropTable_, dropSet1_);
    dropTableSets_ = std::to_address(setData.begin());
    dropTableValid_ = true;
  }
#ifndef NDEBUG
  std::vector<DropSetView> fresh;
  size_t set1 = 0;
  BuildDropTable(fresh, set1);
  assert(set1 == dropSet1_ && fresh.size() == dropTable_.size());
  for (size_t i = 0; i < fresh.size(); ++i) {
    const DropSetView &a = fresh[i], &b = dropTable_[i];
    assert(a.entry == b.entry && a.fields == b.fields && a.fieldCount == b.fieldCount && a.ids == b.ids &&
           a.cols == b.cols && a.ratios == b.ratios && a.createRatio == b.createRatio &&
           a.firstOfName == b.firstOfName);
  }
#endif
  return dropTable_;
}

void GemController::CollectDropSetsByParams(int32_t column, std::vector<const LevelSetRecord::Entry*>& into) {
  CollectDropSetsFrom(column, DropTable(), into);
}

void GemController::CollectDropSetsFrom(int32_t column, const std::vector<DropSetView>& table,
                                        std::vector<const LevelSetRecord::Entry*>& into) {
  GemManager* manager = GemManager::Instance();
  const bool excessiveFill = manager != nullptr && manager->LevelEnv().ExcessiveFill;
  for (const DropSetView& view : table) {
    const LevelSetRecord::Entry& entry = *view.entry;
    const auto& ids = *view.ids;
    const GT type = ids.empty() ? GT::None : TypeOf(ids.front());
    const auto& cols = *view.cols;
    for (int32_t col : cols) {
      if (col != column + 1) continue;
      if (type == GT::Bird) {
        const auto onBoard = static_cast<int32_t>(CellGridManager::GetGemstonesByType(GT::Bird, false, false).size());
        if (onBoard + CellGridManager::GetGemCountInNewFillListByType(GT::Bird) >= static_cast<int32_t>(cols.size()))
          break;
      }
      if (InResult() && IsSpecialType(type)) break;
      if (!hasTargetInventory) break;
      if (const int32_t* left = targetInventory.Find(static_cast<int32_t>(type));
          left != nullptr && *left <= 0 && !excessiveFill)
        break;
      into.push_back(&entry);
    }
  }
}

std::vector<std::string> GemController::getSetData(int32_t column) {
  std::vector<const LevelSetRecord::Entry*> sets;
  CollectDropSets(column, sets);
  std::vector<std::string> result;
  result.reserve(sets.size());
  for (const LevelSetRecord::Entry* entry : sets) result.push_back(entry->first);
  return result;
}

void GemController::CollectDropSets(int32_t column, std::vector<const LevelSetRecord::Entry*>& result) {
  result.clear();
  const std::vector<DropSetView>& table = DropTable();
  CollectDropSetsFrom(column, table, result);
  if (!result.empty()) return;
  // Each name's first set (a name given twice names its first set both times). A set's fields change here, the
  // list of sets does not, so the walk reads the list in place. Mostly every first set has its columns and
  // "set1" serves the column already: then nothing changes.
  bool change = dropSet1_ < table.size() && std::find(table[dropSet1_].cols->begin(), table[dropSet1_].cols->end(),
                                                      column + 1) == table[dropSet1_].cols->end();
  for (const DropSetView& view : table) change = change || table[view.firstOfName].cols->empty();
  if (!change) {
#ifndef NDEBUG
    CollectDropSetsFrom(column, table, result);
    assert(result.empty());
#endif
    if (dropSet1_ < table.size()) result.push_back(table[dropSet1_].entry);
    return;
  }
  // A field may be added below: the views are read again.
  dropTableValid_ = false;
  bool widened = false;
  for (const auto& entry : setData) {
    std::vector<int32_t>& cols = (*setData.Find(entry.first))[kCols];
    if (!cols.empty()) continue;
    for (int32_t n = 1; n <= columnNum; ++n) cols.push_back(n);
    widened = widened || !cols.empty();
  }
  if (LevelSetInfo* set1 = setData.Find(kSet1)) {
    std::vector<int32_t>& cols = (*set1)[kCols];
    if (std::find(cols.begin(), cols.end(), column + 1) == cols.end()) {
      cols.push_back(column + 1);
      widened = true;
    }
  }
  // The second walk reads what the first read, so only a column added to some set can change its answer.
  if (widened) {
    CollectDropSetsByParams(column, result);
    if (!result.empty()) return;
  } else {
#ifndef NDEBUG
    CollectDropSetsByParams(column, result);
    assert(result.empty());
#endif
  }
  for (const LevelSetRecord::Entry& entry : setData)
    if (entry.first == kSet1) {
      result.push_back(&entry);
      return;
    }
}

// ---- draws ----

int32_t GemController::getRandoIndexByRatio(const std::vector<int32_t>& weights) {
  int32_t total = 1;
  for (int32_t w : weights) total += w;
  const int32_t b = RandomUtils::LevelRange(0, total);
  int32_t sum = 0;
  for (size_t i = 0; i < weights.size(); ++i) {
    sum += weights[i];
    if (sum > b) return static_cast<int32_t>(i);
  }
  return 0;
}

std::vector<int32_t> GemController::DealNormalGemRatios(const LevelSetInfo& set, int32_t column) const {
  std::map<int32_t, int32_t> counts;
  for (Gemstone* gem : CellGridManager::GetColGemstones(column, false)) ++counts[gem->tiledId()];
  const auto& ids = Field(set, kIds);
  const auto& ratios = Field(set, kRatios);
  std::vector<int32_t> bonus(ids.size(), 0);
  for (size_t i = 0; i < ids.size(); ++i) {
    const auto it = counts.find(ids[i]);
    if (it == counts.end() || columnNum <= 0) continue;
    const float ratio = i < ratios.size() ? static_cast<float>(ratios[i]) : 0.0f;
    bonus[i] = static_cast<int32_t>(static_cast<float>(it->second) / static_cast<float>(columnNum) * ratio * 0.4f);
  }
  return bonus;
}

int32_t GemController::randomGemstoneTileid(int32_t column, int32_t row) {
  (void)row;
  std::vector<const LevelSetRecord::Entry*>& sets = dropSets_;
  CollectDropSets(column, sets);
  if (sets.empty()) return PlainDropFor(column, kNoSet);
  // The set, by the sets' weights: each set's first "CreateRatio". The collect above read the table last and
  // left it marked valid unless it changed a set's fields after that read.
  assert(!dropTableValid_ || DropTableHolds());
  const std::vector<DropSetView>& table = dropTableValid_ ? dropTable_ : DropTable();
  std::vector<int32_t>& weights = dropWeights_;
  weights.clear();
  int32_t total = 0;
  for (const LevelSetRecord::Entry* entry : sets) {
    const std::vector<int32_t>& create = *DropViewOf(table, entry).createRatio;
    if (create.empty()) return PlainDropFor(column, Format(kNoCreateRatio, entry->first));
    weights.push_back(create.front());
    total += create.front();
  }
  const int32_t b = RandomUtils::LevelRange(0, total);
  size_t chosen = 0;
  int32_t sum = 0;
  for (size_t i = 0; i < sets.size(); ++i) {
    sum += weights[i];
    if (sum > b) {
      chosen = i;
      break;
    }
  }
  const LevelSetRecord::Entry& chosenSet = *sets[chosen];
  const LevelSetInfo* set = &chosenSet.second;
  const DropSetView& view = DropViewOf(table, &chosenSet);
  const auto& ids = *view.ids;
  const auto& ratios = *view.ratios;
  if (ratios.size() < ids.size()) return PlainDropFor(column, Format(kShortRatios, chosenSet.first));

  // The tile, by the set's weights (with the column bonus while the drop help is on); an id whose weight is
  // below 1 is never drawn.
  const bool normalSet = NormalIds(ids);
  std::vector<int32_t> bonus;
  if (normalSet && GetHasAddRatios()) bonus = DealNormalGemRatios(*set, column);
  std::vector<int32_t>& candidates = dropCandidates_;
  candidates.clear();
  weights.clear();
  for (size_t i = 0; i < ids.size(); ++i) {
    if (ratios[i] < 1) continue;
    const int32_t extra = i < bonus.size() && bonus[i] >= 1 ? bonus[i] : 0;
    candidates.push_back(ids[i]);
    weights.push_back(ratios[i] + extra);
  }
  if (candidates.empty()) return PlainDropFor(column, Format(kNoRatio, chosenSet.first));
  int32_t tile = candidates[static_cast<size_t>(getRandoIndexByRatio(weights))];
  Warn(kBeforeTile, tile);

  // The difficulty model's help (Boost) or hindrance (Block), for normal sets only.
  if (estimateBoard && normalSet) tile = SteerDrop(*estimateBoard, ids, column, row, tile);

  // End help: near the end of a level, a drop of the most common uncovered colour.
  GemManager* manager = GemManager::Instance();
  if (manager == nullptr || manager->GetNowTargetNum() <= 0 || IsSpecialType(TypeOf(tile))) return tile;
  // The help needs a board of at most nine uncovered gems with the empty cells, and no uncovered special
  // item: the walk stops at the first gem too many (the normal gems as GetNormalGemstones lists them, then
  // the special items as GetGemAllItem does).
  auto uncovered = [](const Gemstone* gem) {
    const CellGridInfo* cell = CellGridManager::GetCellGrid(gem->ColumnIndex(), gem->RowIndex());
    return cell == nullptr || !cell->GetTopHasMaskItem();
  };
  const int32_t room = 9 - manager->TargetScanner().emptyGridCount();
  // The cell's uncovered normal gem, or null: GetGemstone(c, r, false, false), read in place for a cell of no
  // layers and no other pieces (it shows its main piece, and nothing covers that piece in its own cell).
  const auto openGem = [&uncovered](int32_t c, int32_t r) -> Gemstone* {
    const CellGridInfo* cell = CellGridManager::GetCellGrid(c, r);
    Gemstone* gem = nullptr;
    const bool plain = cell != nullptr && cell->HoldsMainOnly();
    if (cell != nullptr && !CellGridManager::isFillIndex(c, r))
      gem = plain ? cell->gem() : CellGridManager::GetGemstone(c, r, false, false);
    assert(gem == CellGridManager::GetGemstone(c, r, false, false));
    if (gem == nullptr || !gem->isNormal()) return nullptr;
    const bool open = (plain && gem->ColumnIndex() == c && gem->RowIndex() == r) || uncovered(gem);
    assert(open == uncovered(gem));
    return open ? gem : nullptr;
  };
  // Mostly the board shows more of them than the room: the count ends the help at the first one past it, and
  // only a board within the room is walked again for the list of them. The count does not depend on the order
  // of the cells, so it walks the rows from the bottom up: during a refill the emptied cells are at the top,
  // and the lower rows mostly pass the room within a row or two.
  int32_t seen = 0;
  for (int32_t r = 0; r < CellGridManager::rowNum; ++r)
    for (int32_t c = 0; c < CellGridManager::columnNum; ++c)
      if (openGem(c, r) != nullptr && ++seen > room) return tile;
  std::vector<Gemstone*>& visible = dropVisible_;
  visible.clear();
  for (int32_t c = 0; c < CellGridManager::columnNum; ++c)
    for (int32_t r = 0; r < CellGridManager::rowNum; ++r)
      if (Gemstone* gem = openGem(c, r)) visible.push_back(gem);
  for (int32_t r = 0; r < CellGridManager::rowNum; ++r)
    for (int32_t c = 0; c < CellGridManager::columnNum; ++c)
      if (Gemstone* gem = CellGridManager::GetGemstone(c, r, false, false);
          gem != nullptr && gem->isItem() && !gem->isUseing() && uncovered(gem))
        return tile;
  std::vector<std::pair<int32_t, int32_t>> counts;  // tile, count, in order of first appearance
  for (Gemstone* gem : visible) {
    auto it = std::find_if(counts.begin(), counts.end(), [&](const auto& e) { return e.first == gem->tiledId(); });
    if (it == counts.end()) {
      counts.emplace_back(gem->tiledId(), 1);
    } else if (++it->second >= 3) {
      return tile;
    }
  }
  if (counts.empty()) return tile;
  auto best = counts.front();
  for (size_t i = 1; i < counts.size(); ++i) {
    if (counts[i].second > best.second)
      best = counts[i];
    else if (counts[i].second == best.second && RandomUtils::LevelRange(0, 10) <= 5)
      best = counts[i];
  }
  return best.first;
}

int32_t GemController::RandomGemstoneInResult(int32_t column, int32_t row) {
  std::optional<std::vector<GT>> except;
  if (estimateBoard) except = estimateBoard->GetEstimateExceptType(column, row);
  std::vector<int32_t> all, allowed;
  for (const std::string& name : getSetData(column))
    if (const LevelSetInfo* set = FindSet(name))
      for (int32_t id : Field(*set, kIds)) all.push_back(id);
  for (int32_t id : all)
    if (!except || std::find(except->begin(), except->end(), TypeOf(id)) == except->end()) allowed.push_back(id);
  const std::vector<int32_t>& from = allowed.empty() ? all : allowed;
  if (from.empty()) {
    // The result phase draws from the global source, also for a column that no set serves.
    Log::Error(Format(kBadDropData, column, kNoSet));
    return RandomUtils::Range(1, 5);
  }
  return from[static_cast<size_t>(RandomUtils::Range(0, static_cast<int32_t>(from.size())))];
}

// ---- helpers for the scripts ----

bool GemController::FillInHasGemstone(GT type) const {
  for (const auto& [name, set] : setData)
    for (int32_t id : Field(set, kIds))
      if (TypeOf(id) == type) return true;
  for (const auto& list : fillInGemstoneList)
    for (int32_t id : list)
      if (TypeOf(id) == type) return true;
  return false;
}

void GemController::FillDefaultNewGemstoneType(int32_t count, bool forceNormal) {
  for (int32_t column = 0; column < static_cast<int32_t>(fillInGemstoneList.size()) && column < columnNum; ++column)
    for (int32_t n = 0; n < count; ++n)
      fillInGemstoneList[static_cast<size_t>(column)].push_back(forceNormal ? RandomUtils::LevelRange(1, 5)
                                                                            : randomGemstoneTileid(column, rowNum));
}

int32_t GemController::RandomNormalTileId(int32_t column, int32_t tileId) {
  if (tileId < 7) return tileId;
  // A special tile becomes a colour of the column's second set.
  const std::vector<std::string> names = getSetData(column);
  if (names.size() < 2) return PlainDropFor(column, Format(kFewSets, tileId));
  const LevelSetInfo* set = FindSet(names[1]);
  const std::vector<int32_t> ids = set != nullptr ? Field(*set, kIds) : std::vector<int32_t>{};
  if (ids.empty()) return RandomUtils::LevelRange(1, 5);
  return ids[static_cast<size_t>(RandomUtils::LevelRange(0, static_cast<int32_t>(ids.size())))];
}

bool GemController::isSetDataContain(int32_t column, int32_t tiledId) const {
  std::vector<int32_t> ids;
  for (const auto& [name, set] : setData) {
    const auto& cols = Field(set, kCols);
    if (std::find(cols.begin(), cols.end(), column + 1) == cols.end()) continue;
    const auto& own = Field(set, kIds);
    ids.insert(ids.end(), own.begin(), own.end());
  }
  return ids.empty() || std::find(ids.begin(), ids.end(), tiledId) != ids.end();
}

}  // namespace Vantor
