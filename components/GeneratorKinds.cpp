#include "components/GeneratorKinds.h"

#include <memory>

#include "board/GemstoneEntity.h"
#include "board/GemstoneModelFactory.h"
#include "components/DiamondCabinetItemComponent.h"
#include "components/EnergyStoneItemComponent.h"
#include "components/GemstoneGeneratorComponent.h"
#include "play/SpecialItemMgrMakers.h"

namespace Vantor {

namespace {

template <typename T>
void RegisterPlain(const char* name) {
  GemstoneModelFactory::RegisterComponent(
      name, [](GemstoneEntity& piece, const ComponentEntry&) -> GemstoneComponent* {
        return piece.AddEntityComponent<T>();
      });
}

}  // namespace

void RegisterGeneratorKinds() {
  RegisterPlain<GemstoneGeneratorComponent>("GemstoneGeneratorComponent");
  RegisterPlain<EnergyStoneItemComponent>("EnergyStoneItemComponent");
  RegisterPlain<DiamondCabinetItemComponent>("DiamondCabinetItemComponent");
  SpecialItemMgrMakers::Register("EnergyStoneItemManager", [](const SpecialItemMgrArgs&) {
    return std::unique_ptr<BaseSpecialItemMgr>(std::make_unique<EnergyStoneItemManager>());
  });
  SpecialItemMgrMakers::Register("DiamondCabinetItemManager", [](const SpecialItemMgrArgs&) {
    return std::unique_ptr<BaseSpecialItemMgr>(std::make_unique<DiamondCabinetItemManager>());
  });
}

}  // namespace Vantor
