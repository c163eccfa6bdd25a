#pragma once

// Brings up the engine with the asset system, pointed at the built-in content the build packed.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/assets/AssetPackage.h"
#include "platform/assets/AssetSystem.h"
#include "platform/assets/PackageOperations.h"
#include "platform/core/Files.h"
#include "platform/runtime/Application.h"
#include "support/SceneFixture.h"

namespace Vantor::platform::test {

inline std::filesystem::path SourceDir() {
  const char* dir = std::getenv("VANTOR_SOURCE_DIR");
  return dir ? std::filesystem::path(dir) : std::filesystem::current_path();
}
inline std::filesystem::path BinaryDir() {
  const char* dir = std::getenv("VANTOR_BINARY_DIR");
  return dir ? std::filesystem::path(dir) : std::filesystem::current_path();
}
inline std::filesystem::path BuiltinDir() { return BinaryDir() / "builtin"; }

class AssetTest : public SceneTest {
 protected:
  AssetTest() {
    Application::set_streamingAssetsPath(BuiltinDir().string());
    AssetSystem::Initialize();
  }
  ~AssetTest() override {
    AssetSystem::Destroy();
    Application::set_streamingAssetsPath("");
  }

  static InitializeParameters Offline() {
    InitializeParameters p;
    p.playMode = PlayMode::Offline;
    p.decryptionServices = std::make_shared<FrontPadDecryption>();
    return p;
  }
  static InitializeParameters Simulate() {
    InitializeParameters p;
    p.playMode = PlayMode::EditorSimulate;
    p.simulateManifestFilePath = (SourceDir() / "content" / "content.json").string();
    p.simulateRoots["levels"] = BinaryDir() / "content" / "levels";
    return p;
  }

  /// Steps frames (and the server, when given) until `done` holds or two seconds of real time pass.
  bool StepUntil(const std::function<bool()>& done, const std::function<void()>& between = {}) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      if (between) between();
      Step();
    }
    return true;
  }

  /// A started package of that mode; fails the test when it does not start.
  std::shared_ptr<AssetPackage> Start(const InitializeParameters& parameters,
                                      const std::string& name = "DefaultPackage") {
    auto package = AssetSystem::CreatePackage(name);
    auto operation = package->InitializeAsync(parameters);
    EXPECT_TRUE(StepUntil([&] { return operation->isDone(); }));
    EXPECT_EQ(operation->status(), OperationStatus::Succeed) << operation->error();
    AssetSystem::SetDefaultPackage(package);
    return package;
  }
};

}  // namespace Vantor::platform::test
