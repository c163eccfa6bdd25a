#include "components/Components.h"

#include "board/BoardTargetComponent.h"
#include "board/ColorGridComponent.h"
#include "board/GemstoneEntity.h"
#include "board/GemstoneModelFactory.h"
#include "board/SnailItemComponent.h"
#include "components/BottomGemstoneTargetComponent.h"
#include "components/CollectTargetComponent.h"
#include "components/GeneratorKinds.h"
#include "components/MortarItemComponent.h"
#include "components/TotemItem.h"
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

void RegisterComponents() {
  GemstoneModelFactory::RegisterComponent(
      "BoardTargetComponent", [](GemstoneEntity& piece, const ComponentEntry& entry) -> GemstoneComponent* {
        auto* target = piece.AddEntityComponent<BoardTargetComponent>();
        if (target != nullptr) target->set_IsTarget(entry.settings.value("isTarget", false));
        return target;
      });
  // Colour lives are listed by gem type: {"gemstoneType": 4, "count": 1} is one red life.
  GemstoneModelFactory::RegisterComponent(
      "ColorGridComponent", [](GemstoneEntity& piece, const ComponentEntry& entry) -> GemstoneComponent* {
        auto* grid = piece.AddEntityComponent<ColorGridComponent>();
        if (grid == nullptr) return nullptr;
        const auto colors = entry.settings.find("colors");
        if (colors == entry.settings.end() || !colors->is_array()) return grid;
        for (const auto& color : *colors) {
          if (!color.is_object()) continue;
          const auto type = static_cast<Const::GemstoneType>(color.value("gemstoneType", 0));
          const Const::ColorType colorType = ColorGridComponent::GetGemstoneColorType(type);
          if (colorType != Const::ColorType::None) grid->AddColorLife(colorType, color.value("count", 0));
        }
        return grid;
      });
  RegisterPlain<BottomGemstoneTargetComponent>("BottomGemstoneTargetComponent");
  RegisterPlain<CollectTargetComponent>("CollectTargetComponent");
  RegisterPlain<MortarItemComponent>("MortarItemComponent");
  RegisterPlain<TotemItem>("TotemItemComponent");
  SpecialItemMgrMakers::Register("TotemItemManager", [](const SpecialItemMgrArgs&) -> std::unique_ptr<BaseSpecialItemMgr> {
    return std::make_unique<TotemItemManager>();
  });
  RegisterPlain<SnailItemComponent>("SnailItemComponent");
  RegisterGeneratorKinds();
}

}  // namespace Vantor
