/*
 * Works out how many more pieces of one type may be thrown and books the flights per thrower.
 * Nothing stores the room left: GetLeftCount computes it at each call, so TrySpawnItem lowers it
 * by adding to inProgress and FinishSpawnItem takes one flight off per landing. A booked flight
 * that is never finished keeps holding its room.
 */
#include "obstacles/SpawnItemMgr.h"

#include <algorithm>
#include <string>

#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "obstacles/SpawnerTexts.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "play/GemController.h"
#include "play/GemManager.h"

namespace Vantor {

using platform::Format;
using platform::Log;
namespace T = SpawnerTexts;

SpawnItemMgr* SpawnItemMgr::Of(Const::GemstoneType type) {
  GemManager* manager = GemManager::Instance();
  GemController* controller = manager != nullptr ? manager->gemController() : nullptr;
  return controller != nullptr ? dynamic_cast<SpawnItemMgr*>(controller->GetSpawnItemMgr(type)) : nullptr;
}

void SpawnItemMgr::SetTargetCount(int32_t count) {
  // A count of 0 or less changes nothing; while targetCount is still -1, GetLeftCount goes on
  // using the level's target.
  if (count <= 0) return;
  targetCount = count;
  targetLeftCount = count;
}

void SpawnItemMgr::ReduceLeftCount(int32_t count) { targetLeftCount -= count; }

int32_t SpawnItemMgr::GetCountInBoard() const {
  int32_t count = CellGridManager::GetCountByType(gemstoneType(), false);
  if (const GemManager* manager = GemManager::Instance()) count += manager->GetCountInDelayDisposeGemstone(gemstoneType());
  return count;
}

int32_t SpawnItemMgr::GetCountInProgress() const {
  int32_t sum = 0;
  for (const auto& [owner, count] : inProgress) sum += count;
  return sum;
}

int32_t SpawnItemMgr::GetLeftCount() const {
  int32_t base = 0;
  if (targetCount > 0) {
    base = targetLeftCount;
  } else if (const GemManager* manager = GemManager::Instance()) {
    base = manager->GetTargetDataByType(gemstoneType());
  }
  // With a base of 10, 3 in flight and 5 on the board, 2 are left; a base of 6 would give -2,
  // which becomes 0.
  return std::max(0, base - GetCountInProgress() - GetCountInBoard());
}

int32_t SpawnItemMgr::GetCanSpwanCount(int32_t count) const {
  if (count <= 0) return 0;
  return std::max(0, std::min(count, GetLeftCount()));
}

int32_t SpawnItemMgr::TrySpawnItem(Gemstone* source, int32_t count) {
  if (count <= 0) return 0;
  count = std::min(count, GetLeftCount());
  if (count <= 0) return count;
  if (source == nullptr) return 0;
  const int32_t now = inProgress[source->InstanceId()] += count;
  if (logEnable)
    Log::Info(Format(T::TrySpawnTrace, source->InstanceId(), source->gemstoneType(), count, now, GetLeftCount()));
  return count;
}

void SpawnItemMgr::FinishSpawnItem(Gemstone* source) {
  if (source == nullptr) return;
  const auto it = inProgress.find(source->InstanceId());
  if (it == inProgress.end()) return;
  const int32_t now = --it->second;
  // An entry goes with its last flight, so a further call for that source returns early instead of
  // counting below zero.
  if (now <= 0) inProgress.erase(it);
  if (logEnable) Log::Info(Format(T::FinishSpawnTrace, source->InstanceId(), now, GetLeftCount()));
}

}  // namespace Vantor
