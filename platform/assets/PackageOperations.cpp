#include "platform/assets/PackageOperations.h"

#include <algorithm>
#include <set>

#include "platform/assets/AssetPackage.h"
#include "platform/assets/AssetSystem.h"
#include "platform/core/Clock.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/crypto/Md5.h"

namespace fs = std::filesystem;

namespace Vantor::platform {
namespace {

constexpr const char* kPackageGone = "The package was destroyed";

std::string Text(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

}  // namespace

// ---------------------------------------------------------------- initialisation

std::shared_ptr<InitializationOperation> InitializationOperation::Failed(std::string error) {
  auto operation = std::make_shared<InitializationOperation>(std::weak_ptr<AssetPackage>());
  AssetSystem::LogError(error);
  operation->Finish(false, std::move(error));
  return operation;
}

void InitializationOperation::OnUpdate() {
  auto package = package_.lock();
  if (!package) {
    Finish(false, kPackageGone);
    return;
  }
  std::string error;
  const bool ok = package->Initialize(error);
  package->initializeStatus_ = ok ? OperationStatus::Succeed : OperationStatus::Failed;
  packageVersion_ = package->GetPackageVersion();
  if (!ok) AssetSystem::LogError(Format("Package {0} failed to initialize: {1}", package->packageName(), error));
  Finish(ok, error);
}

// ---------------------------------------------------------------- remote version

void UpdatePackageVersionOperation::OnUpdate() {
  auto package = package_.lock();
  if (!package) {
    Finish(false, kPackageGone);
    return;
  }
  if (package->InitializeStatus() != OperationStatus::Succeed) {
    Finish(false, Format("Package {0} is not initialized", package->packageName()));
    return;
  }
  if (package->playMode() != PlayMode::Host) {
    // Content that ships with the program is its own latest version.
    packageVersion_ = package->GetPackageVersion();
    Finish(true);
    return;
  }
  IRemoteServices& remote = *package->parameters_.remoteServices;
  const std::string fileName = PackageManifest::VersionFileName(package->packageName());
  if (!job_) {
    std::string url = attempt_ == 0 ? remote.GetRemoteMainURL(fileName) : remote.GetRemoteFallbackURL(fileName);
    if (appendTimeTicks_) {
      url += '?';
      url += std::to_string(Clock::NowUtcMs());
    }
    job_ = AssetSystem::fetcher().Fetch(url, timeout_, PackageManifest::kMaxLineFileBytes);
  }
  if (!job_->isDone()) return;
  if (job_->succeeded()) {
    const std::string version(Trim(Text(job_->bytes())));
    job_.reset();
    if (!IsSafeFileName(version)) {
      Finish(false, Format("The content server gave a bad package version \"{0}\"", version));
      return;
    }
    packageVersion_ = version;
    Finish(true);
    return;
  }
  const std::string error = job_->error();
  job_.reset();
  if (attempt_ == 0 && remote.GetRemoteFallbackURL(fileName) != remote.GetRemoteMainURL(fileName)) {
    attempt_ = 1;  // the fallback address on the next frame
    return;
  }
  Finish(false, Format("Failed to get the package version of {0}: {1}", package->packageName(), error));
}

// ---------------------------------------------------------------- remote manifest

bool UpdatePackageManifestOperation::StartFetch(const std::string& fileName) {
  auto package = package_.lock();
  if (!package) return false;
  IRemoteServices& remote = *package->parameters_.remoteServices;
  const std::string url = attempt_ == 0 ? remote.GetRemoteMainURL(fileName) : remote.GetRemoteFallbackURL(fileName);
  const uint64_t cap =
      step_ == Step::FetchHash ? PackageManifest::kMaxLineFileBytes : PackageManifest::kMaxManifestBytes;
  job_ = AssetSystem::fetcher().Fetch(url, timeout_, cap);
  return true;
}

void UpdatePackageManifestOperation::Done(AssetPackage& package) {
  if (autoSave_) package.WriteSavedVersion(version_);
  Finish(true);
}

bool UpdatePackageManifestOperation::SavePackageVersion() {
  auto package = package_.lock();
  if (!package || status() != OperationStatus::Succeed) return false;
  return package->WriteSavedVersion(version_);
}

void UpdatePackageManifestOperation::OnUpdate() {
  auto package = package_.lock();
  if (!package) {
    Finish(false, kPackageGone);
    return;
  }
  const std::string& name = package->packageName();
  if (step_ == Step::Start) {
    if (package->InitializeStatus() != OperationStatus::Succeed) {
      Finish(false, Format("Package {0} is not initialized", name));
      return;
    }
    if (!IsSafeFileName(version_)) {
      Finish(false, Format("Bad package version \"{0}\"", version_));
      return;
    }
    if (package->playMode() != PlayMode::Host) {
      Finish(true);
      return;
    }
    if (package->GetPackageVersion() == version_) {
      Done(*package);
      return;
    }
    std::string why;
    if (auto local = package->ReadManifest(package->manifestFilesRoot(), version_, why)) {
      package->SetActiveManifest(std::move(*local));
      Done(*package);
      return;
    }
    step_ = Step::FetchHash;
    StartFetch(PackageManifest::HashFileName(name, version_));
    return;
  }

  if (!job_ || !job_->isDone()) return;
  const bool ok = job_->succeeded();
  const std::string error = job_->error();
  std::string body = Text(job_->bytes());
  job_.reset();
  const std::string fileName = step_ == Step::FetchHash ? PackageManifest::HashFileName(name, version_)
                                                        : PackageManifest::ManifestFileName(name, version_);
  if (!ok) {
    IRemoteServices& remote = *package->parameters_.remoteServices;
    if (attempt_ == 0 && remote.GetRemoteFallbackURL(fileName) != remote.GetRemoteMainURL(fileName)) {
      attempt_ = 1;
      StartFetch(fileName);
      return;
    }
    Finish(false, Format("Failed to download {0}: {1}", fileName, error));
    return;
  }
  attempt_ = 0;
  if (step_ == Step::FetchHash) {
    expectedHash_ = std::string(Trim(body));
    if (!Md5::IsDigestText(expectedHash_)) {
      Finish(false, Format("The content server gave a bad MD5 file {0}; the manifest in use is kept", fileName));
      return;
    }
    step_ = Step::FetchManifest;
    StartFetch(PackageManifest::ManifestFileName(name, version_));
    return;
  }
  // A damaged manifest never replaces the one in use.
  if (Md5::ToHex(Md5::Hash(body), false) != expectedHash_) {
    Finish(false, Format("The manifest {0} does not match its MD5 file; the manifest in use is kept", fileName));
    return;
  }
  std::string why;
  auto manifest = PackageManifest::FromJson(body, &why);
  if (manifest && (manifest->packageName != name || manifest->packageVersion != version_))
    why = Format("it names {0} {1}", manifest->packageName, manifest->packageVersion), manifest.reset();
  if (!manifest) {
    Finish(false, Format("The manifest {0} cannot be used ({1}); the manifest in use is kept", fileName, why));
    return;
  }
  const fs::path folder = package->manifestFilesRoot();
  if (!WriteFileAtomically(folder / fileName, body, &why) ||
      !WriteFileAtomically(folder / PackageManifest::HashFileName(name, version_), expectedHash_, &why))
    AssetSystem::LogError(Format("Package {0}: cannot keep the manifest locally: {1}", name, why));
  package->SetActiveManifest(std::move(*manifest));
  Done(*package);
}

// ---------------------------------------------------------------- cache clean-up

void ClearUnusedCacheFilesOperation::OnUpdate() {
  auto package = package_.lock();
  if (!package) {
    Finish(false, kPackageGone);
    return;
  }
  const PackageManifest* manifest = package->activeManifest();
  if (package->playMode() != PlayMode::Host || manifest == nullptr) {
    Finish(true);
    return;
  }
  std::set<std::string> used;
  for (const BundleDesc& bundle : manifest->bundleList) used.insert(bundle.fileName);
  std::error_code ec;
  std::vector<fs::path> unused;
  for (const auto& entry : fs::directory_iterator(package->cacheFilesRoot(), ec)) {
    if (used.count(entry.path().filename().string()) == 0) unused.push_back(entry.path());
  }
  for (const fs::path& path : unused) {
    if (fs::remove_all(path, ec) > 0) ++removed_;
  }
  Finish(true);
}

}  // namespace Vantor::platform
