/*
 * Fills the table that turns component names from the piece configuration into components on a
 * piece. Each factory adds its component to the given piece and, where the entry has settings,
 * applies them before returning it. Kinds that need a level-wide manager register its maker under
 * a separate name beside the component. The generator, wizard, dispose and dinosaur kinds are left
 * to their own register functions.
 */
#include "components/Components.h"

#include "board/BoardTargetComponent.h"
#include "board/ColorGridComponent.h"
#include "board/GemstoneEntity.h"
#include "board/GemstoneModelFactory.h"
#include "board/SnailItemComponent.h"
#include "components/BottomGemstoneTargetComponent.h"
#include "components/CameraItem.h"
#include "components/CollectTargetComponent.h"
#include "components/ColaBoxAndTrap.h"
#include "components/CrusherItem.h"
#include "components/DinosaurItem.h"
#include "components/DisposeGeneralItemComponent.h"
#include "components/GeneratorKinds.h"
#include "components/MortarItemComponent.h"
#include "components/TotemItem.h"
#include "components/WizardItem.h"
#include "play/SpecialItemMgrMakers.h"

namespace Vantor {

namespace {

// For components that take no settings: the entry is ignored, so T starts with its default values.
// The lambda captures nothing, and the type to build is fixed by the template argument.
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
        // A piece without the setting is not a target.
        if (target != nullptr) target->set_IsTarget(entry.settings.value("isTarget", false));
        return target;
      });
  // Colour lives are listed by gem type: {"gemstoneType": 4, "count": 1} is one red life.
  GemstoneModelFactory::RegisterComponent(
      "ColorGridComponent", [](GemstoneEntity& piece, const ComponentEntry& entry) -> GemstoneComponent* {
        auto* grid = piece.AddEntityComponent<ColorGridComponent>();
        if (grid == nullptr) return nullptr;
        const auto colors = entry.settings.find("colors");
        // A missing or malformed colour list still yields a working component, only without colour
        // lives from here.
        if (colors == entry.settings.end() || !colors->is_array()) return grid;
        for (const auto& color : *colors) {
          if (!color.is_object()) continue;
          const auto type = static_cast<Const::GemstoneType>(color.value("gemstoneType", 0));
          const Const::ColorType colorType = ColorGridComponent::GetGemstoneColorType(type);
          // Gem types that map to no colour are skipped, which also covers an entry whose type is
          // missing if type 0 has no colour.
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
  // Every cell of a crusher carries one; the base's starting lives come with it, by base tile.
  GemstoneModelFactory::RegisterComponent(
      "CrusherItemComponent", [](GemstoneEntity& piece, const ComponentEntry& entry) -> GemstoneComponent* {
        // The name registered is the base class's, but the object made is the derived CrusherItem,
        // so lookups by either type are meant to find it.
        auto* crusher = piece.AddEntityComponent<CrusherItem>();
        if (crusher == nullptr) return nullptr;
        // A key that is missing or not an array gives an empty list.
        const auto ints = [&entry](const char* key) {
          std::vector<int32_t> out;
          if (const auto list = entry.settings.find(key); list != entry.settings.end() && list->is_array())
            for (const auto& value : *list)
              if (value.is_number_integer()) out.push_back(value.get<int32_t>());
          return out;
        };
        const std::vector<int32_t> bases = ints("baseTiles");
        const std::vector<int32_t> lives = ints("baseLives");
        // Tiles and lives are paired by position: tiles [10, 20] with lives [2, 1] give a piece of
        // tile 20 one life. Arm cells match no base tile and keep their lives. CrusherItem later
        // adds the arm's length on top of this value, so it must be set before BoardInit.
        for (size_t i = 0; i < bases.size() && i < lives.size(); ++i)
          if (bases[i] == piece.tiledId()) piece.set_life(lives[i]);
        // The part tiles must number at least four, one for each direction, or FindArm logs an
        // error and the base stands alone.
        crusher->SetTiledConfig(bases, ints("partTiles"));
        // A boxing glove needs selfKill false: otherwise its base is killed 0.1 s after breaking,
        // before the glove fires at about 0.56 s.
        crusher->set_KillSelfWhileDispose(entry.settings.value("selfKill", true));
        return crusher;
      });
  // Works only on a piece that also carries a CrusherItem, whose PreDestroy broadcast starts it
  // and whose direction it reads.
  RegisterPlain<BoxingItemComponent>("BoxingItemComponent");
  SpecialItemMgrMakers::Register("BoxingItemManager", [](const SpecialItemMgrArgs&) -> std::unique_ptr<BaseSpecialItemMgr> {
    return std::make_unique<BoxingItemManager>();
  });
  RegisterPlain<ColaBoxItemComponent>("ColaBoxItemComponent");
  RegisterPlain<TrapItemComponent>("TrapItemComponent");
  RegisterPlain<NewCellarItemComponent>("NewCellarItemComponent");
  RegisterGeneratorKinds();
  RegisterPlain<CameraItemComponent>("CameraItemComponent");
  RegisterPlain<CameraLockItemComponent>("CameraLockItemComponent");
  SpecialItemMgrMakers::Register("CameraItemManager", [](const SpecialItemMgrArgs&) -> std::unique_ptr<BaseSpecialItemMgr> {
    return std::make_unique<CameraItemManager>();
  });
  RegisterWizardKinds();
  RegisterDisposeGeneralItemComponent();
  RegisterDinosaurKinds();
}

}  // namespace Vantor
