#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/assets/AsyncOperation.h"
#include "platform/assets/RemoteFetcher.h"

namespace Vantor::platform {

class AssetPackage;

/// A package's start in its play mode; ends on the next update of the asset system.
class InitializationOperation : public AsyncOperation {
 public:
  explicit InitializationOperation(std::weak_ptr<AssetPackage> package) : package_(std::move(package)) {}
  /// The version of the manifest the package started with.
  const std::string& packageVersion() const { return packageVersion_; }
  /// A failed operation (a second initialisation, say); it is done when returned.
  static std::shared_ptr<InitializationOperation> Failed(std::string error);

 protected:
  void OnUpdate() override;

 private:
  friend class AssetPackage;
  std::weak_ptr<AssetPackage> package_;
  std::string packageVersion_;
};

/// The content server's package version. Tries the main address, then the fallback.
class UpdatePackageVersionOperation : public AsyncOperation {
 public:
  UpdatePackageVersionOperation(std::weak_ptr<AssetPackage> package, bool appendTimeTicks, int32_t timeout)
      : package_(std::move(package)), appendTimeTicks_(appendTimeTicks), timeout_(timeout) {}
  const std::string& packageVersion() const { return packageVersion_; }

 protected:
  void OnUpdate() override;
  float waitLimitSeconds() const override { return static_cast<float>(2 * timeout_ + 5); }

 private:
  std::weak_ptr<AssetPackage> package_;
  bool appendTimeTicks_;
  int32_t timeout_;
  int32_t attempt_ = 0;
  std::unique_ptr<FetchJob> job_;
  std::string packageVersion_;
};

/// The manifest of a version, checked against its MD5 file before it replaces the one in use.
class UpdatePackageManifestOperation : public AsyncOperation {
 public:
  UpdatePackageManifestOperation(std::weak_ptr<AssetPackage> package, std::string version, bool autoSaveVersion,
                                 int32_t timeout)
      : package_(std::move(package)), version_(std::move(version)), autoSave_(autoSaveVersion), timeout_(timeout) {}
  const std::string& packageVersion() const { return version_; }
  /// Stores the updated version for the next start; false unless the operation succeeded.
  bool SavePackageVersion();

 protected:
  void OnUpdate() override;
  float waitLimitSeconds() const override { return static_cast<float>(4 * timeout_ + 5); }

 private:
  enum class Step : int32_t { Start = 0, FetchHash = 1, FetchManifest = 2 };
  bool StartFetch(const std::string& fileName);
  void Done(AssetPackage& package);

  std::weak_ptr<AssetPackage> package_;
  std::string version_;
  bool autoSave_;
  int32_t timeout_;
  Step step_ = Step::Start;
  int32_t attempt_ = 0;
  std::unique_ptr<FetchJob> job_;
  std::string expectedHash_;
};

/// Removes the cached bundle files that the manifest in use no longer lists.
class ClearUnusedCacheFilesOperation : public AsyncOperation {
 public:
  explicit ClearUnusedCacheFilesOperation(std::weak_ptr<AssetPackage> package) : package_(std::move(package)) {}
  int32_t removedCount() const { return removed_; }

 protected:
  void OnUpdate() override;

 private:
  std::weak_ptr<AssetPackage> package_;
  int32_t removed_ = 0;
};

}  // namespace Vantor::platform
