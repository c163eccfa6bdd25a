/*
 * Stamps the client clock on reset and measures age from that stamp; an age of exactly the limit
 * counts as expired.
 */
#include "foundation/QXIPoolObj.h"

#include "foundation/TimeManager.h"

namespace Vantor {

void EffectObjPoolLife::Reset() { liveStartTime_ = TimeManager::GetCurrentClientTimestamp(); }

bool EffectObjPoolLife::IsAlive() const {
  return TimeManager::GetCurrentClientTimestamp() - liveStartTime_ < kEffectObjPoolLifeMs;
}

}  // namespace Vantor
