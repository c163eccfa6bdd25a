#pragma once

// Component-built pieces made by the piece factory on a small board: the shared components registered by
// their real builders, stand-ins recording the kinds not built here, the view templates served from the
// content sources, a level stand-in that plays rolls and collections, and a running clock.

#include <string>
#include <vector>

#include "board/BoardServices.h"
#include "board/GemstoneEntity.h"
#include "board/GemstoneHelper.h"
#include "board/GemstoneModelFactory.h"
#include "components/Components.h"
#include "foundation/TimeManager.h"
#include "tests/board/FactoryFixture.h"
#include "tests/board/PieceFramesFixture.h"

namespace Vantor::testing {

class CollectingGame : public IGameServices {
 public:
  std::vector<GT> effects;
  platform::Vector3 GetGameTarget(GT) override { return platform::Vector3(3.0f, 8.0f, 0.0f); }
  void PlayTargetEffect(GT type) override { effects.push_back(type); }
};

class ComponentsTest : public PieceFramesTest {
 protected:
  /// The mechanism table's tile of a component-built type: this plus the type.
  static constexpr int32_t kTypeTiles = 30000;

  ComponentsTest() {
    std::vector<std::string> rows;
    for (int32_t tile : {1, 2, 3, 4, 5, 6, 21}) rows.push_back(MechanismRow(tile, 0, "", 1, 1));
    for (int32_t tile : {88, 19, 1008, 1009, 1031, 1032}) rows.push_back(MechanismRow(tile, 0, "", 1, 1));
    rows.push_back(MechanismRow(1110, 1023, "1111", 1, 2));  // a battery led by its lower cell
    // One single-cell tile of each component-built type the built-in tiles above do not cover.
    for (int32_t type : {29, 30, 1003, 1007, 1008, 1009, 1010, 1012, 1014, 1015, 1016, 1017, 1018, 1019, 1020,
                         1021, 1022, 1023})
      rows.push_back(MechanismRow(kTypeTiles + type, type, "", 1, 1));
    std::string table = R"({"mechanism": [)";
    for (size_t i = 0; i < rows.size(); ++i) table += (i ? "," : "") + rows[i];
    table += "]}";
    DataManager::Instance().Init([table](const std::string& name) -> std::optional<std::string> {
      if (name == "mechanism.json") return table;
      return std::nullopt;
    });
    GemstoneModelFactory::SetTemplateLoader(&ContentTemplate);
    GemstoneModelFactory::ResetInstanceId();
    RegisterComponents();
    // Every part the assembly names that is not one of the shared components built here.
    for (const char* name :
         {"CommonDisplayComponent", "CoffeeCupItemComponent", "DisposeGeneralItemComponent", "CoffeeItemComponent",
          "LiquidDisplayComponent", "CrusherItemComponent", "CrystalCrusherItemDisplayComponent",
          "CameraItemComponent", "CameratemDisplayComponent", "CameraLockItemComponent", "BoxingItemComponent",
          "BoxingDisplayComponent", "SafeItemDisplayComponent", "ColaBoxItemComponent", "ColaBoxItemDisplayComponent",
          "TotemItemComponent", "TotemItemDisplayComponent", "WizardItemComponent", "GemstoneTouchComponent",
          "WizardItemDisplayComponent", "WizardLockItemComponent", "TrapItemComponent", "EnergyStoneItemComponent",
          "GemstoneGeneratorComponent", "MortarItemComponent", "MortarItemDisplayComponent",
          "DiamondCabinetItemComponent", "DiamondCabinetDisplayComponent", "FishTankItemComponent",
          "LimitTimeDiposeComponent", "FishTankItemDisplayComponent", "FishMediumItemComponent",
          "FishMediumDisplayComponent", "NewCellarItemComponent", "NewCellarItemDisplayComponent", "FishItemComponent",
          "FishItemDisplayComponent", "DinosaurItemComponent", "GroupDisposeItemComponent",
          "DinosaurItemDisplayComponent", "GreenDiamondItemComponent", "GreenDiamondDisplayComponent",
          "BatteryItemComponent", "BatteryDisplayComponent"})
      RegisterStandIn(name);
    BoardServices::SetGame(&game);
    TimeManager::Instance();
    // The factory numbers its pieces from 1: the hand-made ones stay clear of them.
    nextInstanceId = 10000;
  }
  ~ComponentsTest() override {
    for (const auto& name : standIns) GemstoneModelFactory::UnregisterComponent(name);
    GemstoneModelFactory::SetTemplateLoader(nullptr);
    GemstoneModelFactory::ResetInstanceId();
    BoardServices::SetGame(nullptr);
    GemstoneHelper::levelTargetCount = nullptr;
  }

  void RegisterStandIn(const std::string& name) {
    standIns.push_back(name);
    GemstoneModelFactory::RegisterComponent(name, [name](GemstoneEntity& entity, const ComponentEntry& entry) {
      auto component = std::make_unique<RecordingComponent>(name);
      component->settings = entry.settings;
      return entity.AddEntityComponent(std::move(component));
    });
  }

  /// A factory piece of the tile standing at the cell.
  GemstoneEntity* MakeEntity(int32_t tile, int32_t column, int32_t row, bool display = false) {
    Global::ShowGemDisplay = display;
    Gemstone* piece = GemstoneModelFactory::createModel(column, row, tile, nullptr, display);
    auto* entity = dynamic_cast<GemstoneEntity*>(piece);
    if (entity == nullptr) return nullptr;
    if (entity->DataModel().isCellItem)
      CellGridManager::SetCellItem(column, row, entity);
    else
      Place(column, row, entity);
    return entity;
  }

  static std::vector<std::string> Names(const GemstoneEntity& entity) {
    std::vector<std::string> names;
    for (const auto& component : entity.Components()) names.push_back(component->Name());
    return names;
  }

  CollectingGame game;
  std::vector<std::string> standIns;
};

}  // namespace Vantor::testing
