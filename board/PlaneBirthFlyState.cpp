/*
 * Moves a new plane by its offset, waits out the flight and a short delay, then has the gem
 * manager use the item. The flight is tweened only when displays are on, but the wait is the same
 * either way.
 */
#include "board/PlaneBirthFlyState.h"

#include "assets/Global.h"
#include "board/BoardServices.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "board/GemstoneDataModel.h"
#include "board/GemstoneEventType.h"
#include "foundation/RandomUtils.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"

namespace Vantor {

using platform::Ref;
using platform::Vector3;

void PlaneBirthFlyState::OnEnter(GemstoneDataModel* model, const std::any& userData) {
  Gemstone* piece = CellGridManager::GetGemstoneByInstanceId(model->InstanceId);
  if (piece == nullptr) return;
  if (const auto* offset = std::any_cast<Vector3>(&userData)) flyOffset = *offset;
  const Ref<Gemstone> self(piece);
  BoardServices::GemManager().SetDelayDisposeStone(self, false, -1.0f);
  piece->Event().Invoke(GemstoneEventType::PlaneFlyStart, false);

  flyTime = RandomUtils::LevelRange(0.3f, 0.4f);
  platform::Transform& node = piece->transform();
  const Vector3 end = node.localPosition() + flyOffset;
  if (Global::ShowGemDisplay)
    platform::Tweens::LocalMove(node, end, flyTime);
  else
    node.set_localPosition(end);  // no view: the plane is where its flight ends at once
  fireDelay = RandomUtils::LevelRange(0.1f, 0.2f);
  // The piece may be gone when the wait ends, so the callback holds a Ref and checks it again.
  // Draws of 0.35 and 0.15 give a wait of 0.5.
  piece->WaitTime(flyTime + fireDelay, [self] {
    Gemstone* p = self.get();
    if (p == nullptr || p->isDestroy) return;
    // The flight moved only the node, so the model takes the final position before the item is
    // used.
    p->DataModel().set_LocalPosition(p->transform().localPosition());
    BoardServices::GemManager().AutoUseItem(self);
  });
}

}  // namespace Vantor
