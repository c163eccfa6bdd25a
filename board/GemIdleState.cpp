#include "board/GemIdleState.h"

#include <utility>

#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "board/GemRest.h"
#include "board/GemstoneDataModel.h"

namespace Vantor {

using platform::Vector2Int;
using platform::Vector3;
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
    model->Touch();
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
