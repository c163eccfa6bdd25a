#pragma once

// Brings up the resource module over the built-in content the build packed, in host mode as the game runs it.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "assets/ResourceManager.h"
#include "assets/ResourceModule.h"
#include "platform/assets/AssetSystem.h"
#include "platform/runtime/Application.h"
#include "support/SceneFixture.h"

namespace Vantor::test {

inline std::filesystem::path BuiltinContentDir() {
  const char* dir = std::getenv("VANTOR_BINARY_DIR");
  return (dir ? std::filesystem::path(dir) : std::filesystem::current_path()) / "builtin";
}

class ResourceTest : public platform::SceneTest {
 protected:
  static constexpr const char* kGemstone = "Assets/ArtRes/Gem/Prefab/Gemstone.prefab";
  static constexpr const char* kHintItem = "Assets/ArtRes/Gem/Prefab/HintItem.prefab";
  static constexpr const char* kDataConfig = "Assets/Config/DataConfig/data_config.json";

  ResourceTest() { platform::Application::set_streamingAssetsPath(BuiltinContentDir().string()); }
  ~ResourceTest() override {
    platform::AssetSystem::Destroy();
    platform::Application::set_streamingAssetsPath("");
  }

  /// Steps frames until `done` holds; false after 2000 frames.
  bool StepUntil(const std::function<bool()>& done, float dt = 1.0f / 60.0f) {
    for (int frame = 0; frame < 2000 && !done(); ++frame) Step(dt);
    return done();
  }

  /// The module, set up and with its package started, as the start-up states leave it.
  ResourceModule& StartModule() {
    ResourceModule* module = ResourceModule::Instance();
    module->Init("http://127.0.0.1:9/cdn");
    auto init = module->InitPackage("");
    EXPECT_TRUE(StepUntil([&] { return init.isDone(); }));
    auto operation = init.result();
    EXPECT_TRUE(operation && operation->status() == platform::OperationStatus::Succeed)
        << (operation ? operation->error() : "no operation");
    return *module;
  }
  ResourceManager& manager() { return *ResourceManager::Instance(); }
};

}  // namespace Vantor::test
