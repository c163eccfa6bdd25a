/*
 * Drives the resource manager over the packed built-in content: a test starts loads, steps frames
 * until a callback or task reports, then compares the pool's records, their use counts and the set
 * of keys being loaded. StartModule has to come before loading, since it sets up the module and
 * its default package; only the test of a missing pool manager goes without it. Asynchronous loads
 * make progress as frames are stepped, so results are awaited with StepUntil, which gives up after
 * 2000 frames.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ResourceTestFixture.h"
#include "assets/ResourceManager.h"
#include "assets/ResourceTexts.h"
#include "platform/core/Errors.h"
#include "platform/scene/Template.h"

namespace Vantor::test {
namespace {

using platform::CancellationTokenSource;
using platform::LogType;
using platform::Object;
using platform::Template;

class ResourceManagerTest : public ResourceTest {};

// Callbacks that note each success as "<user data>" and each failure as "<user data>:<status>:<message>".
struct Recorder {
  std::vector<std::string> events;
  std::vector<Object*> assets;
  std::vector<int32_t> spawnCounts;  // of the gem's record at each success
  // The callbacks hold this recorder and the manager by reference, so both must outlive the loads
  // they are passed to. User data must be a std::string, as both callbacks unbox it as one.
  std::shared_ptr<LoadAssetCallbacks> Callbacks(ResourceManager& manager) {
    auto callbacks = std::make_shared<LoadAssetCallbacks>();
    callbacks->m_LoadAssetSuccessCallback = [this, &manager](const std::string& name, Object* asset, float,
                                                             const platform::Boxed& user) {
      events.push_back(user.Unbox<std::string>());
      assets.push_back(asset);
      // Read inside the callback to catch the count at that moment, before a later load adds its
      // own use; -1 marks a success whose record is not in the pool.
      auto* record = manager.assetPool()->Find(manager.GetCacheKey(name));
      spawnCounts.push_back(record ? record->SpawnCount() : -1);
    };
    callbacks->m_LoadAssetFailureCallback = [this](const std::string&, LoadResourceStatus status,
                                                   const std::string& message, const platform::Boxed& user) {
      events.push_back(user.Unbox<std::string>() + ":" + std::to_string(static_cast<int>(status)) + ":" + message);
    };
    return callbacks;
  }
};

TEST_F(ResourceManagerTest, OverlappingLoadsOfOneKeyShareOneRecord) {
  StartModule();
  Recorder recorder;
  auto callbacks = recorder.Callbacks(manager());
  manager().LoadAssetAsync(kGemstone, 0, callbacks, std::string("first"));
  // Started before any frame is stepped, so the first load of the key is still in progress.
  manager().LoadAssetAsync(kGemstone, 0, callbacks, std::string("second"));
  EXPECT_TRUE(manager().IsLoading(kGemstone));
  ASSERT_TRUE(StepUntil([&] { return recorder.events.size() == 2; }));

  EXPECT_EQ(recorder.events, (std::vector<std::string>{"first", "second"}));
  ASSERT_NE(recorder.assets[0], nullptr);
  EXPECT_EQ(recorder.assets[0], recorder.assets[1]);
  // The second waited for the first to pool its record, then took a use of it.
  EXPECT_EQ(recorder.spawnCounts, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(manager().assetPool()->Count(), 1);
  EXPECT_FALSE(manager().IsLoading(kGemstone));

  // A synchronous load of the same location, with or without the default package's name, shares it too.
  EXPECT_EQ(manager().LoadAsset(kGemstone, platform::AssetType::Unknown), recorder.assets[0]);
  EXPECT_EQ(manager().LoadAsset<Template>(kGemstone, "DefaultPackage"), recorder.assets[0]);
  EXPECT_EQ(manager().assetPool()->Count(), 1);
  // Two asynchronous and two synchronous loads each took one use: 2 + 2 = 4.
  EXPECT_EQ(manager().assetPool()->Find(kGemstone)->SpawnCount(), 4);
}

TEST_F(ResourceManagerTest, CacheKeys) {
  StartModule();
  EXPECT_EQ(manager().GetCacheKey(kGemstone), kGemstone);
  EXPECT_EQ(manager().GetCacheKey(kGemstone, "DefaultPackage"), kGemstone);
  // The default package adds no prefix, so naming it or leaving it out gives one key; another
  // package's name goes in front and keeps equal locations apart.
  EXPECT_EQ(manager().GetCacheKey(kGemstone, "Extra"), std::string("Extra/") + kGemstone);
}

TEST_F(ResourceManagerTest, SameAssetUnderTwoLocationsKeepsOneRecord) {
  StartModule();
  Object* withExtension = manager().LoadAsset<Template>(kGemstone);
  // The location without its extension is a different string for the same asset, so sharing has to
  // come from the loaded object and not from the text of the location.
  Object* without = manager().LoadAsset<Template>("Assets/ArtRes/Gem/Prefab/Gemstone");
  ASSERT_NE(withExtension, nullptr);
  EXPECT_EQ(without, withExtension);
  EXPECT_EQ(manager().assetPool()->Count(), 1);
  // Looks the record up by the object itself; each of the two loads counts as a use.
  EXPECT_EQ(manager().assetPool()->Find(withExtension)->SpawnCount(), 2);
}

// However the first load ends, its key leaves the loading set and the next load of the asset goes through.
TEST_F(ResourceManagerTest, AnInterruptedFirstLoadDoesNotBlockTheNext) {
  // `start` begins the first load and may fill the task; `interrupt` acts one frame later. The
  // cases with throwing callbacks leave the task empty and interrupt nothing, because the
  // exception itself ends their load.
  struct Case {
    const char* name;
    std::function<void(ResourceManager&, CancellationTokenSource&, std::optional<platform::Task<Template*>>&)> start;
    std::function<void(CancellationTokenSource&, std::optional<platform::Task<Template*>>&)> interrupt;
  };
  const std::vector<Case> cases = {
      {"cancelled by its token",
       [](ResourceManager& m, CancellationTokenSource& cts, auto& task) {
         task.emplace(m.LoadAssetAsync<Template>(kGemstone, cts.Token()));
       },
       [](CancellationTokenSource& cts, auto&) { cts.Cancel(); }},
      {"dropped while waiting",
       [](ResourceManager& m, CancellationTokenSource&, auto& task) {
         // Keeping the task in the optional lets reset() destroy it in mid-load. `first` is then
         // empty, so the result check below is skipped for this case.
         task.emplace(m.LoadAssetAsync<Template>(kGemstone, {}));
       },
       [](CancellationTokenSource&, auto& task) { task.reset(); }},
      {"success callback throws",
       [](ResourceManager& m, CancellationTokenSource&, auto&) {
         auto callbacks = std::make_shared<LoadAssetCallbacks>();
         callbacks->m_LoadAssetSuccessCallback = [](const std::string&, Object*, float, const platform::Boxed&) {
           // Thrown out of the manager's own call to the handler, so the key must be taken out of
           // the loading set even when that call does not return normally.
           throw std::runtime_error("handler fault");
         };
         m.LoadAssetAsync(kGemstone, 0, callbacks);
       },
       [](CancellationTokenSource&, auto&) {}},
      {"typed callback throws",
       [](ResourceManager& m, CancellationTokenSource&, auto&) {
         // The same fault through the overload that takes a plain function instead of a callbacks
         // object.
         m.LoadAsset<Template>(
             kGemstone, std::function<void(Template*)>([](Template*) { throw std::runtime_error("handler fault"); }));
       },
       [](CancellationTokenSource&, auto&) {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops the asset system left by the case before, so that each case loads the gemstone in a
    // newly started package.
    platform::AssetSystem::Destroy();
    StartModule();
    CancellationTokenSource cts;
    std::optional<platform::Task<Template*>> first;
    c.start(manager(), cts, first);
    EXPECT_TRUE(manager().IsLoading(kGemstone));
    // One frame passes first, so that cancelling or dropping hits a load already under way.
    Step();
    c.interrupt(cts, first);
    EXPECT_TRUE(StepUntil([&] { return !manager().IsLoading(kGemstone); }));
    // Only the cancelled case still holds a task here, and its result raises instead of giving
    // null.
    if (first) {
      ASSERT_TRUE(first->isDone());
      EXPECT_THROW(first->result(), platform::OperationCanceledError);
    }

    // If the key were still marked as loading, this load would wait for one that no longer runs,
    // and StepUntil would return false.
    auto next = manager().LoadAssetAsync<Template>(kGemstone, {});
    ASSERT_TRUE(StepUntil([&] { return next.isDone(); }));
    EXPECT_NE(next.result(), nullptr);
    EXPECT_FALSE(manager().IsLoading(kGemstone));
    // Ends the module that this pass started, as the next pass calls StartModule again.
    ResourceModule::Instance()->Shutdown();
  }
}

TEST_F(ResourceManagerTest, FailedLoadsReportThroughTheFailureCallbackOrRaise) {
  StartModule();
  Recorder recorder;
  manager().LoadAssetAsync("Assets/Nowhere/none.prefab", 0, recorder.Callbacks(manager()), std::string("missing"));
  ASSERT_TRUE(StepUntil([&] { return !recorder.events.empty(); }));
  ASSERT_EQ(recorder.events.size(), 1u);
  // rfind from position 0 is a prefix test: the recorder's user data, status number and fixed text
  // must match, while the reason that follows is left open.
  EXPECT_EQ(recorder.events[0].rfind("missing:1:Can not load asset 'Assets/Nowhere/none.prefab' because :'", 0), 0u)
      << recorder.events[0];
  EXPECT_FALSE(manager().IsLoading("Assets/Nowhere/none.prefab"));

  // Without a failure callback the message is raised, and logged as the load runs on its own.
  auto quiet = std::make_shared<LoadAssetCallbacks>();
  // Cleared so that the single exception counted below comes from this load.
  log_.Clear();
  manager().LoadAssetAsync("Assets/Nowhere/none.prefab", 0, quiet);
  Step();
  EXPECT_EQ(log_.Count(LogType::Exception), 1u);

  // The awaitable form gives null.
  auto awaited = manager().LoadAssetAsync<Template>("Assets/Nowhere/none.prefab", {});
  ASSERT_TRUE(StepUntil([&] { return awaited.isDone(); }));
  // A failed load is an ordinary null result here, unlike a cancelled one, whose result raises.
  EXPECT_EQ(awaited.result(), nullptr);
}

TEST_F(ResourceManagerTest, ArgumentFaultsRaiseTheirTexts) {
  StartModule();
  auto callbacks = std::make_shared<LoadAssetCallbacks>();
  struct Case {
    const char* text;
    std::function<void()> call;
  };
  const std::vector<Case> cases = {
      {ResourceTexts::kAssetNameInvalid, [&] { manager().LoadAssetAsync("", 0, callbacks); }},
      {ResourceTexts::kCallbacksInvalid, [&] { manager().LoadAssetAsync(kGemstone, 0, nullptr); }},
      {ResourceTexts::kAssetNameInvalid, [&] { manager().LoadAsset("", platform::AssetType::Unknown); }},
      {ResourceTexts::kAssetNameInvalid, [&] { manager().GetAssetInfo(""); }},
      {ResourceTexts::kAssetNameInvalid, [&] { manager().HasAsset(""); }},
      {"The package does not exist. Package Name :Nope", [&] { manager().GetAssetInfo(kGemstone, "Nope"); }},
      {ResourceTexts::kReadOnlyPathInvalid, [&] { manager().SetReadOnlyPath(""); }},
      {ResourceTexts::kReadWritePathInvalid, [&] { manager().SetReadWritePath(""); }},
  };
  // Caught by hand rather than with EXPECT_THROW because the text is compared too. No frame is
  // stepped, so even the asynchronous loads must raise from the call itself.
  for (const Case& c : cases) {
    try {
      c.call();
      ADD_FAILURE() << "no exception for " << c.text;
    } catch (const platform::ArgumentError& error) {
      EXPECT_STREQ(error.what(), c.text);
    }
  }
  // Raises even for a location that loads well elsewhere in these tests.
  EXPECT_THROW(manager().LoadSubAssetsSync(kGemstone), std::logic_error);
}

TEST_F(ResourceManagerTest, InitializeNeedsAPoolManager) {
  auto* object = platform::SceneObject::Create("resources");
  // Added directly to a bare object, without the module's Init, so no pool manager has been handed
  // over when Initialize runs.
  auto* manager = object->AddComponent<ResourceManager>();
  try {
    manager->Initialize();
    FAIL() << "no exception";
  } catch (const platform::ArgumentError& error) {
    EXPECT_STREQ(error.what(), "Object pool manager is invalid.");
  }
}

TEST_F(ResourceManagerTest, HasAssetAndInfos) {
  StartModule();
  EXPECT_EQ(manager().HasAsset(kGemstone), HasAssetResult::AssetOnDisk);
  // A location the default package does not know reads as valid, as the game has always had it.
  EXPECT_EQ(manager().HasAsset("Assets/Nowhere/none.prefab"), HasAssetResult::Valid);
  const platform::AssetInfo info = manager().GetAssetInfo(kGemstone);
  EXPECT_FALSE(info.IsInvalid());
  EXPECT_EQ(info.assetType, platform::AssetType::Template);
  // An unknown location gives an invalid info, whereas an unknown package name raises an argument
  // fault.
  EXPECT_TRUE(manager().GetAssetInfo("Assets/Nowhere/none.prefab").IsInvalid());
  // This number follows the packed content: adding or removing an asset that answers to "prefab"
  // changes it.
  EXPECT_EQ(manager().GetAssetInfos("prefab").size(), 100u);
}

TEST_F(ResourceManagerTest, ASecondInitPackageIsRefused) {
  StartModule();
  // StartModule has already set up the default package, so the refusal is complete on return, with
  // a null result and no frame stepped.
  auto again = manager().InitPackage("DefaultPackage", "");
  ASSERT_TRUE(again.isDone());
  EXPECT_EQ(again.result(), nullptr);
  EXPECT_TRUE(log_.Contains(LogType::Error, "ResourceSystem has already init package : DefaultPackage"));
  // Written by the first, successful start; the log is not cleared in between.
  EXPECT_TRUE(log_.Contains(LogType::Log, "Init resource package version : 1-0-0-1"));
}

TEST_F(ResourceManagerTest, UnloadGivesUsesBackAndReleasesUnusedRecords) {
  StartModule();
  Object* gem = manager().LoadAsset<Template>(kGemstone);
  ASSERT_NE(gem, nullptr);
  manager().UnloadUnusedAssets();
  EXPECT_EQ(manager().assetPool()->Count(), 1);  // still used
  // Gives the only use back. The record stays until the next UnloadUnusedAssets, so both calls are
  // needed before the count drops to 0.
  manager().UnloadAsset(gem);
  manager().UnloadUnusedAssets();
  EXPECT_EQ(manager().assetPool()->Count(), 0);
  // Releasing the record must also let go of the package's loaded asset, or it would stay loaded
  // with nothing in the pool to account for it.
  EXPECT_EQ(platform::AssetSystem::DefaultPackage()->loadedAssetCount(), 0);
  // A fresh load after the release makes a new record.
  EXPECT_NE(manager().LoadAsset<Template>(kGemstone), nullptr);
  EXPECT_EQ(manager().assetPool()->Count(), 1);
}

}  // namespace
}  // namespace Vantor::test
