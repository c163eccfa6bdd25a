#pragma once

// The board fixture with a mechanism table of multi-cell kinds, the piece templates served straight from the
// sources under content/, a fresh instance counter, and helpers that register stand-in kinds.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "BoardFixture.h"
#include "assets/DataManager.h"
#include "board/GemstoneComponent.h"
#include "board/GemstoneEntity.h"
#include "board/GemstoneModelFactory.h"
#include "platform/core/Log.h"
#include "platform/scene/Template.h"

namespace Vantor::testing {

inline std::filesystem::path SourceDir() {
  const char* dir = std::getenv("VANTOR_SOURCE_DIR");
  return dir ? std::filesystem::path(dir) : std::filesystem::current_path();
}
inline std::filesystem::path BinaryDir() {
  const char* dir = std::getenv("VANTOR_BINARY_DIR");
  return dir ? std::filesystem::path(dir) : std::filesystem::current_path();
}

/// A template file of the content sources by its asset location, or null.
inline std::unique_ptr<platform::Template> ContentTemplate(const std::string& location) {
  std::ifstream in(SourceDir() / "content" / location);
  if (!in) return nullptr;
  std::stringstream text;
  text << in.rdbuf();
  return platform::Template::Parse(text.str(), location);
}

/// A component that records what reached it.
class RecordingComponent : public GemstoneComponent {
 public:
  explicit RecordingComponent(std::string name = "RecordingComponent") : GemstoneComponent(std::move(name)) {}
  nlohmann::json settings;
  std::vector<std::string>* frames = nullptr;
  int32_t attached = 0;
  int32_t detached = 0;
  int32_t disposed = 0;
  void OnAttach() override { ++attached; }
  void OnDetach() override { ++detached; }
  void Dispose() override { ++disposed; }
  void OnUpdateFrame(float) override {
    if (frames) frames->push_back(componentName);
  }
};

inline std::string MechanismRow(int32_t tile, int32_t type, const std::string& connect, int32_t size, int32_t sizeH,
                                int32_t tempTile = 0) {
  return R"({"id": )" + std::to_string(tile) + R"(, "tiledId": )" + std::to_string(tile) + R"(, "gemstoneType": )" +
         std::to_string(type) + R"(, "connect": ")" + connect + R"(", "size": )" + std::to_string(size) +
         R"(, "size_h": )" + std::to_string(sizeH) + R"(, "tempTiledId": )" + std::to_string(tempTile) + "}";
}

class FactoryTest : public BoardTest {
 protected:
  FactoryTest() {
    std::vector<std::string> rows{
        MechanismRow(1, 1, "", 1, 1),
        MechanismRow(21, 11, "", 1, 1),
        MechanismRow(24, 11, "", 1, 1),
        // A crystal crusher: the base and three arm cells in a 2 by 2 shape.
        MechanismRow(1014, 1002, "1001|1002|1003", 2, 2),
        // A new cellar led by its lower-left cell.
        MechanismRow(1053, 1019, "1054|1043|1044", 2, 2),
        MechanismRow(20002, 1019, "", 2, 2),
        MechanismRow(1047, 1014, "", 1, 1),
        MechanismRow(1050, 1015, "", 1, 1),
        MechanismRow(1042, 1012, "", 1, 1),
        MechanismRow(1031, 1013, "", 1, 1),
        MechanismRow(1032, 1013, "", 1, 1),
        MechanismRow(1081, 1016, "", 1, 1),
        MechanismRow(1057, 1016, "", 1, 1),
        MechanismRow(1110, 1023, "1111", 1, 2),
        MechanismRow(88, 29, "", 1, 1),
        MechanismRow(5000, 0, "", 2, 0),
        MechanismRow(5001, 0, "", 2, 3),
        // A tile no kind serves, standing for the two-life box.
        MechanismRow(6000, 0, "", 1, 1, 22),
        MechanismRow(22, 11, "", 1, 1),
    };
    std::string table = R"({"mechanism": [)";
    for (size_t i = 0; i < rows.size(); ++i) table += (i ? "," : "") + rows[i];
    table += "]}";
    DataManager::Instance().Init([table](const std::string& name) -> std::optional<std::string> {
      if (name == "mechanism.json") return table;
      return std::nullopt;
    });
    GemstoneModelFactory::SetTemplateLoader(&ContentTemplate);
    GemstoneModelFactory::ResetInstanceId();
  }
  ~FactoryTest() override {
    for (const auto& name : registeredItemModels) GemstoneModelFactory::UnregisterItemModel(name);
    for (const auto& name : registeredComponents) GemstoneModelFactory::UnregisterComponent(name);
    GemstoneModelFactory::SetTemplateLoader(nullptr);
    GemstoneModelFactory::ResetInstanceId();
  }

  /// Registers a component kind that records its settings and adds itself under its name.
  void RegisterRecording(const std::string& name) {
    registeredComponents.push_back(name);
    GemstoneModelFactory::RegisterComponent(name, [name](GemstoneEntity& entity, const ComponentEntry& entry) {
      auto component = std::make_unique<RecordingComponent>(name);
      component->settings = entry.settings;
      return entity.AddEntityComponent(std::move(component));
    });
  }
  template <typename T>
  void RegisterItemModel(const std::string& name) {
    registeredItemModels.push_back(name);
    GemstoneModelFactory::RegisterItemModel<T>(name);
  }

  static std::vector<std::string> ComponentNames(const GemstoneEntity& entity) {
    std::vector<std::string> names;
    for (const auto& c : entity.Components()) names.push_back(c->componentName);
    return names;
  }

  std::vector<std::string> registeredItemModels;
  std::vector<std::string> registeredComponents;
};

}  // namespace Vantor::testing
