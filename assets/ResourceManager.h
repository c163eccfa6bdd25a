#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "assets/IResourceManager.h"
#include "assets/ResourceTexts.h"
#include "foundation/SceneSingleton.h"
#include "platform/assets/AssetPackage.h"
#include "platform/assets/Services.h"
#include "platform/core/Ref.h"
#include "platform/framework/ReferencePool.h"
#include "platform/framework/SpawnPool.h"
#include "platform/framework/SpawnPoolManager.h"
#include "platform/framework/SpawnPoolObject.h"
#include "platform/scene/Transform.h"

namespace Vantor {

class ResourceManager;

/// The asset system's log lines go to the engine log at the same levels.
class ResourceLogger : public pf::IAssetLogger {
 public:
  void Log(std::string_view message) override;
  void Warning(std::string_view message) override;
  void Error(std::string_view message) override;
  void Exception(const std::exception& error) override;
};

/// The single gateway to the asset system: packages for the play mode in force, asset queries, and loads that
/// share one pooled record per cache key. Configured and started by ResourceModule; game code goes through
/// the loading facade (GameResourceManager).
///
/// Asynchronous loads resume in the frame's coroutine phase. Two asynchronous loads of one cache key are
/// serialised: the second waits until the first has left the loading set, then takes the pooled record. A
/// load leaves the loading set however it ends: success, failure, a cancelled wait, a throwing callback, or
/// its frame being dropped.
class ResourceManager : public SceneSingleton<ResourceManager>, public IResourceManager {
 public:
  /// A pooled loaded asset: the cache key, the asset and the handle that keeps it loaded. Taken from and
  /// returned to the reference pool.
  class AssetObject : public pf::SpawnPoolObject, public pf::IReference {
   public:
    /// Throws ArgumentError "Resource is invalid." without a handle, "Resource Manager is invalid." without
    /// a manager.
    static std::unique_ptr<AssetObject> Create(const std::string& name, pf::Object* target,
                                               std::shared_ptr<pf::AssetHandle> assetHandle,
                                               ResourceManager* resourceManager);
    const std::shared_ptr<pf::AssetHandle>& assetHandle() const { return m_AssetHandle; }
    void Clear() override;

   protected:
    void Release(bool isShutdown) override;

   private:
    std::shared_ptr<pf::AssetHandle> m_AssetHandle;
    ResourceManager* m_ResourceManager = nullptr;
  };

  /// Where the content server keeps a file: "<host>/Android/<file>". A new main URL is ignored.
  class RemoteServices : public pf::IRemoteServices {
   public:
    RemoteServices(std::string defaultHostServer, std::string fallbackHostServer)
        : _defaultHostServer(std::move(defaultHostServer)), _fallbackHostServer(std::move(fallbackHostServer)) {}
    std::string GetRemoteMainURL(const std::string& fileName) override;
    std::string GetRemoteFallbackURL(const std::string& fileName) override;
    void SetRemoteMainURL(const std::string& url) { (void)url; }

   private:
    std::string _defaultHostServer;
    std::string _fallbackHostServer;
  };

  /// Opens a packed bundle past its 32-byte front pad.
  class FileOffsetDecryption : public pf::IDecryptionServices {
   public:
    static constexpr uint64_t kFileOffset = 32;
    uint64_t LoadFromFileOffset(const pf::DecryptFileInfo& info) override;
  };

  /// Whether the built-in content holds a bundle file (through the built-in folder); CRCs are not compared.
  class GameQueryServices : public pf::IBuildinQueryServices {
   public:
    bool CompareFileCRC = false;
    bool Query(const std::string& packageName, const std::string& fileName, uint32_t fileCRC) override;
  };

  ResourceManager() = default;
  ~ResourceManager() override;

  // --- settings (IResourceManager)
  std::string ApplicableGameVersion() const override { return m_ApplicableGameVersion; }
  int32_t InternalResourceVersion() const override { return m_InternalResourceVersion; }
  pf::PlayMode PlayMode() const override { return m_PlayMode; }
  void set_PlayMode(pf::PlayMode mode) override { m_PlayMode = mode; }
  pf::VerifyLevel VerifyLevel() const override { return m_VerifyLevel; }
  void set_VerifyLevel(pf::VerifyLevel level) override { m_VerifyLevel = level; }
  int32_t DownloadingMaxNum() const override { return m_DownloadingMaxNum; }
  void set_DownloadingMaxNum(int32_t count) override { m_DownloadingMaxNum = count; }
  int32_t FailedTryAgain() const override { return m_FailedTryAgain; }
  void set_FailedTryAgain(int32_t count) override { m_FailedTryAgain = count; }
  const std::string& ReadOnlyPath() const override { return m_ReadOnlyPath; }
  const std::string& ReadWritePath() const override { return m_ReadWritePath; }
  /// Throws ArgumentError "Read-only path is invalid." for an empty path.
  void SetReadOnlyPath(const std::string& path) override;
  /// Throws ArgumentError "Read-write path is invalid." for an empty path.
  void SetReadWritePath(const std::string& path) override;
  const std::string& DefaultPackageName() const override { return _defaultPackageName; }
  void set_DefaultPackageName(const std::string& name) override { _defaultPackageName = name; }
  int64_t Milliseconds() const override { return m_Milliseconds; }
  void set_Milliseconds(int64_t milliseconds) override { m_Milliseconds = milliseconds; }
  pf::Transform* InstanceRoot() const override { return m_InstanceRoot.get(); }
  void set_InstanceRoot(pf::Transform* root) override { m_InstanceRoot = root; }
  const std::string& HostServerURL() const override { return m_HostServerURL; }
  void set_HostServerURL(const std::string& url) override { m_HostServerURL = url; }
  const std::string& FallbackHostServerURL() const { return m_FallbackHostServerURL; }
  void set_FallbackHostServerURL(const std::string& url) { m_FallbackHostServerURL = url; }
  /// The pools the asset pool is made in. The resource module hands its own in before Initialize.
  void set_ObjectPoolManager(pf::SpawnPoolManager* manager) { m_ObjectPoolManager = manager; }
  /// Editor simulation only: the content list (content/content.json) and the folders its "@name" sources name.
  std::string SimulateContentList;
  std::map<std::string, std::filesystem::path> SimulateRoots;
  int32_t Priority() const { return 4; }

  float AssetAutoReleaseInterval() const override;
  void set_AssetAutoReleaseInterval(float seconds) override;
  int32_t AssetCapacity() const override;
  void set_AssetCapacity(int32_t capacity) override;
  float AssetExpireTime() const override;
  void set_AssetExpireTime(float seconds) override;
  int32_t AssetPriority() const override;
  void set_AssetPriority(int32_t priority) override;

  // --- life
  /// Starts the asset system and the default package, takes the cancellation token of InstanceRoot's object
  /// and makes the asset pool. Throws ArgumentError "Object pool manager is invalid." without a pool manager.
  void Initialize() override;
  /// Forgets the packages, the asset pool, the loading set and the cached asset infos; stops the asset system.
  void Shutdown() override;
  bool isInitialized() const { return m_Initialized; }
  void SetHostServerURL(const std::string& url) override;
  bool SavePackageVersion() override;
  pf::Task<std::shared_ptr<pf::InitializationOperation>> InitPackage(std::string packageName,
                                                                     std::string simulatePipeline) override;
  /// The packages started through InitPackage, by name.
  const std::map<std::string, std::shared_ptr<pf::AssetPackage>>& PackageMap() const { return m_PackageMap; }

  // --- queries
  /// The location itself for the default package (empty name or the default's name), else package + "/" + location.
  std::string GetCacheKey(const std::string& location, const std::string& packageName = "") const;
  HasAssetResult HasAsset(const std::string& location, const std::string& packageName = "") override;
  bool CheckLocationValid(const std::string& location, const std::string& packageName = "") override;
  bool IsNeedDownloadFromRemote(const std::string& location, const std::string& packageName = "");
  bool IsNeedDownloadFromRemote(const pf::AssetInfo& info, const std::string& packageName = "");
  std::vector<pf::AssetInfo> GetAssetInfos(const std::string& tag, const std::string& packageName = "") override;
  std::vector<pf::AssetInfo> GetAssetInfos(const std::vector<std::string>& tags,
                                           const std::string& packageName = "") override;
  /// Cached by location (default package) or package + "/" + location. Throws ArgumentError for an empty
  /// location or a named package that does not exist.
  pf::AssetInfo GetAssetInfo(const std::string& location, const std::string& packageName = "") override;

  // --- loads
  std::shared_ptr<pf::AssetHandle> GetHandleSync(const std::string& location, pf::AssetType type,
                                                 const std::string& packageName = "") override;
  std::shared_ptr<pf::AssetHandle> GetHandleAsync(const std::string& location, pf::AssetType type,
                                                  const std::string& packageName = "") override;
  void LoadAssetAsync(const std::string& location, int32_t priority,
                      std::shared_ptr<const LoadAssetCallbacks> callbacks, pf::Boxed userData = {},
                      const std::string& packageName = "") override;
  void LoadAssetAsync(const std::string& location, pf::AssetType type, int32_t priority,
                      std::shared_ptr<const LoadAssetCallbacks> callbacks, pf::Boxed userData = {},
                      const std::string& packageName = "") override;
  pf::Object* LoadAsset(const std::string& location, pf::AssetType type, const std::string& packageName = "") override;
  void LoadAsset(const std::string& location, pf::AssetType type, std::function<void(pf::Object*)> callback,
                 const std::string& packageName = "") override;
  pf::Task<pf::Object*> LoadAssetAsync(std::string location, pf::AssetType type,
                                       pf::CancellationToken cancellationToken, std::string packageName = "") override;
  void LoadSubAssetsSync(const std::string& location, const std::string& packageName = "") override;
  void LoadSubAssetsAsync(const std::string& location, const std::string& packageName = "") override;
  using IResourceManager::GetHandleAsync;
  using IResourceManager::GetHandleSync;
  using IResourceManager::LoadAsset;
  using IResourceManager::LoadAssetAsync;

  // --- unloading
  void UnloadAsset(const pf::Object* asset) override;
  /// Releases the unused pooled records, then each started package unloads what no handle uses.
  void UnloadUnusedAssets() override;
  void ForceUnloadAllAssets() override;

  /// The pool of loaded assets ("Asset Pool"); null before Initialize and after Shutdown.
  pf::SpawnPool<AssetObject>* assetPool() const { return m_AssetPool; }
  /// Whether an asynchronous load of that cache key is under way.
  bool IsLoading(const std::string& cacheKey) const { return _assetLoadingList->count(cacheKey) != 0; }

 protected:
  void OnDestroy() override;

 private:
  using LoadingSet = std::set<std::string>;
  struct LoadOutcome {
    pf::Object* asset = nullptr;
    LoadResourceStatus status = LoadResourceStatus::Success;
    std::string error;
    float duration = 0.0f;
  };

  /// The package of that name (the default for an empty name); throws "The package does not exist." when
  /// there is none.
  std::shared_ptr<pf::AssetPackage> PackageFor(const std::string& packageName) const;
  /// Takes one use of a pooled record of the key; null when none.
  pf::Object* SpawnPooled(const std::string& cacheKey);
  /// Pools a freshly loaded asset under its key, or takes a use of the record already holding it.
  void Register(const std::string& cacheKey, pf::Object* asset, std::shared_ptr<pf::AssetHandle> handle);
  /// The shared steps of every asynchronous load: wait for a load of the key under way, take the pooled
  /// record or load and pool the asset.
  pf::Task<LoadOutcome> LoadPooled(std::string location, pf::AssetType type, std::string packageName,
                                   pf::CancellationToken callerToken, LoadAssetUpdateCallback updateCallback,
                                   pf::Boxed userData);
  pf::Task<void> LoadWithCallbacks(std::string location, pf::AssetType type,
                                   std::shared_ptr<const LoadAssetCallbacks> callbacks, pf::Boxed userData,
                                   std::string packageName);
  pf::Task<void> LoadWithCallback(std::string location, pf::AssetType type, std::function<void(pf::Object*)> callback,
                                  std::string packageName);

  pf::PlayMode m_PlayMode = pf::PlayMode::EditorSimulate;
  pf::VerifyLevel m_VerifyLevel = pf::VerifyLevel::Middle;
  int64_t m_Milliseconds = 30;
  pf::Ref<pf::Transform> m_InstanceRoot;
  pf::CancellationToken CancellationToken;
  std::string m_HostServerURL;
  std::string m_FallbackHostServerURL;
  std::string m_ApplicableGameVersion;
  int32_t m_InternalResourceVersion = 0;
  std::string m_ReadOnlyPath;
  std::string m_ReadWritePath;
  std::string _defaultPackageName = ResourceTexts::kDefaultPackageName;
  int32_t m_DownloadingMaxNum = 10;
  int32_t m_FailedTryAgain = 3;
  std::shared_ptr<pf::AssetPackage> DefaultPackage;
  std::map<std::string, std::shared_ptr<pf::AssetPackage>> m_PackageMap;
  std::unordered_map<std::string, pf::AssetInfo> _assetInfoMap;  // looked up only
  // Shared with the loads under way, so that a load whose frame outlives the manager can still leave it.
  std::shared_ptr<LoadingSet> _assetLoadingList = std::make_shared<LoadingSet>();
  pf::SpawnPoolManager* m_ObjectPoolManager = nullptr;
  pf::SpawnPool<AssetObject>* m_AssetPool = nullptr;
  bool m_Initialized = false;
};

}  // namespace Vantor
