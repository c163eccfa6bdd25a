/*
 * Offers stateless operations on board pieces: building, linking and killing the parts of pieces
 * that cover several cells, answering questions about cells and targets, and moving transforms
 * between the board and interface cameras. Multi-cell pieces are described by two parallel lists
 * in the mechanism table, grid offsets and tile ids, both relative to the main piece.
 * CreateConnectChildren makes the parts from them, while LinkConnectChildren adopts parts already
 * on the board. Both record the relation on each side: the part points to its main piece, and the
 * main piece lists the part with its offset.
 */
#include "board/GemstoneHelper.h"

#include <vector>

#include "assets/DataManager.h"
#include "board/BoardServices.h"
#include "board/BoardTexts.h"
#include "board/CellGridInfo.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "board/GemstoneModelFactory.h"
#include "foundation/RandomUtils.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"

namespace Vantor {

using GT = Const::GemstoneType;
using platform::Camera;
using platform::Vector3;

namespace {

constexpr std::string_view kUICameraTag = "UICamera";
constexpr float kUIDepth = 5.0f;

// Kills the piece after `delay` on the level's time tasks; at once outside a level.
void KillLater(Gemstone* piece, float delay) {
  // The Ref lets the delayed kill notice that the piece has gone meanwhile. The pointer itself is
  // used without a check, so callers must pass a piece that exists.
  const platform::Ref<Gemstone> ref(piece);
  auto kill = [ref] {
    if (Gemstone* p = ref.get(); p != nullptr && !p->isDestroy) p->KillSelf();
  };
  if (BoardServices::TimeTasks() == nullptr) {
    kill();
    return;
  }
  piece->WaitTime(delay, std::move(kill));
}

// Converts through viewport space from one camera to the other; the scale follows the ratio of their sizes,
// every axis taken from the old x scale.
void MoveBetween(platform::Transform& transform, const Camera& from, const Camera& to, bool toInterface) {
  Vector3 viewport = from.WorldToViewportPoint(transform.position());
  Vector3 world = to.ViewportToWorldPoint(viewport);
  // Only the way to the interface forces a depth; on the way back the depth that comes out of the
  // viewport conversion is kept.
  if (toInterface) world.z = kUIDepth;
  transform.set_position(world);
  const float fromSize = from.orthographicSize();
  if (fromSize == 0.0f) return;  // a degenerate camera: keep the scale rather than divide by zero
  // Going from a camera of size 5 to one of size 10 turns an x scale of 1 into 2, and the way back
  // halves it again. A scale that differed between axes is not restored, since y and z take the x
  // value.
  const float scale = transform.localScale().x * (to.orthographicSize() / fromSize);
  transform.set_localScale(Vector3(scale, scale, scale));
}

}  // namespace

// Types that also count towards another type's target. IsLevelTarget consults it only after the
// piece's own type gave no open target.
const std::map<GT, GT>& GemstoneHelper::targetMapping() {
  static const std::map<GT, GT> mapping{{GT::FishTankBig, GT::Fish}, {GT::FishTankMedium, GT::Fish}};
  return mapping;
}

// Makes the parts of a piece larger than one cell and puts them on the board. It does not look for
// existing children, so it is meant to run once per piece; a second run would build and append
// them again.
void GemstoneHelper::CreateConnectChildren(Gemstone* gemstone) {
  if (gemstone == nullptr) return;
  const MechanismDataConfig* mechanism = DataManager::Instance().MechanismDataConfig();
  if (mechanism == nullptr) return;
  const int32_t tiledId = gemstone->tiledId();
  const MechanismData* data = mechanism->GetData(tiledId);
  if (data == nullptr || !(data->size > 1 || data->size_h >= 2)) return;
  const std::vector<GridPoint>* offsets = mechanism->GetConnectGrids(tiledId);
  const std::vector<int32_t>* ids = mechanism->GetConnectIds(tiledId);
  const size_t offsetCount = offsets != nullptr ? offsets->size() : 0;
  const size_t idCount = ids != nullptr ? ids->size() : 0;
  // Offsets and ids are paired by index, so with unequal lengths no part is made at all; a missing
  // list counts as length 0.
  if (offsetCount != idCount) {
    platform::Log::Error(platform::Format(BoardTexts::ConnectDataMismatch, tiledId));
    return;
  }
  GemstoneDataModel& model = gemstone->DataModel();
  platform::Transform* root = gemstone->transform().parent();
  for (size_t i = 0; i < offsetCount; ++i) {
    // Offsets are added to the main piece's cell: a main piece at column 3, row 4 with offset (1,
    // 0) gets a part at column 4, row 4.
    const int32_t column = gemstone->ColumnIndex() + (*offsets)[i].x;
    const int32_t row = gemstone->RowIndex() + (*offsets)[i].y;
    Gemstone* child = GemstoneModelFactory::createModel(column, row, (*ids)[i], root, false);
    // A part that could not be made is skipped before anything is replaced or recorded, so its
    // cell stays as it was.
    if (child == nullptr) continue;
    CellGridManager::ReplaceGemstone(column, row, child);
    child->DataModel().mainGemstone = GemstoneRef(gemstone);
    child->DataModel().Touch();
    model.childGemstones.emplace_back(child);
    // Offsets are appended in step with the children, so the same index in both lists means the
    // same part, even after a skipped one.
    model.childOffsets.emplace_back((*offsets)[i].x, (*offsets)[i].y);
    CellGridManager::RemoveFreezeCellGrid(column, row);
  }
}

void GemstoneHelper::LinkConnectChildren(Gemstone* gemstone) {
  if (gemstone == nullptr) return;
  GemstoneDataModel& model = gemstone->DataModel();
  // A piece that already has children is left alone, which makes this harmless after
  // CreateConnectChildren and keeps parts from being listed twice.
  if (!model.childGemstones.empty()) return;
  const MechanismDataConfig* mechanism = DataManager::Instance().MechanismDataConfig();
  if (mechanism == nullptr) return;
  const std::vector<GridPoint>* offsets = mechanism->GetConnectGrids(gemstone->tiledId());
  const std::vector<int32_t>* ids = mechanism->GetConnectIds(gemstone->tiledId());
  if (offsets == nullptr || ids == nullptr || offsets->size() != ids->size()) return;
  for (size_t i = 0; i < offsets->size(); ++i) {
    const GridPoint offset = (*offsets)[i];
    CellGridInfo* cell =
        CellGridManager::GetCellGrid(gemstone->ColumnIndex() + offset.x, gemstone->RowIndex() + offset.y);
    Gemstone* part = cell != nullptr ? cell->gem() : nullptr;
    // Only a live piece with the exact tile id expected at this offset is adopted; another piece
    // standing in that cell is not taken for a part.
    if (part == nullptr || part == gemstone || part->isDestroy || part->tiledId() != (*ids)[i]) continue;
    // A part that has a main piece keeps it, so two equal multi-cell pieces next to each other
    // cannot claim each other's parts.
    if (part->DataModel().mainGemstone.get() != nullptr) continue;
    part->DataModel().mainGemstone = GemstoneRef(gemstone);
    part->DataModel().Touch();
    model.childGemstones.emplace_back(part);
    model.childOffsets.emplace_back(offset.x, offset.y);
  }
}

void GemstoneHelper::TryDisposeConnectChildren(Gemstone* gemstone) {
  if (gemstone == nullptr) return;
  const MechanismDataConfig* mechanism = DataManager::Instance().MechanismDataConfig();
  const std::vector<GridPoint>* offsets =
      mechanism != nullptr ? mechanism->GetConnectGrids(gemstone->tiledId()) : nullptr;
  if (offsets == nullptr) return;
  const std::vector<GridPoint> copy = *offsets;  // a kill may reach the table's owner; walk a copy
  for (const GridPoint& offset : copy) {
    // Goes by the table's cells instead of childGemstones, so it also works for a piece whose
    // parts were never linked.
    Gemstone* piece =
        CellGridManager::GetGemstone(gemstone->ColumnIndex() + offset.x, gemstone->RowIndex() + offset.y, true, true);
    if (piece != nullptr && piece != gemstone) KillLater(piece, 0.0f);
  }
}

// Rows count upwards from 0 at the bottom. A locked piece, a frozen cell or a chain on the cell
// rules it out before the cells below are looked at.
bool GemstoneHelper::IsReachBottom(Gemstone* entity) {
  if (entity == nullptr || entity->isLock()) return false;
  const int32_t column = entity->ColumnIndex();
  const int32_t row = entity->RowIndex();
  CellGridInfo* own = CellGridManager::GetCellGrid(column, row);
  if (CellGridManager::isFreezeCell(column, row) || (own != nullptr && own->chain.get() != nullptr)) return false;
  if (row == 0) return true;
  for (int32_t r = row - 1; r >= 0; --r) {
    CellGridInfo* cell = CellGridManager::GetCellGrid(column, r);
    Gemstone* piece = cell != nullptr ? cell->gem() : nullptr;
    if (piece == nullptr) return false;
    const bool fill = CellGridManager::isFillIndex(column, r);
    // A fill cell of type None ends the walk, and rows further down no longer matter. A None piece
    // outside the fill cells is passed over, while any other type outside them blocks the way.
    // From row 2, a None piece without fill in row 1 and one with fill in row 0 count as reached.
    if (piece->gemstoneType() == GT::None && fill) break;
    if (piece->gemstoneType() != GT::None && !fill) return false;
  }
  return !entity->isDispose();
}

// Ids of 0 or less count as missing. With a damage id of 0 and a trigger id of 7 the result is 7;
// with neither it is -1.
int32_t GemstoneHelper::GetDamageId(Gemstone* gemstone) {
  if (gemstone == nullptr) return -1;
  if (gemstone->HasDamageParams()) {
    const int32_t id = gemstone->GetDamageParams().GetDamageId();
    if (id > 0) return id;
  }
  if (gemstone->TriggerInstanceId() > 0) return gemstone->TriggerInstanceId();
  return -1;
}

bool GemstoneHelper::IsLevelTarget(Gemstone* gemstone) {
  // The count callback may be unset, and then nothing is a target; calling it empty would fail.
  if (gemstone == nullptr || gemstone->isNewFill() || !levelTargetCount) return false;
  const GT type = gemstone->gemstoneType();
  if (levelTargetCount(type) >= 1) return true;
  const auto& mapping = targetMapping();
  const auto it = mapping.find(type);
  // A FishTankBig without a count of its own is still a target while at least one Fish is wanted.
  return it != mapping.end() && levelTargetCount(it->second) >= 1;
}

// Draws cells at random until one qualifies and returns null when none does. A cell qualifies when
// it is not a fill cell and its piece is not of type Empty; a cell without a piece passes the
// second test.
CellGridInfo* GemstoneHelper::GetRandomCanAttackGrid() {
  std::vector<CellGridInfo*> cells;
  for (const auto& column : CellGridManager::checkerboardData)
    for (const auto& cell : column)
      if (cell) cells.push_back(cell.get());
  while (!cells.empty()) {
    const int32_t index = RandomUtils::LevelRange(0, static_cast<int32_t>(cells.size()));
    if (index < 0 || index >= static_cast<int32_t>(cells.size())) break;  // a broken draw never reads past the list
    CellGridInfo* cell = cells[static_cast<size_t>(index)];
    Gemstone* piece = cell->gem();
    const bool empty = piece != nullptr && piece->gemstoneType() == GT::Empty;
    if (!empty && !CellGridManager::isFillIndex(cell->ColumnIndex(), cell->RowIndex())) return cell;
    // Each rejected cell leaves the list, so it is not drawn twice and the loop ends after at most
    // as many draws as there are cells.
    cells.erase(cells.begin() + index);
  }
  return nullptr;
}

bool GemstoneHelper::FindAliveGemstone(int32_t column, int32_t row, GT gemstoneType) {
  CellGridInfo* cell = CellGridManager::GetCellGrid(column, row);
  if (cell == nullptr) return false;
  // Looks through every piece of the cell, so one lying under another is found too; pieces being
  // disposed do not count.
  for (Gemstone* piece : cell->GetAllGemstone())
    if (piece != nullptr && piece->gemstoneType() == gemstoneType && !piece->isDispose()) return true;
  return false;
}

// Stricter than FindAliveGemstone for the same type: the camera lock must also be attackable.
bool GemstoneHelper::FindFinishCameraLock(int32_t column, int32_t row) {
  CellGridInfo* cell = CellGridManager::GetCellGrid(column, row);
  if (cell == nullptr) return false;
  for (Gemstone* piece : cell->GetAllGemstone())
    if (piece != nullptr && piece->gemstoneType() == GT::CameraLock && !piece->isDispose() && piece->isAttackable())
      return true;
  return false;
}

void GemstoneHelper::MoveToUICamera(platform::Transform* transform) {
  Camera* board = Camera::main();
  Camera* ui = Camera::FindByTag(kUICameraTag);
  if (transform == nullptr || board == nullptr || ui == nullptr) return;
  MoveBetween(*transform, *board, *ui, true);
}

// The reverse of MoveToUICamera with the cameras swapped. Like it, this does nothing when the
// transform or either camera is missing.
void GemstoneHelper::MoveToMainCamera(platform::Transform* transform) {
  Camera* board = Camera::main();
  Camera* ui = Camera::FindByTag(kUICameraTag);
  if (transform == nullptr || board == nullptr || ui == nullptr) return;
  MoveBetween(*transform, *ui, *board, false);
}

}  // namespace Vantor
