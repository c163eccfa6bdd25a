/*
 * Brackets each move with a start and an end message for one piece type. A change of the move
 * counter publishes the start and arms the timer; AfterUpdate publishes the end once the delay is
 * over and item use has finished.
 */
#include "obstacles/PackgeItemMgr.h"

#include <string>

#include "assets/EventMsg.h"
#include "play/GemManager.h"

namespace Vantor {

void PackgeItemMgr::BoardInit() {
  // Ends the earlier subscription, so a repeated BoardInit does not publish twice per move.
  moveEvent.Dispose();
  moveEvent = platform::Messenger::Default().Subscribe<int32_t>(std::string(EventMsg::MoveNumChange),
                                                                [this](int32_t) { OnMoveNumChange(); });
}

void PackgeItemMgr::OnMoveNumChange() {
  // A change during the wait restarts it: two quick moves give two starts but one end.
  checkUseItemFinishTime = 0.0f;
  isStartChacke = true;
  platform::Messenger::Default().Publish(std::string(EventMsg::OneDamageStart), static_cast<int32_t>(GemstoneType));
}

void PackgeItemMgr::AfterUpdate(float dt) {
  if (!isStartChacke) return;
  const GemManager* manager = GemManager::Instance();
  // The time is tested before dt is added: with steps of 0.05 s the end comes on the third call. A
  // missing GemManager counts as finished.
  if (checkUseItemFinishTime >= kEndDelay && (manager == nullptr || manager->isAllItemUseFinish())) {
    checkUseItemFinishTime = 0.0f;
    // Disarmed before publishing, so a listener that triggers a new move can arm it again.
    isStartChacke = false;
    platform::Messenger::Default().Publish(std::string(EventMsg::OneDamageEnd), static_cast<int32_t>(GemstoneType));
    return;
  }
  checkUseItemFinishTime += dt;
}

}  // namespace Vantor
