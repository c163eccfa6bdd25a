/*
 * Builds board pieces from tiled ids and keeps the registries and templates that this needs.
 * createModel sends a tile down one of two paths: entity types become a GemstoneEntity assembled
 * from a component list, while other tiles come from the pool or from an item-model builder found
 * through the class table. Builders and components must be registered by name beforehand; an
 * item-model kind without a builder yields a plain piece, and an entity is made without the
 * components that have none. Both paths instantiate one of two shared piece templates, loaded on
 * first need, and take their ids from one counter. The piece is then hung under its parent and
 * positioned, and only after that announced through OnGemstoneCreated.
 */
#include "board/GemstoneModelFactory.h"

#include <array>
#include <cassert>
#include <map>
#include <utility>

#include "assets/DataManager.h"
#include "assets/Global.h"
#include "assets/LevelManager.h"
#include "board/BoardTexts.h"
#include "board/Gemstone.h"
#include "board/GemstoneConfig.h"
#include "board/GemstoneEntity.h"
#include "board/GemstoneEventType.h"
#include "board/GemstonePool.h"
#include "board/ItemAnimator.h"
#include "board/TiledIdTable.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/assets/AssetHandle.h"
#include "platform/assets/AssetPackage.h"
#include "platform/assets/AssetSystem.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/render/RenderModule.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/SettledHang.h"
#include "platform/scene/Template.h"
#include "platform/scene/Transform.h"

namespace Vantor {

using platform::Format;
using platform::Log;
using platform::SceneObject;
using platform::Template;

namespace {

// ---- the item-model class table ----

struct TileRange {
  // Both ends are inclusive, so a single tile is written with the same number twice, as in {26,
  // 26, ...}.
  int32_t first;
  int32_t last;
  // A life above 0 overrides the life the builder gave the piece; 0 leaves the builder's own
  // value. Tile 22 therefore ends with life 2, while tile 20 keeps what its builder set.
  ItemModelEntry entry;
};

constexpr std::string_view kItemModel = "ItemModel";
constexpr std::string_view kEggItemModel = "EggItemModel";
// CreateGemstone dereferences the table entry of this tile without a null check, so the class
// table must keep a row that covers it.
constexpr int32_t kEggTile = 26;

// clang-format off
constexpr TileRange kClassTable[] = {
    {0, 6, {kItemModel}}, {11, 11, {kItemModel}}, {14, 16, {kItemModel}}, {1100, 1100, {kItemModel}},
    {10, 10, {"PlaneItemModel"}}, {1033, 1037, {"PlaneItemModel"}},
    {13, 13, {"EmptyItemModel"}},
    {19, 19, {"PurpleGrassItemModel"}},
    {20, 20, {"RocketVItemModel"}},
    {21, 21, {"BoxItemModel", 1}}, {9000, 9000, {"BoxItemModel", 1}}, {22, 22, {"BoxItemModel", 2}},
    {23, 23, {"BoxItemModel", 3}}, {24, 24, {"BoxItemModel", 4}},
    {25, 25, {"CrystalVaseItemModel"}}, {9001, 9001, {"CrystalVaseItemModel"}},
    {26, 26, {kEggItemModel}},
    {27, 27, {"MelsonItemModel", 1}}, {28, 28, {"MelsonItemModel", 2}}, {29, 29, {"MelsonItemModel", 3}},
    {30, 30, {"RocketHItemModel"}},
    {31, 31, {"GrassItemModel", 1}}, {32, 32, {"GrassItemModel", 2}},
    {33, 33, {"LeafItemModel", 0, true}}, {1092, 1092, {"LeafItemModel", 0, true}},
    {34, 34, {"MaillBoxItemModel"}},
    {35, 35, {"BirdItemModel"}},
    {36, 39, {"WindowShadesItemModel"}}, {49, 49, {"WindowShadesItemModel"}},
    {40, 40, {"BombItemModel"}},
    {41, 42, {"RusDollItemModel"}}, {51, 52, {"RusDollItemModel"}},
    {43, 44, {"CellarItemModel"}}, {53, 54, {"CellarItemModel"}}, {61, 80, {"CellarItemModel"}},
    {45, 46, {"TallGrassItemModel"}}, {55, 56, {"TallGrassItemModel"}},
    {47, 48, {"SafedoorItemModel"}}, {57, 58, {"SafedoorItemModel"}},
    {50, 50, {"LightSphereItemModel"}},
    {59, 59, {"WennieItemModel"}},
    {60, 60, {"CoinItemModel"}},
    {81, 85, {"ColorBoxItemModel"}}, {91, 95, {"ColorBoxItemModel"}}, {101, 105, {"ColorBoxItemModel"}},
    {86, 86, {"ScallopItemModel"}},
    {87, 87, {"WizardHatItemModel"}},
    {88, 88, {"FlowerPotItemModel"}},
    {96, 97, {"ExplosiveBoxItemModel"}}, {106, 107, {"ExplosiveBoxItemModel"}},
    {98, 98, {"BiscuitItemModel"}},
    {108, 110, {"SoilItemModel"}}, {1097, 1097, {"SoilItemModel"}},
    {115, 117, {"SunnyDollHolderItemModel"}},
    {118, 120, {"DropLampItemModel"}}, {126, 130, {"DropLampItemModel"}}, {136, 140, {"DropLampItemModel"}},
    {121, 122, {"BirdBoxItemModel"}}, {131, 132, {"BirdBoxItemModel"}},
    {135, 135, {"CandyJarItemModel"}},
    {141, 145, {"RefriMachineItemModel"}},
    {146, 147, {"PackageItemModel"}},
    {148, 148, {"BellBagItemModel"}},
    {149, 150, {"ChainItemModel"}},
    {151, 151, {"GiftChestItemModel"}},
    {152, 152, {"ShrewmouseItemModel"}},
    {153, 153, {"GlassItemModel"}},
    {154, 154, {"SeedBoxItemModel"}},
    {155, 155, {"ClawCraneItemModel"}},
    {156, 156, {"JellyItemModel"}},
    {157, 157, {"JadeiteItemModel"}},
    {161, 162, {"PillowItemModel"}}, {171, 172, {"PillowItemModel"}},
    {184, 185, {"WheelItemModel"}}, {194, 195, {"WheelItemModel"}},
    {207, 207, {"BellItemModel"}},
    {222, 224, {"PokerBigItemModel"}}, {232, 234, {"PokerBigItemModel"}},
    {225, 227, {"PokerSmallItemModel"}}, {235, 237, {"PokerSmallItemModel"}},
    {9999, 9999, {"SuperLightSphereItemModel"}},
};
// clang-format on

// ---- registries ----

std::map<std::string, GemstoneModelFactory::ItemModelBuilder, std::less<>>& ItemModels() {
  // A function-local static is made on first use, so a registration that runs during static
  // initialisation of another source finds the map ready. std::less<> lets find take a string_view
  // without building a string.
  static std::map<std::string, GemstoneModelFactory::ItemModelBuilder, std::less<>> builders;
  return builders;
}
std::map<std::string, GemstoneModelFactory::ComponentBuilder, std::less<>>& Components() {
  static std::map<std::string, GemstoneModelFactory::ComponentBuilder, std::less<>> builders;
  return builders;
}

uint64_t& KindsVersionSlot() {
  // Starts at 1 while BuilderOf remembers 0 at first, so the first lookup always sees a change and
  // starts with an empty list.
  static uint64_t version = 1;
  return version;
}

// ---- templates ----

struct TemplateCache {
  // When set, it serves every template request in place of the asset package; a null answer from
  // it is not retried with the package.
  GemstoneModelFactory::TemplateLoader loader;
  std::unique_ptr<Template> gemstone;
  // The variant for pieces that take no touch: used when displays are off globally, for entities
  // whose config is not interactable, and for a few tiles named in CreateGemstone.
  std::unique_ptr<Template> gemstoneNoTouch;
  // Kind templates by location; a null entry is a location that could not be loaded (reported once).
  std::map<std::string, std::unique_ptr<Template>, std::less<>> views;
};

TemplateCache& Templates() {
  static TemplateCache cache;
  return cache;
}

// Answers null when the asset system is not initialised, when there is no default package, or when
// the load fails or holds no Template. Callers do the reporting, since what stands in for the
// missing template differs between pieces and views.
std::unique_ptr<Template> LoadFromDefaultPackage(const std::string& location) {
  if (!platform::AssetSystem::isInitialized()) return nullptr;
  auto package = platform::AssetSystem::DefaultPackage();
  if (!package) return nullptr;
  auto handle = package->LoadAssetSync(location, platform::AssetType::Template);
  if (!handle) return nullptr;
  // The template is rebuilt from its document before the handle is released, so that what goes
  // into the cache is owned here and does not depend on the loaded asset.
  std::unique_ptr<Template> copy;
  if (const auto* loaded = handle->GetAssetObject<Template>())
    copy = Template::FromJson(loaded->document(), loaded->name());
  handle->Release();  // the copy keeps the document; the package may unload the asset
  return copy;
}

std::unique_ptr<Template> LoadWith(const std::string& location) {
  TemplateCache& cache = Templates();
  return cache.loader ? cache.loader(location) : LoadFromDefaultPackage(location);
}

// What stands in for a piece template the content does not have: the nodes the pieces look up.
std::unique_ptr<Template> BarePieceTemplate(bool touch) {
  nlohmann::json children = nlohmann::json::array();
  if (touch) children.push_back({{"name", "touchCollider"}, {"components", {{{"type", "BoxCollider2D"}}}}});
  children.push_back({{"name", "item"}});
  return Template::FromJson({{"name", touch ? "Gemstone" : "GemstoneNoTouch"}, {"children", children}},
                            touch ? "Gemstone" : "GemstoneNoTouch");
}

// A missing piece template is logged and replaced by the bare one, so the board can still make
// pieces; a missing view template, in LoadTemplate, stays null instead.
std::unique_ptr<Template> LoadPieceTemplate(const char* location, bool touch) {
  if (auto loaded = LoadWith(location)) return loaded;
  Log::Error(Format(BoardTexts::PieceTemplateMissing, location));
  return BarePieceTemplate(touch);
}

// Loading first fills an empty slot, so the dereference below has a template to return. The
// reference stays good until the slot is reset, so use it at once rather than keep it.
const Template& TouchTemplate() {
  GemstoneModelFactory::LoadGemstoneTemplates();
  return *Templates().gemstone;
}
const Template& NoTouchTemplate() {
  GemstoneModelFactory::LoadGemstoneTemplates();
  return *Templates().gemstoneNoTouch;
}

// The piece template of a new piece. Both templates are there once a load made them (and the load registered
// the types first), which is every piece's case after the first: then nothing is loaded.
const Template& PieceTemplate(bool touch) {
  const TemplateCache& cache = Templates();
  if (cache.gemstone && cache.gemstoneNoTouch) return touch ? *cache.gemstone : *cache.gemstoneNoTouch;
  return touch ? TouchTemplate() : NoTouchTemplate();
}

// The piece template carries a collider and its clip animations, view templates an animator: their types
// must be known first.
void RegisterTemplateTypes() {
  // The initialiser of a local static runs once, so later calls cost only a check and the types
  // are not registered twice.
  static const bool registered = [] {
    platform::RegisterRenderComponents();
    platform::AnimationSystem::RegisterComponents();
    ItemAnimator::RegisterType();
    return true;
  }();
  (void)registered;
}

// ---- instance ids ----

int32_t& InstanceCounter() {
  // Counting from 1 keeps 0 free, so a piece that has been given an id can be told from one that
  // has not.
  static int32_t instanceId = 1;
  return instanceId;
}

// ---- the piece a kind that is not built yet stands on ----

Gemstone* PlainPiece(SceneObject& object, int32_t tiledId) {
  auto* piece = object.AddComponent<Gemstone>();
  piece->DataModel().SetGemstoneConfig(GemstoneConfigManager::GetConfigByTiledId(tiledId));
  // A plain piece that one hit removes, so a board of unbuilt kinds still plays.
  if (!piece->hitTargetStrategy) piece->hitTargetStrategy = std::make_unique<HitSelfStrategy>();
  // A strategy already present on the piece is kept; the defaults fill only what is empty.
  if (piece->GetHitStrategy() == nullptr) piece->DataModel().set_HitStrategy(std::make_unique<DecLifeStrategy>());
  return piece;
}

// The builder of a kind by its class name, or null when the kind is not built. The answers of the last few
// kinds asked are kept while no kind is registered or removed (a map node, and so its builder's address,
// stays until the kind is removed).
const GemstoneModelFactory::ItemModelBuilder* BuilderOf(const ItemModelEntry& entry) {
  struct Kept {
    const char* name = nullptr;
    size_t size = 0;
    const GemstoneModelFactory::ItemModelBuilder* builder = nullptr;
  };
  // Room for eight kinds. Once full, nothing is evicted: further kinds go through the map on each
  // call until the next change of version empties the list.
  static std::array<Kept, 8> kept;
  static size_t keptCount = 0;
  static uint64_t keptAt = 0;
  // Registering or removing bumps the version, which drops the kept pointers before one can be
  // used after its map node is gone. Any new code that changes the registry must bump it too.
  if (keptAt != KindsVersionSlot()) {
    keptAt = KindsVersionSlot();
    keptCount = 0;
  }
  // Names are compared by address and length, not by text, which works because the class table's
  // names are string literals that live as long as the program. The same text at two addresses
  // would only take a second slot.
  for (size_t i = 0; i < keptCount; ++i)
    if (kept[i].name == entry.className.data() && kept[i].size == entry.className.size()) {
      // In builds with asserts on, each hit is checked against the map, so a registry change that
      // forgot the version shows up here.
      assert(kept[i].builder == [&]() -> const GemstoneModelFactory::ItemModelBuilder* {
        const auto it = ItemModels().find(entry.className);
        return it != ItemModels().end() && it->second ? &it->second : nullptr;
      }());
      return kept[i].builder;
    }
  auto& builders = ItemModels();
  const auto it = builders.find(entry.className);
  // A name registered with an empty function counts as not built, the same as a name that was
  // never registered. That null answer is kept as well, so asking again for an unbuilt kind is
  // just as quick.
  const GemstoneModelFactory::ItemModelBuilder* builder = it != builders.end() && it->second ? &it->second : nullptr;
  if (keptCount < kept.size()) kept[keptCount++] = {entry.className.data(), entry.className.size(), builder};
  return builder;
}

// An unbuilt kind gives a plain piece rather than null, and the table's life is not applied to it.
// Null comes back only when a registered builder itself returns null, which CreateGemstone answers
// with its fallbacks.
Gemstone* BuildItemModel(SceneObject& object, const ItemModelEntry& entry, int32_t tiledId, int32_t column,
                         int32_t row) {
  const GemstoneModelFactory::ItemModelBuilder* builder = BuilderOf(entry);
  if (builder == nullptr) {
    // Asking first whether warnings are read avoids formatting a message for each unbuilt piece
    // when nobody would see it.
    if (Log::Reads(platform::LogType::Warning))
      Log::Warning(Format(BoardTexts::ItemModelNotBuilt, tiledId, entry.className));
    return PlainPiece(object, tiledId);
  }
  Gemstone* piece = (*builder)(object, tiledId, column, row);
  // Runs after the builder so that the table's number wins: tile 23 leaves with life 3 whatever
  // life the builder set.
  if (piece != nullptr && entry.life > 0) piece->set_life(entry.life);
  return piece;
}

// Used only for the error text; without a level manager the level is reported as 0.
int32_t CurrentLevel() {
  const LevelManager* manager = LevelManager::Instance();
  return manager != nullptr ? manager->currentLevel() : 0;
}

// An entry that CreateGemstoneEntity skips when the piece has no display, which includes the cells
// that are not the main one.
ComponentEntry D(std::string name, nlohmann::json settings = nlohmann::json::object()) {
  return {std::move(name), ComponentPlace::Display, std::move(settings)};
}
// An entry built only on the main cell, with or without display, so game rules belong here rather
// than under display.
ComponentEntry M(std::string name, nlohmann::json settings = nlohmann::json::object()) {
  return {std::move(name), ComponentPlace::MainCell, std::move(settings)};
}
// An entry that is built on every cell of a tile, main or not, and whether or not the piece is
// shown.
ComponentEntry A(std::string name, nlohmann::json settings = nlohmann::json::object()) {
  return {std::move(name), ComponentPlace::AnyCell, std::move(settings)};
}

// Colour lives of the new cellar by tile: piece type and count.
nlohmann::json CellarColors(int32_t tiledId) {
  using GT = Const::GemstoneType;
  const auto color = [](GT type, int32_t count) {
    return nlohmann::json{{"gemstoneType", static_cast<int32_t>(type)}, {"count", count}};
  };
  // An array from the start, so a tile without a case below yields an empty list and not a JSON
  // null.
  nlohmann::json colors = nlohmann::json::array();
  // The counts add up to 4 for each listed tile: 1053 asks for four colours once each, 1071 for
  // blue four times. GetEntityAssembly sets the life separately, 4 for tiles 20001 to 20006 and 5
  // for the rest of that type, so 20001 and 1053 share colours but not life.
  switch (tiledId) {
    case 1053:
    case 20001:
      for (GT type : {GT::Red, GT::Yellow, GT::Blue, GT::Green}) colors.push_back(color(type, 1));
      break;
    case 1071:
    case 20002: colors.push_back(color(GT::Blue, 4)); break;
    case 1073:
    case 20003: colors.push_back(color(GT::Green, 4)); break;
    case 1075:
    case 20004: colors.push_back(color(GT::Red, 4)); break;
    case 1077:
    case 20005: colors.push_back(color(GT::Yellow, 4)); break;
    case 1079:
    case 20006: colors.push_back(color(GT::Pink, 4)); break;
    default: break;
  }
  return colors;
}

}  // namespace

// ---- kinds ----

void GemstoneModelFactory::RegisterItemModel(std::string className, ItemModelBuilder builder) {
  // Bumped on each call, since replacing a builder of the same name can change what BuilderOf
  // should answer.
  ++KindsVersionSlot();
  ItemModels()[std::move(className)] = std::move(builder);
}
void GemstoneModelFactory::RegisterComponent(std::string componentName, ComponentBuilder builder) {
  ++KindsVersionSlot();
  Components()[std::move(componentName)] = std::move(builder);
}
void GemstoneModelFactory::UnregisterItemModel(std::string_view className) {
  ++KindsVersionSlot();
  // Erased through the iterator because the key is a string_view, and erasing by key would need a
  // std::string. An unknown name is ignored.
  if (auto it = ItemModels().find(className); it != ItemModels().end()) ItemModels().erase(it);
}
void GemstoneModelFactory::UnregisterComponent(std::string_view componentName) {
  ++KindsVersionSlot();
  if (auto it = Components().find(componentName); it != Components().end()) Components().erase(it);
}
// Lets a caller notice that answers it derived from the registries may be stale. It moves on every
// register or unregister call, even one that removed nothing, so a change means "ask again", not
// "something is different".
uint64_t GemstoneModelFactory::KindsVersion() { return KindsVersionSlot(); }
bool GemstoneModelFactory::IsItemModelRegistered(std::string_view className) {
  // Tells only that the name is present; a name registered with an empty function is true here,
  // yet BuilderOf still treats it as not built.
  return ItemModels().find(className) != ItemModels().end();
}
bool GemstoneModelFactory::IsComponentRegistered(std::string_view componentName) {
  return Components().find(componentName) != Components().end();
}

// ---- tables ----

const ItemModelEntry* GemstoneModelFactory::GetItemModelEntry(int32_t tiledId) {
  // The first matching row wins, so ranges should not overlap. Tile 38 falls in {36, 39} and gets
  // WindowShadesItemModel; tile 12 is in no row and gets null. The pointer is into the constant
  // table and stays valid.
  for (const TileRange& range : kClassTable)
    if (tiledId >= range.first && tiledId <= range.last) return &range.entry;
  return nullptr;
}

// Describes what an entity tile is made of without building anything. Components are listed in the
// order they will be added, and a tile that is not an entity gets an empty assembly.
EntityAssembly GemstoneModelFactory::GetEntityAssembly(int32_t tiledId) {
  EntityAssembly a;
  if (!isEntityGemstone(tiledId)) return a;
  // The cases below are piece types, not tiled ids; the two number ranges overlap, so a tile 1014
  // is not necessarily case 1014.
  const int32_t type = static_cast<int32_t>(TiledIdTable::TiledIdToGemstoneType(tiledId));
  auto& c = a.components;
  switch (type) {
    case 29:
      // The spill is a rule, not a look: the cup spills its coffee with or without views.
      c = {D("CommonDisplayComponent"), D("CoffeeCupItemComponent"),
           M("DisposeGeneralItemComponent", {{"GeneralType", "NineSquare"}, {"GeneralGemstoneType", 30}})};
      break;
    case 30:
      c = {D("CommonDisplayComponent"), D("CoffeeItemComponent"), D("LiquidDisplayComponent", {{"gemstoneType", 30}})};
      break;
    case 1002:
      // Every cell of a crusher carries its crusher part: the arms need it to know their side.
      c = {A("CrusherItemComponent", {{"baseTiles", {1014, 1018}},
                                      {"baseLives", {2, 0}},
                                      {"partTiles", {1001, 1004, 1002, 1003}},
                                      {"selfKill", true}}),
           D("CrystalCrusherItemDisplayComponent")};
      break;
    case 1003:
      c = {M("CameraItemComponent"), D("CommonDisplayComponent", {{"HitShakeEnable", true}}),
           D("CameratemDisplayComponent")};
      break;
    case 1004: c = {M("CameraLockItemComponent"), D("CommonDisplayComponent")}; break;
    case 1005:
      c = {M("SnailItemComponent"), M("BoardTargetComponent", {{"isTarget", false}}), D("CommonDisplayComponent")};
      break;
    case 1006:
      c = {A("CrusherItemComponent",
             {{"baseTiles", {1017}}, {"baseLives", {0}}, {"partTiles", {1010, 1013, 1011, 1012}}, {"selfKill", false}}),
           M("BoxingItemComponent"), M("BoardTargetComponent", {{"isTarget", true}}), D("BoxingDisplayComponent")};
      break;
    case 1007: c = {M("CollectTargetComponent"), D("SafeItemDisplayComponent"), D("CommonDisplayComponent")}; break;
    case 1008:
      c = {M("ColaBoxItemComponent"), M("BoardTargetComponent", {{"isTarget", true}}), D("ColaBoxItemDisplayComponent"),
           D("CommonDisplayComponent", {{"DisposeHideGemstone", false}, {"HitShakeEnable", true}})};
      break;
    case 1009:
      c = {M("TotemItemComponent"), D("TotemItemDisplayComponent"),
           D("CommonDisplayComponent", {{"HitShakeEnable", true}})};
      break;
    case 1010:
      c = {M("WizardItemComponent"), M("GemstoneTouchComponent"), M("BoardTargetComponent", {{"isTarget", false}}),
           D("WizardItemDisplayComponent")};
      break;
    case 1011: c = {A("WizardLockItemComponent")}; break;
    case 1012: c = {M("TrapItemComponent"), D("CommonDisplayComponent", {{"DisposeHideGemstone", false}})}; break;
    case 1013:
      // The target answer is a rule: a board without views aims at the new grass as one with views does.
      c = {D("CommonDisplayComponent"), M("BoardTargetComponent"), M("BottomGemstoneTargetComponent")};
      break;
    case 1014:
      c = {M("EnergyStoneItemComponent"), M("GemstoneGeneratorComponent"), M("BoardTargetComponent"),
           D("CommonDisplayComponent", {{"HitShakeEnable", true}})};
      break;
    case 1015: c = {M("MortarItemComponent"), M("ColorGridComponent"), D("MortarItemDisplayComponent")}; break;
    case 1016: c = {M("DiamondCabinetItemComponent"), D("DiamondCabinetDisplayComponent")}; break;
    case 1017:
      c = {M("FishTankItemComponent"), M("LimitTimeDiposeComponent", {{"intervals", {0.3, 0.3, 0.3, 0.3}}}),
           M("GemstoneGeneratorComponent"), D("FishTankItemDisplayComponent")};
      break;
    case 1018:
      c = {M("FishMediumItemComponent"), M("GemstoneGeneratorComponent"), D("FishMediumDisplayComponent")};
      break;
    case 1019:
      // The only type whose life is set here; for the others the optional stays empty and the life
      // from the config stands.
      a.life = (tiledId >= 20001 && tiledId <= 20006) ? 4 : 5;
      c = {M("ColorGridComponent", {{"colors", CellarColors(tiledId)}}), M("NewCellarItemComponent"),
           D("CommonDisplayComponent", {{"HitShakeEnable", true}}), D("NewCellarItemDisplayComponent")};
      break;
    case 1020: c = {M("FishItemComponent"), D("FishItemDisplayComponent")}; break;
    case 1021:
      // The tile's own id goes into the liquid settings as matchTiledId, so two tiles of this type
      // get different settings.
      c = {M("DinosaurItemComponent"), M("GroupDisposeItemComponent", {{"disposeDelay", 0.9}}),
           M("GemstoneGeneratorComponent"), D("DinosaurItemDisplayComponent"),
           D("LiquidDisplayComponent",
             {{"gemstoneType", 1021}, {"matchTiledId", tiledId}, {"connect", false}, {"handleDispose", false}})};
      break;
    case 1022: c = {M("GreenDiamondItemComponent"), D("GreenDiamondDisplayComponent")}; break;
    case 1023: c = {M("BatteryItemComponent"), D("BatteryDisplayComponent")}; break;
    default: break;
  }
  // Has three outcomes: true, false, or left unset for types such as 30 and 1007. Unset means
  // CreateGemstoneEntity does not call the setter, so the entity keeps its own default.
  switch (type) {
    case 29:
    case 1002:
    case 1003:
    case 1004:
    case 1005:
    case 1006:
    case 1008:
    case 1014:
    case 1015:
    case 1017:
    case 1018:
    case 1019:
    case 1020:
    case 1021:
    case 1022:
    case 1023: a.canNeighborMatch = true; break;
    case 1009: a.canNeighborMatch = false; break;
    default: break;
  }
  a.multipleCom = type == 1003 || type == 1006 || type == 1008 || type == 1009 || type == 1017;
  return a;
}

// ---- creation ----

bool GemstoneModelFactory::isEntityGemstone(int32_t tiledId) {
  // Decided by the mapped type, not the tiled id. Each type accepted here has a case in
  // GetEntityAssembly; a type added to one needs adding to the other, or its entity is built
  // without components.
  const int32_t type = static_cast<int32_t>(TiledIdTable::TiledIdToGemstoneType(tiledId));
  return type == 29 || type == 30 || (type >= 1002 && type <= 1023);
}

bool GemstoneModelFactory::isMainGemstone(int32_t tiledId) {
  // These are the part tiles named in the two crusher settings, and the bases 1014, 1017 and 1018
  // are main by the next line. Other tiles are looked up in the mechanism data, and without that
  // data they are not main.
  if ((tiledId >= 1001 && tiledId <= 1004) || (tiledId >= 1010 && tiledId <= 1013)) return false;
  if (tiledId == 1007 || tiledId == 1014 || tiledId == 1017 || tiledId == 1018 || tiledId == 1041) return true;
  const MechanismDataConfig* mechanism = DataManager::Instance().MechanismDataConfig();
  return mechanism != nullptr && mechanism->IsMainTiled(tiledId);
}

Gemstone* GemstoneModelFactory::createModel(int32_t column, int32_t row, int32_t tiledId, platform::Transform* parent,
                                            bool createDisplay) {
  // The global switch can only turn a display off; it does not give one to a caller that asked for
  // none.
  createDisplay = createDisplay && Global::ShowGemDisplay;
  if (const TemplateCache& cache = Templates(); !cache.gemstone || !cache.gemstoneNoTouch) LoadGemstoneTemplates();
  Gemstone* piece = isEntityGemstone(tiledId)
                        ? CreateGemstoneEntity(column, row, tiledId, isMainGemstone(tiledId), createDisplay)
                        : CreateGemstone(column, row, tiledId, createDisplay);
  if (piece == nullptr) return nullptr;
  piece->sceneObject().SetActive(true);
  // Made just now, outside any build, with its components woken as they were added.
  platform::HangSettledTree(piece->transform(), parent);
  piece->transform().set_localScale(platform::Vector3::one());
  // Comes after the hanging and before the event, so listeners get a piece that is already active,
  // under its parent and on its cell.
  piece->UpdatePosition(column, row);
  OnGemstoneCreated.Invoke(piece);
  return piece;
}

// Gives a copy of the piece template without adding a piece component. The choice rests on the
// global display switch alone, as there is no tile to ask.
SceneObject* GemstoneModelFactory::InstantiateGemstoneGo(platform::Transform* parent) {
  const Template& source = Global::ShowGemDisplay ? TouchTemplate() : NoTouchTemplate();
  return source.Instantiate(parent);
}

GemstoneEntity* GemstoneModelFactory::CreateGemstoneEntity(int32_t column, int32_t row, int32_t tiledId,
                                                           bool isMainGemstone, bool createDisplay) {
  // A copy for this piece alone: the life and display flag changed below do not alter the shared
  // config.
  GemstoneConfig config = GemstoneConfigManager::GetConfigByTiledId(tiledId);
  const Template& source = (Global::ShowGemDisplay && config.interactable) ? TouchTemplate() : NoTouchTemplate();
  // Only the main cell of a multi-cell tile shows itself, so its other cells skip their display
  // components below.
  config.ShowDisplay = createDisplay && isMainGemstone;
  SceneObject* object = source.Instantiate(nullptr);
  auto* entity = object->AddComponent<GemstoneEntity>();

  const EntityAssembly assembly = GetEntityAssembly(tiledId);
  if (assembly.life) config.life = *assembly.life;
  // Init reads the config, so the life and ShowDisplay must be final by now. Both this and the
  // position come before the components, whose builders are handed an entity already set up.
  entity->Init(config);
  entity->SetPosition(column, row, true);

  std::string missing;
  for (const ComponentEntry& entry : assembly.components) {
    // Both place tests come before the registry lookup, so a component that this cell would not
    // carry is not reported as missing.
    if (entry.place == ComponentPlace::Display && !config.ShowDisplay) continue;
    if (entry.place == ComponentPlace::MainCell && !isMainGemstone) continue;
    const auto it = Components().find(entry.name);
    if (it == Components().end() || !it->second) {
      // Missing names are gathered so that one piece logs one warning, and the components that do
      // exist are still added.
      if (!missing.empty()) missing += ", ";
      missing += entry.name;
      continue;
    }
    it->second(*entity, entry);
  }
  if (!missing.empty()) Log::Warning(Format(BoardTexts::ComponentsNotBuilt, tiledId, missing));

  // Tests whether a value is present, not whether it is true: for type 1009 the stored false is
  // passed on.
  if (assembly.canNeighborMatch) entity->set_CanNeighborMatch(*assembly.canNeighborMatch);
  if (assembly.multipleCom) entity->set_MultipleCom(true);
  // The id comes before the broadcast: a component that starts a time task while it hears the event keys it
  // by the piece's id, and a task keyed by id 0 would be shared by every such piece.
  entity->set_InstanceId(GetAndIncreaseInstanceId());
  entity->Broadcast(GemstoneEventType::GemstoneInitFinish);
  return entity;
}

Gemstone* GemstoneModelFactory::CreateGemstone(int32_t column, int32_t row, int32_t tiledId, bool createDisplay) {
  Gemstone* piece = nullptr;
  bool reused = false;
  if (GemstonePool* pool = GemstonePool::Instance()) {
    // A null answer from the pool means that a piece has to be made; a pooled one skips the
    // template, the class table and the builders.
    if ((piece = pool->GetGemstoneByTiledId(tiledId)) != nullptr) {
      piece->init(tiledId);
      reused = true;
    }
  }
  if (piece == nullptr) {
    // These tiles get the template without touch even when displays are on; every other tile gets
    // the touch one unless displays are off.
    const bool noTouch = !Global::ShowGemDisplay || tiledId == 31 || tiledId == 32 || tiledId == 156 ||
                         tiledId == 1031 || tiledId == 1032;
    SceneObject* object = PieceTemplate(!noTouch).Instantiate(nullptr);
    piece = CreateGemstoneComponent(*object, tiledId, column, row);
    if (piece == nullptr) {
      // A tile the class table does not serve may name the tile it stands for.
      const MechanismDataConfig* mechanism = DataManager::Instance().MechanismDataConfig();
      // Reached when the tile has no row in the class table or its builder returned null. An
      // unbuilt kind does not get here, since it already has a plain piece.
      const MechanismData* data = mechanism != nullptr ? mechanism->GetData(tiledId) : nullptr;
      const MechanismData* temp =
          data != nullptr && data->tempTiledId != 0 ? mechanism->GetData(data->tempTiledId) : nullptr;
      if (temp != nullptr) {
        tiledId = temp->tiledId;
        piece = CreateGemstoneComponent(*object, tiledId, column, row);
      }
    }
    if (piece == nullptr) {
      Log::Error(Format(BoardTexts::LevelNeedTiledId, CurrentLevel(), tiledId));
      // Last resort: the egg's builder with the unserved tile's id, then a plain piece, so the
      // code below has a piece to work on.
      piece = BuildItemModel(*object, *GetItemModelEntry(kEggTile), tiledId, column, row);
      if (piece == nullptr) piece = PlainPiece(*object, tiledId);
    }
  }
  piece->set_CreateDisplayModel(createDisplay);
  if (GemstonePool* pool = GemstonePool::Instance();
      pool != nullptr && GemstonePool::IsMgrGemstone(piece->gemstoneType()))
    pool->PushToAlivePool(tiledId, piece);
  // Pooled pieces get a new id as well, so one use of a piece is told apart from the next.
  piece->set_InstanceId(GetAndIncreaseInstanceId());
  // A pooled piece had its init right after it was fetched and is now only reactivated. A new one
  // gets its init here, once its display flag and id are set.
  if (reused)
    piece->Reactivate(tiledId);
  else
    piece->init(tiledId);
  return piece;
}

Gemstone* GemstoneModelFactory::CreateGemstoneComponent(SceneObject& gem, int32_t tiledId, int32_t column,
                                                        int32_t row) {
  // Null tells the caller that the class table has no row for the tile; nothing has then been
  // added to the object, so it can be used for another attempt.
  const ItemModelEntry* entry = GetItemModelEntry(tiledId);
  return entry != nullptr ? BuildItemModel(gem, *entry, tiledId, column, row) : nullptr;
}

// Gives the current value and then steps on: 1, 2, 3 and so forth after a reset.
int32_t GemstoneModelFactory::GetAndIncreaseInstanceId() { return InstanceCounter()++; }
// Ids repeat after this, so an id identifies a piece only between two resets.
void GemstoneModelFactory::ResetInstanceId() { InstanceCounter() = 1; }

// Takes a piece type, not a tiled id.
bool GemstoneModelFactory::NeedTouch(int32_t gemstoneType) { return gemstoneType != 13 && gemstoneType != 49; }

// ---- templates ----

void GemstoneModelFactory::Release() { Templates().gemstone.reset(); }

// Empties every cached template so that nothing from the previous source is mixed with the new
// one. Pointers from LoadTemplate dangle afterwards and must be fetched again. An empty loader
// goes back to the default package.
void GemstoneModelFactory::SetTemplateLoader(TemplateLoader loader) {
  TemplateCache& cache = Templates();
  cache.loader = std::move(loader);
  cache.gemstone.reset();
  cache.gemstoneNoTouch.reset();
  cache.views.clear();
}

// The cache owns the result, and the pointer stays valid as other locations are added, because map
// nodes do not move. Callers must handle null.
const Template* GemstoneModelFactory::LoadTemplate(const std::string& location) {
  RegisterTemplateTypes();
  TemplateCache& cache = Templates();
  if (const auto it = cache.views.find(location); it != cache.views.end()) return it->second.get();
  auto loaded = LoadWith(location);
  if (!loaded) Log::Error(Format(BoardTexts::ViewTemplateMissing, location));
  // A failed load is stored too, so the location is neither tried nor logged again until
  // SetTemplateLoader clears the cache.
  return cache.views.emplace(location, std::move(loaded)).first->second.get();
}

void GemstoneModelFactory::LoadGemstoneTemplates() {
  RegisterTemplateTypes();
  TemplateCache& cache = Templates();
  // Each slot is loaded only when empty, so repeated calls are cheap and a slot that was reset is
  // refilled without touching the other.
  if (!cache.gemstone) cache.gemstone = LoadPieceTemplate(kGemstonePrefab, true);
  if (!cache.gemstoneNoTouch) cache.gemstoneNoTouch = LoadPieceTemplate(kGemstoneNoTouchPrefab, false);
}

}  // namespace Vantor
