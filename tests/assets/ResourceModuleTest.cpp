#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ResourceTestFixture.h"
#include "assets/ResourceModule.h"
#include "platform/runtime/Time.h"
#include "platform/scene/Template.h"

namespace Vantor::test {
namespace {

using platform::LogType;

class ResourceModuleTest : public ResourceTest {
 protected:
  /// Frame counts (from the first frame stepped here) at which an unload started.
  std::vector<int32_t> unloadFrames;
  int32_t frame = 0;

  /// Steps `frames` frames of half a second of unscaled time (time scale 0: the timer counts unscaled time).
  void Run(int32_t frames) {
    for (int32_t i = 0; i < frames; ++i) {
      log_.Clear();
      Step(0.5f);
      ++frame;
      if (log_.Contains(LogType::Log, "Unload unused assets...")) unloadFrames.push_back(frame);
    }
  }
};

TEST_F(ResourceModuleTest, UnloadsOnItsTimer) {
  StartModule();
  platform::Time::set_timeScale(0.0f);
  unloadFrames.clear();
  frame = 0;
  // Without requests: every 300 s (600 frames of 0.5 s).
  Run(1200);
  EXPECT_EQ(unloadFrames, (std::vector<int32_t>{600, 1200}));

  // A request 10 s after an unload runs 60 s after it; one made later runs in the next frame it may.
  unloadFrames.clear();
  Run(20);
  ResourceModule::Instance()->UnloadUnusedAssets(false);
  Run(120);
  EXPECT_EQ(unloadFrames, (std::vector<int32_t>{1320}));
  unloadFrames.clear();
  Run(150);  // 75 s since the last
  ResourceModule::Instance()->UnloadUnusedAssets(false);
  Run(2);
  EXPECT_EQ(unloadFrames, (std::vector<int32_t>{1491}));

  // A forced one runs in the next frame, however recent the last.
  unloadFrames.clear();
  Run(4);
  ResourceModule::Instance()->ForceUnloadUnusedAssets(false);
  Run(2);
  EXPECT_EQ(unloadFrames, (std::vector<int32_t>{1497}));
}

TEST_F(ResourceModuleTest, CollectionRunsOnceTheUnloadIsDone) {
  ResourceModule& module = StartModule();
  auto* gem = module.LoadAsset<platform::Template>(kGemstone);
  ASSERT_NE(gem, nullptr);
  module.UnloadAsset(gem);

  module.ForceUnloadUnusedAssets(true);
  log_.Clear();
  Step();
  EXPECT_TRUE(log_.Contains(LogType::Log, "Unload unused assets..."));
  EXPECT_FALSE(log_.Contains(LogType::Log, "GC.Collect..."));
  log_.Clear();
  Step();
  EXPECT_TRUE(log_.Contains(LogType::Log, "GC.Collect..."));
  log_.Clear();
  Step();
  EXPECT_FALSE(log_.Contains(LogType::Log, "GC.Collect...")) << "once per request";
  EXPECT_EQ(manager().assetPool()->Count(), 0);  // the unused record went with the unload
}

TEST_F(ResourceModuleTest, InitPutsTheManagerInHostModeWithItsSettings) {
  ResourceModule* module = ResourceModule::Instance();
  EXPECT_EQ(module->GetPackageVersion(), "");
  module->playMode = platform::PlayMode::Offline;
  module->set_PlayMode(platform::PlayMode::Offline);
  EXPECT_EQ(module->PlayMode(), platform::PlayMode::Host);
  module->Init("http://127.0.0.1:9/cdn");

  EXPECT_TRUE(module->IsInited());
  EXPECT_EQ(manager().PlayMode(), platform::PlayMode::Host);
  EXPECT_EQ(manager().HostServerURL(), "http://127.0.0.1:9/cdn");
  EXPECT_EQ(manager().InstanceRoot(), &module->transform());
  EXPECT_EQ(manager().ReadOnlyPath(), platform::Application::streamingAssetsPath());
  EXPECT_EQ(module->ReadWritePath(), platform::Application::persistentDataPath());
  EXPECT_EQ(module->m_ReadWritePathType, ReadWritePathType::PersistentData);
  EXPECT_EQ(module->AssetCapacity(), 64);
  EXPECT_FLOAT_EQ(module->AssetExpireTime(), 60.0f);
  EXPECT_TRUE(log_.Contains(LogType::Log, "ResourceComponent Run Mode：HostPlayMode"));
  EXPECT_EQ(module->GetPackageVersion(), "");  // not started yet

  auto init = module->InitPackage("");
  ASSERT_TRUE(StepUntil([&] { return init.isDone(); }));
  EXPECT_EQ(module->GetPackageVersion(), "1-0-0-1");
  EXPECT_EQ(module->GetPackageVersion("NoSuchPackage"), "");
  EXPECT_EQ(platform::AssetSystem::DefaultPackage()->playMode(), platform::PlayMode::Host);

  module->Shutdown();
  EXPECT_FALSE(module->IsInited());
  EXPECT_EQ(module->GetPackageVersion(), "");
}

TEST_F(ResourceModuleTest, LoadsWithoutALocationAreLoggedAndIgnored) {
  ResourceModule& module = StartModule();
  EXPECT_EQ(module.LoadAsset<platform::Template>(""), nullptr);
  EXPECT_TRUE(log_.Contains(LogType::Error, "Asset name is invalid."));
  module.LoadAssetAsync("", platform::AssetType::Unknown, std::make_shared<LoadAssetCallbacks>());
  EXPECT_EQ(log_.Count(LogType::Error), 2u);
}

TEST_F(ResourceModuleTest, InitPackageBeforeInitIsRefused) {
  auto init = ResourceModule::Instance()->InitPackage("");
  ASSERT_TRUE(init.isDone());
  EXPECT_EQ(init.result(), nullptr);
  EXPECT_TRUE(log_.Contains(LogType::Error, "Resource component is invalid."));
}

}  // namespace
}  // namespace Vantor::test
