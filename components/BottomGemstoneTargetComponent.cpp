/*
 * Lets a cover answer whether it counts as a level target, working the answer out from its cell
 * each time it is asked. The delegate goes in once the piece reports its initialisation finished
 * and comes out on detach.
 */
#include "components/BottomGemstoneTargetComponent.h"

#include "board/BoardTargetComponent.h"
#include "board/CellGridInfo.h"
#include "board/CellGridManager.h"
#include "board/GemstoneEntity.h"
#include "board/GemstoneEventType.h"
#include "board/GemstoneHelper.h"

namespace Vantor {

using GT = Const::GemstoneType;

void BottomGemstoneTargetComponent::OnAttach() {
  AddEventListener(GemstoneEventType::GemstoneInitFinish,
                   platform::Listener<void()>(this, &BottomGemstoneTargetComponent::OnInitFinish));
}

void BottomGemstoneTargetComponent::OnDetach() {
  RemoveEventListener(GemstoneEventType::GemstoneInitFinish,
                      platform::Listener<void()>(this, &BottomGemstoneTargetComponent::OnInitFinish));
  // The board target must not ask a part that is gone.
  if (auto* target = gemstoneEntity->GetEntityComponent<BoardTargetComponent>(); target != nullptr && answers_)
    target->LevelTargetDelegate = nullptr;
  answers_ = false;
}

// A piece without a board target gets no delegate, and answers_ stays false, so OnDetach then
// leaves the target alone.
void BottomGemstoneTargetComponent::OnInitFinish() {
  auto* target = gemstoneEntity->GetEntityComponent<BoardTargetComponent>();
  if (target == nullptr) return;
  // The lambda holds a bare this, hence the clearing in OnDetach.
  target->LevelTargetDelegate = [this](GemstoneEntity*) { return IsTarget(); };
  answers_ = true;
}

bool BottomGemstoneTargetComponent::IsTarget() const {
  GemstoneEntity* piece = gemstoneEntity;
  if (piece == nullptr || !GemstoneHelper::IsLevelTarget(piece)) return false;
  const CellGridInfo* cell = CellGridManager::GetCellGrid(piece->ColumnIndex(), piece->RowIndex());
  if (cell == nullptr || cell->GetTopHasMaskItem()) return false;
  // Only pieces not yet disposed block, so a snail already being disposed stops hiding the cover
  // even while the cell still lists it.
  const Gemstone* blocker = cell->FindPiece([](const Gemstone* p) {
    const GT type = p->gemstoneType();
    return (type == GT::Snail || type == GT::Wizard || type == GT::WizardLock) && !p->isDispose();
  });
  return blocker == nullptr;
}

}  // namespace Vantor
