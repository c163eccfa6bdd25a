#include "board/GemIdleState.h"

#include <utility>

#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "board/GemstoneDataModel.h"

namespace Vantor {

using platform::Vector2Int;
using platform::Vector3;
using GT = Const::GemstoneType;

namespace {
// A real piece stands in the cell, or there is no cell: nothing can drop or slide into it.
bool Solid(int32_t column, int32_t row) {
  const CellGridInfo* cell = CellGridManager::GetCellGrid(column, row);
  if (cell == nullptr) return true;
  const Gemstone* g = cell->gem();
  if (g == nullptr) return false;
  const GT type = g->gemstoneType();
  return type != GT::None && type != GT::Empty;
}
}  // namespace

bool GemIdleState::RestsOnSolidGround(GemstoneDataModel& model) {
  // The fall test finds nothing for a piece that stands on its cell with a real piece (or no cell) below it and
  // below both its neighbours: the drop stops at once, a slide needs an empty cell, and the piece is not
  // above its cell. Most resting pieces answer here without the full test.
  if (model.FallInWidth() < 1 || model.FallInHeight() < 1) return false;
  const int32_t column = model.ColumnIndex();
  const int32_t row = model.RowIndex();
  if (!(model.LocalPosition().y - GemstoneDataModel::RowToPosition(row) < 0.1f)) return false;
  const uint64_t version = CellGridManager::GroundVersion();
  if (model.groundVersion == version && model.groundCell == platform::Vector2Int(column, row)) return true;
  if (!(Solid(column, row - 1) && Solid(column - 1, row - 1) && Solid(column + 1, row - 1))) return false;
  model.groundVersion = version;
  model.groundCell = platform::Vector2Int(column, row);
  return true;
}

void GemIdleState::OnEnter(GemstoneDataModel* model, const std::any&) {
  if (localPositionFlag) {
    model->set_LocalPosition(localPosition);
    localPositionFlag = false;
  } else {
    localPosition = Vector3::zero();
  }
}

void GemIdleState::OnUpdate(GemstoneDataModel* model, float) {
  // A light hit that waited for the landing. A positive wait counts down while the piece falls; a piece that
  // stands has nothing left to wait for, so the hit fires here whatever is left of it (else it would be lost).
  if (model->LightHitCallBack) {
    if (Gemstone* piece = model->owner())
      piece->SetLock(1.0f);
    else
      model->SetLock(1.0f);
    auto callback = std::move(model->LightHitCallBack);
    model->LightHitCallBack = nullptr;
    callback(model->InstanceId);
    if (!model->IsState(GemstoneState::Idle)) return;
  }
  if (RestsOnSolidGround(*model)) return;
  if (!model->CanFallin()) return;
  const Vector2Int target = model->GetFallinPos();
  // A piece of no fall width answers row 999: nowhere on the board.
  if (CellGridManager::GetCellGrid(target.x, target.y) == nullptr) return;
  if (target == model->CellPosition() &&
      model->LocalPosition().y - GemstoneDataModel::RowToPosition(model->RowIndex()) < 0.1f)
    return;
  model->ChangeFallin(target);
}

}  // namespace Vantor
