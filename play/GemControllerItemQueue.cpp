/*
 * Turns a list of pieces into one timed board effect.
 */
#include <memory>

#include "play/GemController.h"
#include "play/ItemUseQueue.h"

namespace Vantor {

void GemController::AddItemUseQueue(const std::vector<Gemstone*>& gemstones, float useDelay) {
  auto queue = std::make_unique<ItemUseQueue>();
  // Filled before the add, which calls Start() at once.
  queue->SetGemstones(gemstones, useDelay);
  AddBoardTimeEffect(std::move(queue));
}

}  // namespace Vantor
