/*
 * Plays a list of pieces as a timed run of automatic uses. SetGemstones locks the pieces and
 * stores their ids, UpdateFrame takes ids from the back of that list, and AllowedUses sets how
 * many a tick may take. lastTimestamp ties the ticks together: negative before the first use, set
 * to 0 by a use and grown by ticks that use nothing.
 */
#include "play/ItemUseQueue.h"

#include <algorithm>
#include <cmath>

#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "play/GemManager.h"

namespace Vantor {

void ItemUseQueue::SetGemstones(const std::vector<Gemstone*>& gemstones, float delay) {
  if (running) return;
  useDelay = delay;
  gemstoneList.clear();
  for (size_t i = 0; i < gemstones.size(); ++i) {
    Gemstone* piece = gemstones[i];
    if (piece == nullptr) continue;
    // With a delay of 0.033 the third piece (i = 2) is locked for 3 * 0.033 + 0.2 = 0.299. A null
    // entry still counts towards the locks after it.
    piece->SetLock(static_cast<float>(i + 1) * delay + kLockMargin);
    gemstoneList.push_back(piece->InstanceId());
  }
  std::reverse(gemstoneList.begin(), gemstoneList.end());
}

int32_t ItemUseQueue::AllowedUses() const {
  if (lastTimestamp < 0.0f) return 1;
  // Without an interval every tick uses one item; a quotient that is not a number ends the tick.
  if (useDelay <= 0.0f) return 1;
  const float quotient = std::floor(lastTimestamp / useDelay);
  if (!std::isfinite(quotient)) return 0;
  const size_t left = gemstoneList.size();
  // Gathered time 0.1 over a delay of 0.033 gives 3 uses, or 2 when only two ids are left.
  // Comparing as floats first keeps a huge quotient out of the integer cast.
  return quotient >= static_cast<float>(left) ? static_cast<int32_t>(left) : static_cast<int32_t>(quotient);
}

void ItemUseQueue::UpdateFrame(float dt) {
  if (!running) return;
  int32_t uses = AllowedUses();
  if (uses <= 0) {
    lastTimestamp += dt;
    return;
  }
  while (uses > 0 && !gemstoneList.empty()) {
    // The id is looked up at its turn because the piece may have left the board since it was
    // queued.
    const int32_t id = gemstoneList.back();
    gemstoneList.pop_back();
    Gemstone* piece = CellGridManager::GetGemstoneByInstanceId(id);
    if (piece == nullptr || piece->isUseing() || piece->isDispose()) continue;
    if (GemManager* manager = GemManager::Instance()) manager->AutoUseItem(piece);
    lastTimestamp = 0.0f;
    --uses;
  }
  if (gemstoneList.empty()) running = false;
}

}  // namespace Vantor
