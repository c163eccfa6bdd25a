#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/assets/AssetHandle.h"
#include "platform/assets/AssetInfo.h"
#include "platform/assets/AssetTypes.h"
#include "platform/assets/PackageManifest.h"
#include "platform/assets/Services.h"
#include "platform/scene/Scene.h"

namespace Vantor::platform {

class InitializationOperation;
class UpdatePackageVersionOperation;
class UpdatePackageManifestOperation;
class ClearUnusedCacheFilesOperation;
class ResourceDownloaderOperation;
class SceneHandle;

/// How a package starts; filled on the stack and passed to InitializeAsync.
struct InitializeParameters {
  PlayMode playMode = PlayMode::Offline;
  VerifyLevel cacheVerifyLevel = VerifyLevel::Middle;
  /// Opens bundles with the front pad (offline, host); without it such bundles are refused.
  std::shared_ptr<IDecryptionServices> decryptionServices;
  /// Host: which bundles ship with the program; default: the files of the built-in folder.
  std::shared_ptr<IBuildinQueryServices> buildinQueryServices;
  /// Host: where the content server keeps its files; required.
  std::shared_ptr<IRemoteServices> remoteServices;
  /// Simulate: the content list (content/content.json); its folder holds the sources.
  std::string simulateManifestFilePath;
  /// Simulate: the folders that "@name/..." sources name.
  std::map<std::string, std::filesystem::path> simulateRoots;
  /// The built-in folder; default <streaming assets>/bundles.
  std::string buildinRootDirectory;
  /// The folder of downloaded content; default <persistent data>/bundles.
  std::string sandboxRootDirectory;
};

/// One named set of content ("DefaultPackage"): its manifest in use, its loaded bundles and assets, and the
/// operations that bring it up to date. Made by AssetSystem::CreatePackage, which owns it.
///
/// Every location goes through the manifest in use, in every play mode: a location is an asset path, its
/// address, or its path without the extension, never a file path ("../x" finds nothing).
class AssetPackage : public std::enable_shared_from_this<AssetPackage> {
 public:
  explicit AssetPackage(std::string packageName);
  ~AssetPackage();
  AssetPackage(const AssetPackage&) = delete;
  AssetPackage& operator=(const AssetPackage&) = delete;

  const std::string& packageName() const { return packageName_; }

  /// Starts the package in a play mode. A second call fails at once.
  std::shared_ptr<InitializationOperation> InitializeAsync(const InitializeParameters& parameters);
  OperationStatus InitializeStatus() const { return initializeStatus_; }
  PlayMode playMode() const { return parameters_.playMode; }
  /// The version of the manifest in use; "" before initialisation.
  std::string GetPackageVersion() const;
  /// The manifest in use, or null.
  const PackageManifest* activeManifest() const { return active_ ? &*active_ : nullptr; }

  // --- what the manifest knows
  bool CheckLocationValid(std::string_view location) const;
  AssetInfo GetAssetInfo(std::string_view location) const;
  std::vector<AssetInfo> GetAssetInfos(std::string_view tag) const;
  std::vector<AssetInfo> GetAssetInfos(const std::vector<std::string>& tags) const;
  /// True in host mode when the asset's bundle is neither built in nor cached.
  bool IsNeedDownloadFromRemote(std::string_view location) const;
  bool IsNeedDownloadFromRemote(const AssetInfo& info) const;

  // --- loads. A handle always comes back; a bad location gives a failed one with the reason.
  /// `type` Unknown loads whatever the manifest says; another type must match it.
  std::shared_ptr<AssetHandle> LoadAssetSync(std::string_view location, AssetType type = AssetType::Unknown);
  std::shared_ptr<AssetHandle> LoadAssetSync(const AssetInfo& info);
  std::shared_ptr<AssetHandle> LoadAssetAsync(std::string_view location, AssetType type = AssetType::Unknown,
                                              uint32_t priority = 0);
  std::shared_ptr<AssetHandle> LoadAssetAsync(const AssetInfo& info, uint32_t priority = 0);
  /// Loads a scene document and opens it through the scene manager. A suspended load stops at 90% until
  /// UnSuspend.
  std::shared_ptr<SceneHandle> LoadSceneAsync(std::string_view location, LoadSceneMode mode = LoadSceneMode::Single,
                                              bool suspendLoad = false, uint32_t priority = 100);
  std::shared_ptr<SceneHandle> LoadSceneSync(std::string_view location, LoadSceneMode mode = LoadSceneMode::Single);

  /// Unloads the assets no handle uses, then the bundles no asset needs.
  void UnloadUnusedAssets();
  /// Unloads every asset and bundle; every handle reads as invalid afterwards, and loads under way end as
  /// failed without calling their callbacks.
  void ForceUnloadAllAssets();
  int32_t loadedAssetCount() const { return static_cast<int32_t>(providers_.size()); }
  int32_t loadedBundleCount() const { return static_cast<int32_t>(bundles_.size()); }

  // --- updates (host mode; the other modes answer at once with what they have)
  /// Asks the content server for its package version ("PackageManifest_<package>.version").
  std::shared_ptr<UpdatePackageVersionOperation> UpdatePackageVersionAsync(bool appendTimeTicks = true,
                                                                           int32_t timeout = 60);
  /// Brings the manifest of that version into use: from the local copy when it checks out, else from the
  /// server (its MD5 file first). A damaged manifest leaves the one in use.
  std::shared_ptr<UpdatePackageManifestOperation> UpdatePackageManifestAsync(std::string packageVersion,
                                                                             bool autoSaveVersion = true,
                                                                             int32_t timeout = 60);
  /// A downloader of every bundle of the manifest in use that is neither built in nor cached.
  /// `failedTryAgain` is how often a failed file is tried again; `timeout` bounds each file, in seconds.
  std::shared_ptr<ResourceDownloaderOperation> CreateResourceDownloader(int32_t downloadingMaxNumber,
                                                                        int32_t failedTryAgain, int32_t timeout = 60);
  /// Stores the version in use, so that the next start uses its manifest. False outside host mode or
  /// when the file cannot be written.
  bool SavePackageVersion();
  /// Removes cached bundle files that the manifest in use does not list.
  std::shared_ptr<ClearUnusedCacheFilesOperation> ClearUnusedCacheFilesAsync();
  /// Removes everything this package downloaded or saved.
  void ClearPackageSandbox();

  std::filesystem::path buildinPackageRoot() const;
  std::filesystem::path sandboxPackageRoot() const;
  std::filesystem::path cacheFilesRoot() const { return sandboxPackageRoot() / "CacheFiles"; }
  std::filesystem::path manifestFilesRoot() const { return sandboxPackageRoot() / "ManifestFiles"; }

  /// Advances the asynchronous loads; the asset system calls it once a frame.
  void Update();

 private:
  friend class AssetHandle;
  friend class InitializationOperation;
  friend class UpdatePackageVersionOperation;
  friend class UpdatePackageManifestOperation;
  friend class ClearUnusedCacheFilesOperation;

  struct LoadedBundle {
    std::string fileName;
    std::unordered_map<std::string, std::vector<uint8_t>> entries;  // by asset path; looked up only
  };

  bool Initialize(std::string& error);
  std::optional<PackageManifest> ReadManifest(const std::filesystem::path& folder, const std::string& version,
                                              std::string& error) const;
  bool WriteSavedVersion(const std::string& version);
  AssetInfo MakeInfo(const AssetDesc& asset, std::string location) const;
  std::shared_ptr<AssetHandle> Load(const AssetInfo& info, AssetType type, bool sync);
  std::shared_ptr<AssetHandle> FailedHandle(const AssetInfo& info, std::string error);
  void Advance(detail::AssetProvider& provider);
  void AdvanceStep(detail::AssetProvider& provider);
  void CompleteNow(const std::shared_ptr<detail::AssetProvider>& provider);
  void Finish(detail::AssetProvider& provider, bool succeed, std::string error);
  /// The file of a bundle on this device, or nothing.
  std::optional<std::filesystem::path> FindBundleFile(const BundleDesc& bundle, bool* builtin = nullptr) const;
  std::shared_ptr<LoadedBundle> OpenBundle(const BundleDesc& bundle, std::string& error);
  void SetActiveManifest(PackageManifest manifest);
  std::filesystem::path buildinRoot() const;
  std::filesystem::path sandboxRoot() const;

  std::string packageName_;
  InitializeParameters parameters_;
  OperationStatus initializeStatus_ = OperationStatus::None;
  std::optional<PackageManifest> active_;
  std::vector<std::filesystem::path> simulateSources_;                              // simulate mode: by asset index
  std::map<std::string, std::shared_ptr<LoadedBundle>> bundles_;                    // by bundle name
  std::vector<std::shared_ptr<detail::AssetProvider>> providers_;                   // load order
  std::unordered_map<std::string, std::shared_ptr<detail::AssetProvider>> byPath_;  // looked up only
};

}  // namespace Vantor::platform
