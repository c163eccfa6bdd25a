#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Delegate.h"
#include "platform/scene/SceneObject.h"

namespace Vantor {

namespace platform {
class Template;
}

class Gemstone;
class GemstoneComponent;
class GemstoneEntity;

/// One row of the item-model class table: the kind a tile is built as.
struct ItemModelEntry {
  std::string_view className;
  /// The life the factory gives the piece once the kind is made; 0 leaves the kind's own.
  int32_t life = 0;
  /// The kind is initialised at once with tile, column and row (the leaf).
  bool initAtOnce = false;
};

/// Where an entity component is added.
enum class ComponentPlace : int32_t {
  MainCell = 0,  // on the main cell only, with or without display
  AnyCell = 1,   // on every cell of the piece
  Display = 2,   // only when the piece builds its display (display wanted and main cell)
};

/// One component of a kind's assembly, with the settings the assembly gives it.
struct ComponentEntry {
  std::string name;
  ComponentPlace place = ComponentPlace::MainCell;
  nlohmann::json settings = nlohmann::json::object();
};

/// What the assembly table makes of an entity tile: its components in order and the factory's settings.
struct EntityAssembly {
  std::vector<ComponentEntry> components;
  /// A life the factory sets (the new cellar).
  std::optional<int32_t> life;
  /// Set or cleared for the kinds that name it; others keep the piece's default.
  std::optional<bool> canNeighborMatch;
  bool multipleCom = false;
};

/// The one place where board pieces are made for a level tile id at a cell. Tiles of the component-built
/// types (29, 30, 1002 to 1023) become a GemstoneEntity with the components of the assembly table; every other
/// tile goes through the item-model class table.
///
/// The item-model kinds and the entity components live in the subsystems above the board; each registers its
/// builder here when its module starts (a static library drops self-registering globals, so it is an explicit
/// call). Until a kind is registered the factory builds the base piece with the table's configuration and logs
/// one line naming the tile, so a board of unbuilt kinds still lays out and plays headless.
class GemstoneModelFactory {
 public:
  GemstoneModelFactory() = delete;

  static constexpr const char* kGemstonePrefab = "Assets/ArtRes/Gem/Prefab/Gemstone.prefab";
  static constexpr const char* kGemstoneNoTouchPrefab = "Assets/ArtRes/Gem/Prefab/GemstoneNoTouch.prefab";

  /// Adds the kind's piece component to the template copy and gives it; null when it cannot.
  using ItemModelBuilder =
      std::function<Gemstone*(platform::SceneObject& object, int32_t tiledId, int32_t column, int32_t row)>;
  /// Adds the component (with its settings) to the entity and gives it; null when it cannot.
  using ComponentBuilder = std::function<GemstoneComponent*(GemstoneEntity& entity, const ComponentEntry& entry)>;
  /// An owned copy of the template at the asset location, or null when there is none.
  using TemplateLoader = std::function<std::unique_ptr<platform::Template>(const std::string& location)>;

  // ---- kinds ----
  static void RegisterItemModel(std::string className, ItemModelBuilder builder);
  static void RegisterComponent(std::string componentName, ComponentBuilder builder);
  template <typename T>
  static void RegisterItemModel(std::string className) {
    RegisterItemModel(std::move(className), [](platform::SceneObject& object, int32_t, int32_t, int32_t) -> Gemstone* {
      return object.AddComponent<T>();
    });
  }
  static void UnregisterItemModel(std::string_view className);
  static void UnregisterComponent(std::string_view componentName);
  static bool IsItemModelRegistered(std::string_view className);
  static bool IsComponentRegistered(std::string_view componentName);
  /// Moves with every registration and removal of a kind: who made sure of kinds once may keep that while it
  /// holds.
  static uint64_t KindsVersion();

  // ---- tables ----
  /// The class-table row of the tile, or null (a tile no item model serves).
  static const ItemModelEntry* GetItemModelEntry(int32_t tiledId);
  /// The assembly of an entity tile (empty for other tiles).
  static EntityAssembly GetEntityAssembly(int32_t tiledId);

  // ---- creation ----
  /// Raised with each piece createModel made, once it stands at its cell: the views hear it to bind pieces
  /// whose kind brought no view of its own.
  static inline platform::Delegate<void(Gemstone*)> OnGemstoneCreated;
  /// A new piece for the tile at the cell, active under `parent` with scale one and at the cell; null only
  /// when the tile makes no piece at all.
  static Gemstone* createModel(int32_t column, int32_t row, int32_t tiledId, platform::Transform* parent,
                               bool createDisplay);
  /// The piece type of the tile is 29, 30, or 1002 to 1023.
  static bool isEntityGemstone(int32_t tiledId);
  /// Crusher and boxing parts are never main tiles; their bases, the camera lock and the wizard lock always
  /// are; every other tile asks the mechanism table.
  static bool isMainGemstone(int32_t tiledId);
  /// A copy of the touch template when displays are on, else of the template without touch, under parent.
  static platform::SceneObject* InstantiateGemstoneGo(platform::Transform* parent);
  static GemstoneEntity* CreateGemstoneEntity(int32_t column, int32_t row, int32_t tiledId, bool isMainGemstone,
                                              bool createDisplay);
  static Gemstone* CreateGemstone(int32_t column, int32_t row, int32_t tiledId, bool createDisplay);
  /// The item-model kind of the tile on the copy; null for a tile the class table does not serve.
  static Gemstone* CreateGemstoneComponent(platform::SceneObject& gem, int32_t tiledId, int32_t column, int32_t row);
  /// Gives the counter, then adds 1. The first piece of a run gets 1.
  static int32_t GetAndIncreaseInstanceId();
  /// Starts counting from 1 again (a new run of a tool or a test).
  static void ResetInstanceId();
  /// False for grass (13) and marble (49).
  static bool NeedTouch(int32_t gemstoneType);

  // ---- templates ----
  /// Drops the cached touch template only.
  static void Release();
  /// Replaces how templates are loaded (null: back to the default package of the asset system). Drops every
  /// cached template.
  static void SetTemplateLoader(TemplateLoader loader);
  /// The template at the location, loaded once and kept; null, with one error line, when it cannot be loaded.
  /// The two piece templates fall back to bare built-in ones instead.
  static const platform::Template* LoadTemplate(const std::string& location);
  /// Loads the two piece templates if not yet loaded.
  static void LoadGemstoneTemplates();
};

}  // namespace Vantor
