#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/AssetHandle.h"
#include "platform/assets/AssetInfo.h"
#include "platform/assets/AssetTypes.h"
#include "platform/assets/PackageOperations.h"
#include "platform/core/Boxed.h"
#include "platform/core/Object.h"
#include "platform/runtime/Cancellation.h"
#include "platform/runtime/Task.h"
#include "platform/scene/Fwd.h"
#include "platform/scene/Template.h"

namespace Vantor {

namespace pf = platform;

/// Where an asset stands, as HasAsset answers it.
enum class HasAssetResult : uint8_t {
  NotExist = 0,
  AssetOnline = 1,
  AssetOnDisk = 2,
  AssetOnFileSystem = 3,
  BinaryOnDisk = 4,
  BinaryOnFileSystem = 5,
  Valid = 6,
};

/// Why a load failed, as the failure callbacks get it.
enum class LoadResourceStatus : uint8_t {
  Success = 0,
  NotExist = 1,
  NotReady = 2,
  DependencyError = 3,
  TypeError = 4,
  AssetError = 5,
};

using LoadAssetSuccessCallback =
    std::function<void(const std::string& assetName, pf::Object* asset, float duration, const pf::Boxed& userData)>;
using LoadAssetFailureCallback = std::function<void(const std::string& assetName, LoadResourceStatus status,
                                                    const std::string& errorMessage, const pf::Boxed& userData)>;
using LoadAssetUpdateCallback =
    std::function<void(const std::string& assetName, float progress, const pf::Boxed& userData)>;

/// The three callbacks of a load with callbacks; any may be empty. Without a failure callback a failed load
/// raises its message instead (logged, as the load runs on its own).
struct LoadAssetCallbacks {
  LoadAssetSuccessCallback m_LoadAssetSuccessCallback;
  LoadAssetFailureCallback m_LoadAssetFailureCallback;
  LoadAssetUpdateCallback m_LoadAssetUpdateCallback;
};

/// The asset type a typed load asks the package for. The manifest decides what an asset loads as, so a typed
/// load asks for any type and the cast to T filters: an asset of another type gives null without an error.
template <typename T>
inline constexpr pf::AssetType kAssetTypeOf = pf::AssetType::Unknown;

class ResourceModule;

/// The gateway to the asset system that the resource module configures and the loading facade goes
/// through. Every query and load takes a location and a package name; an empty name means the default
/// package. Argument faults throw ArgumentError with the texts of ResourceTexts.h.
class IResourceManager {
 public:
  virtual ~IResourceManager() = default;

  virtual std::string ApplicableGameVersion() const = 0;
  virtual int32_t InternalResourceVersion() const = 0;
  virtual pf::PlayMode PlayMode() const = 0;
  virtual void set_PlayMode(pf::PlayMode mode) = 0;
  virtual pf::VerifyLevel VerifyLevel() const = 0;
  virtual void set_VerifyLevel(pf::VerifyLevel level) = 0;
  virtual int32_t DownloadingMaxNum() const = 0;
  virtual void set_DownloadingMaxNum(int32_t count) = 0;
  virtual int32_t FailedTryAgain() const = 0;
  virtual void set_FailedTryAgain(int32_t count) = 0;
  virtual const std::string& ReadOnlyPath() const = 0;
  virtual const std::string& ReadWritePath() const = 0;
  virtual void SetReadOnlyPath(const std::string& path) = 0;
  virtual void SetReadWritePath(const std::string& path) = 0;

  virtual void Initialize() = 0;
  virtual void Shutdown() = 0;
  virtual void SetHostServerURL(const std::string& url) = 0;
  virtual bool SavePackageVersion() = 0;
  /// The package's start in the play mode in force; null when it was started already or the mode is unknown.
  virtual pf::Task<std::shared_ptr<pf::InitializationOperation>> InitPackage(std::string packageName,
                                                                             std::string simulatePipeline) = 0;

  virtual const std::string& DefaultPackageName() const = 0;
  virtual void set_DefaultPackageName(const std::string& name) = 0;
  virtual int64_t Milliseconds() const = 0;
  virtual void set_Milliseconds(int64_t milliseconds) = 0;
  virtual pf::Transform* InstanceRoot() const = 0;
  virtual void set_InstanceRoot(pf::Transform* root) = 0;
  virtual const std::string& HostServerURL() const = 0;
  virtual void set_HostServerURL(const std::string& url) = 0;

  virtual float AssetAutoReleaseInterval() const = 0;
  virtual void set_AssetAutoReleaseInterval(float seconds) = 0;
  virtual int32_t AssetCapacity() const = 0;
  virtual void set_AssetCapacity(int32_t capacity) = 0;
  virtual float AssetExpireTime() const = 0;
  virtual void set_AssetExpireTime(float seconds) = 0;
  virtual int32_t AssetPriority() const = 0;
  virtual void set_AssetPriority(int32_t priority) = 0;

  /// Gives back one use of a pooled asset.
  virtual void UnloadAsset(const pf::Object* asset) = 0;
  virtual void UnloadUnusedAssets() = 0;
  virtual void ForceUnloadAllAssets() = 0;

  virtual HasAssetResult HasAsset(const std::string& location, const std::string& packageName = "") = 0;
  virtual bool CheckLocationValid(const std::string& location, const std::string& packageName = "") = 0;
  virtual std::vector<pf::AssetInfo> GetAssetInfos(const std::string& tag, const std::string& packageName = "") = 0;
  virtual std::vector<pf::AssetInfo> GetAssetInfos(const std::vector<std::string>& tags,
                                                   const std::string& packageName = "") = 0;
  virtual pf::AssetInfo GetAssetInfo(const std::string& location, const std::string& packageName = "") = 0;

  /// A new handle of the package, not pooled: the caller releases it.
  virtual std::shared_ptr<pf::AssetHandle> GetHandleSync(const std::string& location, pf::AssetType type,
                                                         const std::string& packageName = "") = 0;
  virtual std::shared_ptr<pf::AssetHandle> GetHandleAsync(const std::string& location, pf::AssetType type,
                                                          const std::string& packageName = "") = 0;

  /// Pooled load that reports through callbacks; runs on its own. Throws for an empty location or null callbacks.
  virtual void LoadAssetAsync(const std::string& location, int32_t priority,
                              std::shared_ptr<const LoadAssetCallbacks> callbacks, pf::Boxed userData = {},
                              const std::string& packageName = "") = 0;
  virtual void LoadAssetAsync(const std::string& location, pf::AssetType type, int32_t priority,
                              std::shared_ptr<const LoadAssetCallbacks> callbacks, pf::Boxed userData = {},
                              const std::string& packageName = "") = 0;
  /// Pooled synchronous load; null when it fails.
  virtual pf::Object* LoadAsset(const std::string& location, pf::AssetType type,
                                const std::string& packageName = "") = 0;
  /// Pooled load that hands the asset (null on failure) to the callback.
  virtual void LoadAsset(const std::string& location, pf::AssetType type, std::function<void(pf::Object*)> callback,
                         const std::string& packageName = "") = 0;
  /// Pooled awaitable load; null on failure (logged). The token (and the manager's end) cancels it.
  virtual pf::Task<pf::Object*> LoadAssetAsync(std::string location, pf::AssetType type,
                                               pf::CancellationToken cancellationToken,
                                               std::string packageName = "") = 0;
  /// Not supported: throw ArgumentError for an empty location, std::logic_error otherwise.
  virtual void LoadSubAssetsSync(const std::string& location, const std::string& packageName = "") = 0;
  virtual void LoadSubAssetsAsync(const std::string& location, const std::string& packageName = "") = 0;

  // --- the typed forms take the asset type from T and give the asset as T (null when it is of another type)
  template <typename T>
  std::shared_ptr<pf::AssetHandle> GetHandleSync(const std::string& location, const std::string& packageName = "") {
    return GetHandleSync(location, kAssetTypeOf<T>, packageName);
  }
  template <typename T>
  std::shared_ptr<pf::AssetHandle> GetHandleAsync(const std::string& location, const std::string& packageName = "") {
    return GetHandleAsync(location, kAssetTypeOf<T>, packageName);
  }
  template <typename T>
  T* LoadAsset(const std::string& location, const std::string& packageName = "") {
    return dynamic_cast<T*>(LoadAsset(location, kAssetTypeOf<T>, packageName));
  }
  template <typename T>
  void LoadAsset(const std::string& location, std::function<void(T*)> callback, const std::string& packageName = "") {
    LoadAsset(
        location, kAssetTypeOf<T>,
        [callback = std::move(callback)](pf::Object* asset) {
          if (callback) callback(dynamic_cast<T*>(asset));
        },
        packageName);
  }
  template <typename T>
  pf::Task<T*> LoadAssetAsync(std::string location, pf::CancellationToken cancellationToken,
                              std::string packageName = "") {
    return Cast<T>(
        LoadAssetAsync(std::move(location), kAssetTypeOf<T>, std::move(cancellationToken), std::move(packageName)));
  }

 private:
  template <typename T>
  static pf::Task<T*> Cast(pf::Task<pf::Object*> load) {
    pf::Object* asset = co_await load;
    co_return dynamic_cast<T*>(asset);
  }
};

}  // namespace Vantor
