#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "assets/ResourceManager.h"
#include "foundation/SceneSingleton.h"
#include "platform/assets/PackageOperations.h"
#include "platform/assets/ResourceDownloaderOperation.h"
#include "platform/assets/SceneHandle.h"
#include "platform/framework/SpawnPoolManager.h"

namespace Vantor {

/// Where downloaded content lives.
enum class ReadWritePathType : uint8_t { Unspecified = 0, TemporaryCache = 1, PersistentData = 2 };

/// The asset settings and the package operations of the start-up states, over ResourceManager; it forwards
/// loads and queries, and unloads unused assets on a timer in its update.
///
/// Unloading, counted in unscaled time: without requests every 300 s; a requested unload
/// (UnloadUnusedAssets) once 60 s have passed since the last one; a forced one (ForceUnloadUnusedAssets) in
/// the next update. An unload releases the unused pooled assets and lets each started package drop what no
/// handle uses; it counts as done in the following frame, and a collection asked with it (performGCCollect)
/// runs then: every pool of the module's pool manager lets go of its unused records.
///
/// The module owns the pool manager that the asset pool lives in and drives its automatic release each frame.
class ResourceModule : public SceneSingleton<ResourceModule> {
 public:
  static constexpr int32_t DefaultPriority = 0;

  ResourceModule();
  ~ResourceModule() override;

  /// Takes (or adds) the ResourceManager of this object, sets its paths and settings (always host mode, with
  /// `url` as the content server) and initialises it. Once, before any package operation.
  void Init(const std::string& url);
  /// Shuts the manager down; also run when the module is destroyed.
  void Shutdown();
  bool IsInited() const { return m_IsInited; }
  IResourceManager* resourceManager() const { return m_ResourceManager.get(); }

  // --- settings
  /// Always host: the field is kept, writes to the property are ignored.
  pf::PlayMode PlayMode() const { return pf::PlayMode::Host; }
  void set_PlayMode(pf::PlayMode mode) { (void)mode; }
  pf::PlayMode playMode = pf::PlayMode::EditorSimulate;
  std::string packageName = ResourceTexts::kDefaultPackageName;
  std::string PackageVersion;
  bool m_UpdatableWhilePlaying = false;
  pf::VerifyLevel VerifyLevel = pf::VerifyLevel::Middle;
  ReadWritePathType m_ReadWritePathType = ReadWritePathType::Unspecified;
  int64_t Milliseconds = 30;
  int32_t m_DownloadingMaxNum = 10;
  int32_t m_FailedTryAgain = 3;
  int32_t DownloadingTimeout = 60;
  float m_MinUnloadUnusedAssetsInterval = 60.0f;
  float m_MaxUnloadUnusedAssetsInterval = 300.0f;
  std::shared_ptr<pf::ResourceDownloaderOperation> Downloader;

  float AssetAutoReleaseInterval() const;
  void set_AssetAutoReleaseInterval(float seconds);
  int32_t AssetCapacity() const;
  void set_AssetCapacity(int32_t capacity);
  float AssetExpireTime() const;
  void set_AssetExpireTime(float seconds);
  int32_t AssetPriority() const;
  void set_AssetPriority(int32_t priority);
  /// The manager's paths; empty without a manager.
  std::string ReadOnlyPath() const;
  std::string ReadWritePath() const;
  std::string ApplicableGameVersion() const;
  int32_t InternalResourceVersion() const;

  // --- package operations (an empty package name means `packageName`)
  void SetHostServerURL(const std::string& url);
  bool SavePackageVersion();
  /// Null, with "Resource component is invalid." logged, before Init.
  pf::Task<std::shared_ptr<pf::InitializationOperation>> InitPackage(std::string customPackageName,
                                                                     std::string simulatePipeline = "");
  /// "" before Init or for a package that does not exist.
  std::string GetPackageVersion(const std::string& customPackageName = "") const;
  std::shared_ptr<pf::UpdatePackageVersionOperation> UpdatePackageVersionAsync(
      bool appendTimeTicks = true, int32_t timeout = 60, const std::string& customPackageName = "");
  std::shared_ptr<pf::UpdatePackageManifestOperation> UpdatePackageManifestAsync(
      const std::string& packageVersion, bool autoSaveVersion = true, int32_t timeout = 60,
      const std::string& customPackageName = "");
  std::shared_ptr<pf::ResourceDownloaderOperation> CreateResourceDownloader(const std::string& customPackageName = "");
  std::shared_ptr<pf::ClearUnusedCacheFilesOperation> ClearUnusedCacheFilesAsync(
      const std::string& customPackageName = "");
  void ClearSandbox(const std::string& customPackageName = "");

  // --- queries, forwarded (false, NotExist, empty before Init)
  HasAssetResult HasAsset(const std::string& location, const std::string& packageName = "");
  bool CheckLocationValid(const std::string& location, const std::string& packageName = "");
  std::vector<pf::AssetInfo> GetAssetInfos(const std::string& tag, const std::string& packageName = "");
  std::vector<pf::AssetInfo> GetAssetInfos(const std::vector<std::string>& tags, const std::string& packageName = "");
  pf::AssetInfo GetAssetInfo(const std::string& location, const std::string& packageName = "");

  // --- loads
  /// The default package's scene load; null before Init.
  std::shared_ptr<pf::SceneHandle> LoadSceneAsync(const std::string& location,
                                                  pf::LoadSceneMode sceneMode = pf::LoadSceneMode::Single,
                                                  bool suspendLoad = false, uint32_t priority = 100);
  /// An empty location logs "Asset name is invalid." and does nothing.
  void LoadAssetAsync(const std::string& location, pf::AssetType type, int32_t priority,
                      std::shared_ptr<const LoadAssetCallbacks> callbacks, pf::Boxed userData = {},
                      const std::string& packageName = "");
  void LoadAssetAsync(const std::string& location, pf::AssetType type,
                      std::shared_ptr<const LoadAssetCallbacks> callbacks, pf::Boxed userData = {},
                      const std::string& packageName = "") {
    LoadAssetAsync(location, type, DefaultPriority, std::move(callbacks), std::move(userData), packageName);
  }
  /// An empty location logs "Asset name is invalid." and gives null.
  template <typename T>
  T* LoadAsset(const std::string& location, const std::string& packageName = "") {
    if (!CheckName(location) || !m_ResourceManager) return nullptr;
    return m_ResourceManager->LoadAsset<T>(location, packageName);
  }
  template <typename T>
  void LoadAsset(const std::string& location, std::function<void(T*)> callback, const std::string& packageName = "") {
    if (!CheckName(location) || !m_ResourceManager) return;
    m_ResourceManager->LoadAsset<T>(location, std::move(callback), packageName);
  }
  template <typename T>
  pf::Task<T*> LoadAssetAsync(std::string location, pf::CancellationToken cancellationToken = {},
                              std::string packageName = "") {
    if (!m_ResourceManager) return pf::Task<T*>::FromResult(nullptr);
    return m_ResourceManager->LoadAssetAsync<T>(std::move(location), std::move(cancellationToken),
                                                std::move(packageName));
  }
  /// A new synchronous handle of the package (not pooled); null before Init.
  template <typename T>
  std::shared_ptr<pf::AssetHandle> GetHandleSync(const std::string& location, const std::string& packageName = "") {
    return m_ResourceManager ? m_ResourceManager->GetHandleSync<T>(location, packageName) : nullptr;
  }
  /// A new asynchronous handle of the module's package (the given name is not used); null before Init.
  template <typename T>
  std::shared_ptr<pf::AssetHandle> GetHandleAsync(const std::string& location, const std::string& packageName = "") {
    (void)packageName;
    return m_ResourceManager ? m_ResourceManager->GetHandleAsync<T>(location, this->packageName) : nullptr;
  }
  /// Handles made straight by the asset system, of the default package for an empty name; null without one.
  template <typename T>
  std::shared_ptr<pf::AssetHandle> LoadAssetAsyncHandle(const std::string& location,
                                                        const std::string& packageName = "") {
    auto package = PackageOf(packageName);
    return package ? package->LoadAssetAsync(location, kAssetTypeOf<T>, 0) : nullptr;
  }
  template <typename T>
  std::shared_ptr<pf::AssetHandle> LoadAssetGetOperation(const std::string& location,
                                                         const std::string& packageName = "") {
    auto package = PackageOf(packageName);
    return package ? package->LoadAssetSync(location, kAssetTypeOf<T>) : nullptr;
  }

  // --- unloading
  /// Gives one use of a pooled asset back; nothing for null.
  void UnloadAsset(const pf::Object* asset);
  /// Asks for an unload once 60 s have passed since the last one.
  void UnloadUnusedAssets(bool performGCCollect);
  /// Asks for an unload in the next update.
  void ForceUnloadUnusedAssets(bool performGCCollect);
  /// The pools the asset pool lives in.
  pf::SpawnPoolManager& objectPoolManager() { return *m_ObjectPoolManager; }

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  /// The engine's unloading of unused assets: its work runs when started; it is done a frame later.
  struct UnloadOperation {
    int32_t startFrame = 0;
    bool isDone() const;
  };
  static bool CheckName(const std::string& location);
  std::shared_ptr<pf::AssetPackage> PackageOf(const std::string& customPackageName) const;
  const std::string& NameOr(const std::string& customPackageName) const {
    return customPackageName.empty() ? packageName : customPackageName;
  }

  pf::Ref<ResourceManager> m_ResourceManager;
  std::unique_ptr<pf::SpawnPoolManager> m_ObjectPoolManager;
  bool m_IsInited = false;
  bool m_ForceUnloadUnusedAssets = false;
  bool m_PreorderUnloadUnusedAssets = false;
  bool m_PerformGCCollect = false;
  std::unique_ptr<UnloadOperation> m_AsyncOperation;
  float m_LastUnloadUnusedAssetsOperationElapseSeconds = 0.0f;
  float m_AssetAutoReleaseInterval = 60.0f;
  int32_t m_AssetCapacity = 64;
  float m_AssetExpireTime = 60.0f;
  int32_t m_AssetPriority = 0;
};

}  // namespace Vantor
