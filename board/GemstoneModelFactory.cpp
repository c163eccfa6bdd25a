#include "board/GemstoneModelFactory.h"

#include "assets/DataManager.h"

namespace Vantor {

bool GemstoneModelFactory::isMainGemstone(int32_t tiledId) {
  if ((tiledId >= 1001 && tiledId <= 1004) || (tiledId >= 1010 && tiledId <= 1013)) return false;
  if (tiledId == 1007 || tiledId == 1014 || tiledId == 1017 || tiledId == 1018 || tiledId == 1041) return true;
  const MechanismDataConfig* mechanism = DataManager::Instance().MechanismDataConfig();
  return mechanism != nullptr && mechanism->IsMainTiled(tiledId);
}

}  // namespace Vantor
