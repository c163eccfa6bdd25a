/*
 * Fills two registries keyed by name: the piece factory gets a builder for each component kind,
 * and the manager makers get a maker for each board manager. Registering only hands over lambdas;
 * a component is added when its builder runs on a piece.
 */
#include "components/GeneratorKinds.h"

#include <memory>
#include <vector>

#include "board/GemstoneEntity.h"
#include "board/GemstoneModelFactory.h"
#include "components/DiamondCabinetItemComponent.h"
#include "components/EnergyStoneItemComponent.h"
#include "components/FishTankComponents.h"
#include "components/GemstoneGeneratorComponent.h"
#include "play/SpecialItemMgrMakers.h"

namespace Vantor {

namespace {

// The builder ignores the component entry, so a kind that reads settings needs a lambda of its
// own, as "LimitTimeDiposeComponent" has below.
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
  RegisterPlain<FishTankItemComponent>("FishTankItemComponent");
  RegisterPlain<FishMediumItemComponent>("FishMediumItemComponent");
  RegisterPlain<FishItemComponent>("FishItemComponent");
  GemstoneModelFactory::RegisterComponent(
      "LimitTimeDiposeComponent", [](GemstoneEntity& piece, const ComponentEntry& entry) -> GemstoneComponent* {
        auto* timed = piece.AddEntityComponent<LimitTimeDiposeComponent>();
        // A component that could not be added is reported as null before any setting is read.
        if (timed == nullptr) return nullptr;
        std::vector<float> intervals;
        // A missing or non-array "intervals" leaves the list empty. Elements that are not numbers
        // are dropped and later ones move up: [1, "x", 3] gives {1, 3}.
        if (const auto it = entry.settings.find("intervals"); it != entry.settings.end() && it->is_array())
          for (const auto& value : *it)
            if (value.is_number()) intervals.push_back(value.get<float>());
        timed->SetLifeChangeIntervals(intervals);
        return timed;
      });
  SpecialItemMgrMakers::Register("EnergyStoneItemManager", [](const SpecialItemMgrArgs&) {
    return std::unique_ptr<BaseSpecialItemMgr>(std::make_unique<EnergyStoneItemManager>());
  });
  SpecialItemMgrMakers::Register("DiamondCabinetItemManager", [](const SpecialItemMgrArgs&) {
    return std::unique_ptr<BaseSpecialItemMgr>(std::make_unique<DiamondCabinetItemManager>());
  });
}

}  // namespace Vantor
