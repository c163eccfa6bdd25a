/*
 * Fills the name-keyed registries from which pieces and managers are later made: item models go to
 * GemstoneModelFactory, managers to SpecialItemMgrMakers. Kinds that need nothing but their type
 * use the template form; leaf and grass bring their own maker because their cell must be set
 * before init. The lambdas are only stored here and run when something is made by name. Two
 * further calls add the shutter scaler and the spawner kinds.
 */
#include "obstacles/Obstacles.h"

#include <memory>
#include <string>

#include "board/GemstoneModelFactory.h"
#include "obstacles/ColorMachines.h"
#include "obstacles/CoverItemModels.h"
#include "obstacles/GrassItemModels.h"
#include "obstacles/GroupedBlockers.h"
#include "obstacles/JellyItemModel.h"
#include "obstacles/ObstaclesTexts.h"
#include "obstacles/PackageItemModel.h"
#include "obstacles/PackgeItemMgr.h"
#include "obstacles/RootedMachineItemModels.h"
#include "obstacles/ShrewmouseItemModel.h"
#include "obstacles/ShutterSpriteScaler.h"
#include "obstacles/SpawnerKinds.h"
#include "obstacles/SingleCellBlockers.h"
#include "obstacles/TwoByTwoBlockers.h"
#include "obstacles/WindupPaint.h"
#include "play/SpecialItemMgrMakers.h"

namespace Vantor {

namespace T = ObstaclesTexts;

void RegisterObstacles() {
  using F = GemstoneModelFactory;
  // Nothing checks that the type and the name belong together: a mismatched pair compiles and
  // shows only when the name is looked up. The names are string_views, which do not convert to
  // std::string implicitly, hence the explicit construction.
  F::RegisterItemModel<BellItemModel>(std::string(T::BellItemModel));
  F::RegisterItemModel<BiscuitItemModel>(std::string(T::BiscuitItemModel));
  F::RegisterItemModel<BoxItemModel>(std::string(T::BoxItemModel));
  F::RegisterItemModel<CoinItemModel>(std::string(T::CoinItemModel));
  F::RegisterItemModel<ColorBoxItemModel>(std::string(T::ColorBoxItemModel));
  F::RegisterItemModel<CrystalVaseItemModel>(std::string(T::CrystalVaseItemModel));
  F::RegisterItemModel<EggItemModel>(std::string(T::EggItemModel));
  F::RegisterItemModel<FlowerPotItemModel>(std::string(T::FlowerPotItemModel));
  F::RegisterItemModel<GiftChestItemModel>(std::string(T::GiftChestItemModel));
  F::RegisterItemModel<JadeiteItemModel>(std::string(T::JadeiteItemModel));
  F::RegisterItemModel<MelsonItemModel>(std::string(T::MelsonItemModel));
  F::RegisterItemModel<ScallopItemModel>(std::string(T::ScallopItemModel));
  F::RegisterItemModel<WennieItemModel>(std::string(T::WennieItemModel));
  F::RegisterItemModel<PackageItemModel>(std::string(T::PackageItemModel));
  F::RegisterItemModel<ShrewmouseItemModel>(std::string(T::ShrewmouseItemModel));
  F::RegisterItemModel<ChainItemModel>(std::string(T::ChainItemModel));
  F::RegisterItemModel<GlassItemModel>(std::string(T::GlassItemModel));
  F::RegisterItemModel<IcecreamItemModel>(std::string(T::IcecreamItemModel));
  F::RegisterItemModel<SoilItemModel>(std::string(T::SoilItemModel));
  F::RegisterItemModel<SunnyDollHolderItemModel>(std::string(T::SunnyDollHolderItemModel));
  // The leaf's look depends on its cell, which it takes before the rest of its init.
  F::RegisterItemModel(std::string(T::LeafItemModel),
                       [](platform::SceneObject& object, int32_t, int32_t column, int32_t row) -> Gemstone* {
                         // The unnamed int32_t is not used. Column comes before row in the lambda
                         // and in SetMadeAt alike; since both are int32_t, swapping them would
                         // compile and give the leaf the wrong cell.
                         auto* leaf = object.AddComponent<LeafItemModel>();
                         leaf->SetMadeAt(column, row);
                         return leaf;
                       });
  // Grass made during play tells its neighbours from its cell in init, so it takes its cell first.
  F::RegisterItemModel(std::string(T::GrassItemModel),
                       [](platform::SceneObject& object, int32_t, int32_t column, int32_t row) -> Gemstone* {
                         // The lambda captures nothing, so a new grass piece knows its cell only
                         // from the arguments of this one call.
                         auto* grass = object.AddComponent<GrassItemModel>();
                         grass->SetMadeAt(column, row);
                         return grass;
                       });
  F::RegisterItemModel<PurpleGrassItemModel>(std::string(T::PurpleGrassItemModel));
  F::RegisterItemModel<JellyItemModel>(std::string(T::JellyItemModel));
  F::RegisterItemModel<CellarItemModel>(std::string(T::CellarItemModel));
  F::RegisterItemModel<SafedoorItemModel>(std::string(T::SafedoorItemModel));
  F::RegisterItemModel<TallGrassItemModel>(std::string(T::TallGrassItemModel));
  F::RegisterItemModel<PillowItemModel>(std::string(T::PillowItemModel));
  F::RegisterItemModel<RusDollItemModel>(std::string(T::RusDollItemModel));
  F::RegisterItemModel<ExplosiveBoxItemModel>(std::string(T::ExplosiveBoxItemModel));
  F::RegisterItemModel<DropLampItemModel>(std::string(T::DropLampItemModel));
  // Goes to the manager makers, not the piece factory. Each call builds a new manager, so no state
  // passes from one to the next, and the arguments are ignored because the constructor takes none.
  SpecialItemMgrMakers::Register(T::JellyItemManager,
                                 [](const SpecialItemMgrArgs&) { return std::make_unique<JellyItemManager>(); });
  ShutterSpriteScaler::Register();
  // This name and the next are literals, not ObstaclesTexts constants, so a rename has to be made
  // here as well.
  F::RegisterItemModel<RefriMachineItemModel>("RefriMachineItemModel");
  F::RegisterItemModel<WindowShadesItemModel>("WindowShadesItemModel");
  SpecialItemMgrMakers::Register("MainWindupPaintMgr",
                                 [](const SpecialItemMgrArgs&) { return std::make_unique<WindupPaintItemMgr>(); });
  // One registration serves several piece types, because the type comes from the arguments. The
  // manager publishes that type with its messages, and a package reacts only when it equals its
  // own, so a wrong type would leave the packages without their switch.
  SpecialItemMgrMakers::Register(T::PackgeItemMgr, [](const SpecialItemMgrArgs& args) {
    return std::make_unique<PackgeItemMgr>(args.gemstoneType);
  });
  // These kinds are registered inside their own function, so their names do not appear in the list
  // above.
  RegisterSpawnerKinds();
}

}  // namespace Vantor
