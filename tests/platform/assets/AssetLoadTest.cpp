#include <gtest/gtest.h>

#include <filesystem>

#include "AssetTestFixture.h"
#include "platform/assets/DocumentAsset.h"
#include "platform/assets/SceneHandle.h"
#include "platform/assets/TextAsset.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/scene/Transform.h"

namespace Vantor::platform::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kGemstone = "Assets/ArtRes/Gem/Prefab/Gemstone.prefab";
constexpr const char* kDataConfig = "Assets/Config/DataConfig/data_config.json";

class AssetLoadTest : public AssetTest {};

// Offline and simulate mode load the same template and texts, one from the packed bundles, the other from
// the sources; the packed bytes are the source bytes.
TEST_F(AssetLoadTest, PackedAndSimulatedContentLoadTheSameTemplateAndText) {
  for (bool simulate : {false, true}) {
    SCOPED_TRACE(simulate ? "simulate" : "offline");
    auto package = Start(simulate ? Simulate() : Offline());
    EXPECT_EQ(package->GetPackageVersion(), "1-0-0-1");

    auto prefab = package->LoadAssetSync(kGemstone);
    ASSERT_EQ(prefab->status(), OperationStatus::Succeed) << prefab->lastError();
    auto* made = prefab->GetAssetObject<Template>();
    ASSERT_NE(made, nullptr);
    SceneObject* copy = prefab->InstantiateSync();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Gemstone(Clone)");
    EXPECT_EQ(copy->transform().childCount(), 2);
    // The path without its extension names the same asset; the game asks for templates that way.
    auto sameWithoutExtension = package->LoadAssetSync("Assets/ArtRes/Gem/Prefab/Gemstone");
    EXPECT_EQ(sameWithoutExtension->AssetObject(), made);

    auto table = package->LoadAssetSync(kDataConfig, AssetType::Text);
    ASSERT_EQ(table->status(), OperationStatus::Succeed) << table->lastError();
    EXPECT_TRUE(table->GetAssetObject<TextAsset>()->text() ==
                *ReadWholeFile(SourceDir() / "content/tables/data_config.json"))
        << table->GetAssetObject<TextAsset>()->text().size();

    auto level = package->LoadAssetSync("Assets/Config/Level/1.bytes");
    ASSERT_EQ(level->status(), OperationStatus::Succeed) << level->lastError();
    EXPECT_TRUE(level->GetAssetObject<TextAsset>()->bytes() ==
                *ReadWholeFileBytes(BinaryDir() / "content/levels/1.bytes"));

    // Asking for the wrong type fails and says why.
    auto wrongType = package->LoadAssetSync(kDataConfig, AssetType::Template);
    EXPECT_EQ(wrongType->status(), OperationStatus::Failed);
    EXPECT_NE(wrongType->lastError().find("is a Text, not a Template"), std::string::npos);
    AssetSystem::DestroyPackage("DefaultPackage");
  }
}

TEST_F(AssetLoadTest, AsyncLoadsAdvanceOverFramesAndShareOneAsset) {
  auto package = Start(Offline());
  auto first = package->LoadAssetAsync(kGemstone);
  auto second = package->LoadAssetAsync(kGemstone);
  EXPECT_EQ(first->status(), OperationStatus::Processing);
  EXPECT_EQ(first->AssetObject(), nullptr);
  int calls = 0;
  first->Completed([&](AssetHandle& h) {
    ++calls;
    EXPECT_NE(h.GetAssetObject<Template>(), nullptr);
  });
  Step();
  EXPECT_FALSE(first->isDone());
  EXPECT_FLOAT_EQ(first->progress(), 0.5f);
  Step();
  ASSERT_TRUE(first->isDone());
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(first->AssetObject(), second->AssetObject());
  // A callback added once done runs at once.
  first->Completed([&](AssetHandle&) { ++calls; });
  EXPECT_EQ(calls, 2);

  // Forced completion finishes a fresh load now.
  auto forced = package->LoadAssetAsync("Assets/GameResources/UI/mat/UIGray.mat");
  forced->WaitForAsyncComplete();
  ASSERT_EQ(forced->status(), OperationStatus::Succeed) << forced->lastError();
  EXPECT_EQ(forced->GetAssetObject<DocumentAsset>()->document()["shader"], "UI/Gray");
}

TEST_F(AssetLoadTest, AssetsUnloadOnlyOnceEveryHandleIsReleased) {
  auto package = Start(Offline());
  auto a = package->LoadAssetSync(kGemstone);
  auto b = package->LoadAssetSync(kGemstone);
  auto text = package->LoadAssetSync(kDataConfig);
  Ref<Object> asset(a->AssetObject());
  EXPECT_EQ(package->loadedAssetCount(), 2);
  EXPECT_EQ(package->loadedBundleCount(), 2);

  a->Release();
  a->Release();  // a second release gives nothing back
  package->UnloadUnusedAssets();
  EXPECT_TRUE(asset);
  EXPECT_EQ(a->AssetObject(), nullptr);
  EXPECT_FALSE(a->IsValid());

  b->Release();
  package->UnloadUnusedAssets();
  EXPECT_FALSE(asset);
  EXPECT_EQ(package->loadedAssetCount(), 1);
  EXPECT_EQ(package->loadedBundleCount(), 1);

  auto pending = package->LoadAssetAsync(kGemstone);
  package->ForceUnloadAllAssets();
  EXPECT_TRUE(pending->isDone());  // a wait on it ends
  EXPECT_EQ(pending->status(), OperationStatus::Failed);
  EXPECT_FALSE(text->IsValid());
  EXPECT_EQ(text->AssetObject(), nullptr);
  EXPECT_EQ(package->loadedBundleCount(), 0);
}

TEST_F(AssetLoadTest, TagsListTheirAssetsInManifestOrder) {
  auto package = Start(Offline());
  const auto configs = package->GetAssetInfos("config");
  ASSERT_EQ(configs.size(), 5u);
  EXPECT_EQ(configs[0].assetPath, kDataConfig);
  EXPECT_EQ(configs[0].bundleName, "config");
  const auto levelsAndPrefabs = package->GetAssetInfos(std::vector<std::string>{"level", "prefab"});
  EXPECT_EQ(levelsAndPrefabs.size(), 56u + 100u);
  EXPECT_TRUE(package->GetAssetInfos("no such tag").empty());
}

// A location is looked up in the manifest, never opened as a path, in every mode.
TEST_F(AssetLoadTest, LocationsOutsideTheManifestFindNothing) {
  const std::string sourceFile = (SourceDir() / "content/tables/data_config.json").string();
  const std::string outside[] = {"",
                                 "../x",
                                 "../content/tables/data_config.json",
                                 "Assets/../Assets/Config/DataConfig/data_config.json",
                                 "./Assets/Config/DataConfig/data_config.json",
                                 "tables/data_config.json",
                                 sourceFile,
                                 "content.json",
                                 "Assets/Config/DataConfig/"};
  for (bool simulate : {false, true}) {
    auto package = Start(simulate ? Simulate() : Offline());
    for (const std::string& location : outside) {
      SCOPED_TRACE(location);
      EXPECT_FALSE(package->CheckLocationValid(location));
      EXPECT_TRUE(package->GetAssetInfo(location).IsInvalid());
      auto handle = package->LoadAssetSync(location);
      EXPECT_EQ(handle->status(), OperationStatus::Failed);
      EXPECT_EQ(handle->AssetObject(), nullptr);
    }
    EXPECT_TRUE(package->CheckLocationValid(kDataConfig));
    AssetSystem::DestroyPackage("DefaultPackage");
  }
}

TEST_F(AssetLoadTest, ScenesLoadThroughTheSceneManager) {
  auto package = Start(Offline());
  SceneManager::CreateScene("Main");
  auto handle = package->LoadSceneAsync("Assets/GameResources/Scenes/Sample.scene", LoadSceneMode::Additive, true);
  ASSERT_TRUE(StepUntil([&] { return handle->progress() >= 0.9f; }));
  Step(1.0f / 60.0f, 3);
  EXPECT_FALSE(handle->isDone());  // suspended until asked
  EXPECT_TRUE(handle->UnSuspend());
  ASSERT_TRUE(StepUntil([&] { return handle->isDone(); }));
  ASSERT_EQ(handle->status(), OperationStatus::Succeed) << handle->error();
  const auto roots = handle->sceneObject().GetRootGameObjects();
  ASSERT_EQ(roots.size(), 2u);
  EXPECT_EQ(roots[0]->name(), "Main Camera");
  EXPECT_EQ(roots[1]->name(), "Root");
  EXPECT_TRUE(handle->UnloadScene());

  // Named loads of the scene manager go through the default package too.
  Scene named = SceneManager::LoadScene("Assets/GameResources/Scenes/Sample", LoadSceneMode::Additive);
  EXPECT_TRUE(named.IsValid());
  auto missing = package->LoadSceneAsync("Assets/GameResources/Scenes/Nowhere.scene");
  ASSERT_TRUE(StepUntil([&] { return missing->isDone(); }));
  EXPECT_EQ(missing->status(), OperationStatus::Failed);
}

TEST_F(AssetLoadTest, PackagesThatCannotStartSayWhy) {
  struct Case {
    const char* name;
    InitializeParameters parameters;
    const char* error;
  };
  InitializeParameters web;
  web.playMode = PlayMode::Web;
  InitializeParameters hostWithoutServer;
  hostWithoutServer.playMode = PlayMode::Host;
  InitializeParameters offlineWithoutContent = Offline();
  offlineWithoutContent.buildinRootDirectory = (fs::path(dataRoot()) / "nothing").string();
  const Case cases[] = {
      {"Web", web, "Web play mode is not supported on this platform"},
      {"Host", hostWithoutServer, "Host play mode needs remote services"},
      {"Offline", offlineWithoutContent, "The built-in manifest of package Offline cannot be used"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto package = AssetSystem::CreatePackage(c.name);
    auto operation = package->InitializeAsync(c.parameters);
    ASSERT_TRUE(StepUntil([&] { return operation->isDone(); }));
    EXPECT_EQ(operation->status(), OperationStatus::Failed);
    EXPECT_NE(operation->error().find(c.error), std::string::npos) << operation->error();
    EXPECT_EQ(package->InitializeStatus(), OperationStatus::Failed);
    EXPECT_TRUE(package->GetAssetInfo(kDataConfig).IsInvalid());
  }
  auto again = AssetSystem::TryGetPackage("Web")->InitializeAsync(Offline());
  EXPECT_EQ(again->status(), OperationStatus::Failed);
  EXPECT_THROW(AssetSystem::CreatePackage("Web"), ArgumentError);
}

}  // namespace
}  // namespace Vantor::platform::test
