/*
 * Finds, opens, checks and unloads the assets of one package, using the manifest held in active_.
 * Initialize chooses that manifest by play mode, and queries and loads then resolve locations
 * against it. A load gets a provider shared by asset path, which Advance takes through two steps,
 * opening the bundle and then making the object, before Finish tells the handles. Update does one
 * step per call, while a synchronous load loops until the end. Opened bundles stay in bundles_
 * until an unload finds no provider that needs them.
 */
#include "platform/assets/AssetPackage.h"

#include <algorithm>
#include <set>

#include "platform/assets/AssetFactory.h"
#include "platform/assets/AssetSystem.h"
#include "platform/assets/BundleFile.h"
#include "platform/assets/ContentList.h"
#include "platform/assets/PackageOperations.h"
#include "platform/assets/ResourceDownloaderOperation.h"
#include "platform/assets/SceneHandle.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/crypto/Md5.h"
#include "platform/runtime/Application.h"

namespace fs = std::filesystem;

namespace Vantor::platform {

AssetPackage::AssetPackage(std::string packageName) : packageName_(std::move(packageName)) {}

// Handles share the providers and may outlive the package, so they are marked destroyed here and
// read as invalid afterwards.
AssetPackage::~AssetPackage() { ForceUnloadAllAssets(); }

std::shared_ptr<InitializationOperation> AssetPackage::InitializeAsync(const InitializeParameters& parameters) {
  // Parameters are accepted only while the status is still None. A second call, even during
  // start-up, gets a failed operation and leaves parameters_ untouched.
  if (initializeStatus_ != OperationStatus::None)
    return InitializationOperation::Failed(Format("Package {0} is initialized already", packageName_));
  parameters_ = parameters;
  initializeStatus_ = OperationStatus::Processing;
  // The operation gets a weak reference and so does not keep the package alive. The package must
  // be owned by a shared_ptr, since weak_from_this is empty otherwise.
  auto operation = std::make_shared<InitializationOperation>(weak_from_this());
  InitializationOperation::Start(operation);
  return operation;
}

std::string AssetPackage::GetPackageVersion() const { return active_ ? active_->packageVersion : std::string(); }

fs::path AssetPackage::buildinRoot() const {
  return parameters_.buildinRootDirectory.empty() ? BuiltinFiles::DefaultRoot()
                                                  : fs::path(parameters_.buildinRootDirectory);
}
fs::path AssetPackage::sandboxRoot() const {
  return parameters_.sandboxRootDirectory.empty()
             ? fs::path(Application::persistentDataPath()) / BuiltinFiles::kRootFolderName
             : fs::path(parameters_.sandboxRootDirectory);
}
fs::path AssetPackage::buildinPackageRoot() const { return buildinRoot() / packageName_; }
fs::path AssetPackage::sandboxPackageRoot() const { return sandboxRoot() / packageName_; }

// ---------------------------------------------------------------- start-up

std::optional<PackageManifest> AssetPackage::ReadManifest(const fs::path& folder, const std::string& version,
                                                          std::string& error) const {
  // The version becomes part of the file names read below, so it is tested before any path is
  // built from it.
  if (!IsSafeFileName(version)) {
    error = Format("bad package version \"{0}\"", version);
    return std::nullopt;
  }
  auto json = ReadWholeFile(folder / PackageManifest::ManifestFileName(packageName_, version), &error);
  if (!json) return std::nullopt;
  auto hash = ReadWholeFile(folder / PackageManifest::HashFileName(packageName_, version), &error);
  if (!hash) return std::nullopt;
  // The MD5 covers the manifest text exactly as read, before parsing, so a damaged file is refused
  // early. The hash file is trimmed so that a line end after the digest does not count as a
  // difference.
  if (std::string(Trim(*hash)) != Md5::ToHex(Md5::Hash(*json), false)) {
    error = Format("the manifest of version {0} does not match its MD5 file", version);
    return std::nullopt;
  }
  auto manifest = PackageManifest::FromJson(*json, &error);
  if (!manifest) return std::nullopt;
  // A matching digest proves only that the two files belong together. This test also refuses a
  // pair stored under the name of another package or version.
  if (manifest->packageName != packageName_ || manifest->packageVersion != version) {
    error = Format("the manifest names {0} {1}", manifest->packageName, manifest->packageVersion);
    return std::nullopt;
  }
  return manifest;
}

bool AssetPackage::Initialize(std::string& error) {
  switch (parameters_.playMode) {
    case PlayMode::EditorSimulate: {
      if (parameters_.simulateManifestFilePath.empty()) {
        error = "Simulate mode needs the content list";
        return false;
      }
      const fs::path list(parameters_.simulateManifestFilePath);
      auto build = ContentList::Load(list, list.parent_path(), parameters_.simulateRoots, false, &error);
      if (!build) return false;
      if (build->packageName != packageName_) {
        error = Format("The content list describes package {0}, not {1}", build->packageName, packageName_);
        return false;
      }
      std::vector<fs::path> sources;
      PackageManifest manifest = build->ToSimulatedManifest(sources);
      // The sources run parallel to the manifest's assetList: the file at index 3 belongs to asset
      // 3. AdvanceStep relies on this, so both must come from the same build.
      simulateSources_ = std::move(sources);
      SetActiveManifest(std::move(manifest));
      return true;
    }
    case PlayMode::Offline:
    case PlayMode::Host: {
      if (parameters_.playMode == PlayMode::Host && !parameters_.remoteServices) {
        error = "Host play mode needs remote services";
        return false;
      }
      if (parameters_.playMode == PlayMode::Host) {
        // A version saved after an update wins over the built-in one, when its manifest still checks out.
        std::string why;
        // A missing version file is the normal state before the first update, so it falls through
        // to the built-in manifest without a warning. Only a saved version whose manifest fails
        // its checks is logged.
        if (auto saved = ReadWholeFile(manifestFilesRoot() / PackageManifest::VersionFileName(packageName_), &why)) {
          if (auto manifest = ReadManifest(manifestFilesRoot(), std::string(Trim(*saved)), why)) {
            SetActiveManifest(std::move(*manifest));
            return true;
          }
          AssetSystem::LogWarning(Format("Package {0}: the saved manifest cannot be used ({1}); using the built-in one",
                                         packageName_, why));
        }
      }
      std::string why;
      auto version = ReadWholeFile(buildinPackageRoot() / PackageManifest::VersionFileName(packageName_), &why);
      std::optional<PackageManifest> manifest;
      // Both reads write to the same text, so the message below gives the reason of whichever step
      // failed.
      if (version) manifest = ReadManifest(buildinPackageRoot(), std::string(Trim(*version)), why);
      if (manifest) {
        SetActiveManifest(std::move(*manifest));
        return true;
      }
      if (parameters_.playMode == PlayMode::Offline) {
        error = Format("The built-in manifest of package {0} cannot be used: {1}", packageName_, why);
        return false;
      }
      // A host package without built-in content still starts: the update brings its first manifest.
      AssetSystem::LogWarning(
          Format("Package {0} has no usable built-in manifest ({1}); it waits for an update", packageName_, why));
      PackageManifest empty;
      // With active_ set but holding no assets, lookups report an unknown location rather than a
      // package that is not initialized.
      empty.packageName = packageName_;
      SetActiveManifest(std::move(empty));
      return true;
    }
    case PlayMode::Web: error = "Web play mode is not supported on this platform"; return false;
  }
  error = Format("Unknown play mode {0}", static_cast<int32_t>(parameters_.playMode));
  return false;
}

void AssetPackage::SetActiveManifest(PackageManifest manifest) {
  // The index is built before the manifest becomes active, so queries do not meet one without it.
  // Replacing active_ invalidates AssetDesc and BundleDesc pointers taken from the old manifest,
  // which is why the load steps look up their asset again and providers keep a copy of the info.
  manifest.BuildIndex();
  active_ = std::move(manifest);
}

// ---------------------------------------------------------------- queries

AssetInfo AssetPackage::MakeInfo(const AssetDesc& asset, std::string location) const {
  AssetInfo info;
  info.packageName = packageName_;
  info.location = std::move(location);
  info.address = asset.address;
  info.assetPath = asset.assetPath;
  info.assetType = asset.assetType;
  info.assetTags = asset.assetTags;
  // This reads active_ without a test, so callers must have checked that a manifest is set. An
  // asset without a bundle keeps an empty bundleName.
  if (const BundleDesc* bundle = active_->BundleOf(asset)) info.bundleName = bundle->bundleName;
  return info;
}

bool AssetPackage::CheckLocationValid(std::string_view location) const {
  return initializeStatus_ == OperationStatus::Succeed && active_ && active_->FindAsset(location) != nullptr;
}

AssetInfo AssetPackage::GetAssetInfo(std::string_view location) const {
  AssetInfo info;
  info.packageName = packageName_;
  info.location = std::string(location);
  if (initializeStatus_ != OperationStatus::Succeed || !active_) {
    info.error = Format("Package {0} is not initialized", packageName_);
    return info;
  }
  const AssetDesc* asset = active_->FindAsset(location);
  if (asset == nullptr) {
    info.error = Format("The location '{0}' is not in package {1}", location, packageName_);
    return info;
  }
  return MakeInfo(*asset, std::string(location));
}

std::vector<AssetInfo> AssetPackage::GetAssetInfos(std::string_view tag) const {
  return GetAssetInfos(std::vector<std::string>{std::string(tag)});
}

std::vector<AssetInfo> AssetPackage::GetAssetInfos(const std::vector<std::string>& tags) const {
  std::vector<AssetInfo> out;
  if (initializeStatus_ != OperationStatus::Succeed || !active_) return out;
  // Assets found by tag were not asked for by a location, so their path stands in for it.
  for (const AssetDesc* asset : active_->FindByTags(tags)) out.push_back(MakeInfo(*asset, asset->assetPath));
  return out;
}

std::optional<fs::path> AssetPackage::FindBundleFile(const BundleDesc& bundle, bool* builtin) const {
  if (builtin) *builtin = false;
  // The file name comes from the manifest and is joined to local folders below, so a name that
  // fails this test counts as a missing file.
  if (!IsSafeFileName(bundle.fileName)) return std::nullopt;
  std::error_code ec;
  if (parameters_.playMode == PlayMode::Offline) {
    fs::path path = buildinPackageRoot() / bundle.fileName;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    if (builtin) *builtin = true;
    return path;
  }
  if (parameters_.playMode == PlayMode::Host) {
    // Shipped files win over cached ones. When a query service is set, its answer decides alone
    // and the disk is not looked at here; a wrong yes shows up as a read error in OpenBundle.
    const bool shipped = parameters_.buildinQueryServices
                             ? parameters_.buildinQueryServices->Query(packageName_, bundle.fileName, bundle.fileCRC)
                             : BuiltinFiles::FileExists(buildinRoot(), packageName_, bundle.fileName);
    if (shipped) {
      if (builtin) *builtin = true;
      return buildinPackageRoot() / bundle.fileName;
    }
    fs::path cached = cacheFilesRoot() / bundle.fileName;
    // Comparing sizes is a cheap test for partial files: 100 bytes on disk for a bundle of 250
    // count as absent, so it is downloaded again. The MD5 is left to OpenBundle, which reads the
    // whole file anyway.
    if (fs::is_regular_file(cached, ec) && static_cast<int64_t>(fs::file_size(cached, ec)) == bundle.fileSize)
      return cached;
  }
  return std::nullopt;
}

bool AssetPackage::IsNeedDownloadFromRemote(std::string_view location) const {
  return IsNeedDownloadFromRemote(GetAssetInfo(location));
}

bool AssetPackage::IsNeedDownloadFromRemote(const AssetInfo& info) const {
  if (info.IsInvalid() || parameters_.playMode != PlayMode::Host || !active_) return false;
  const AssetDesc* asset = active_->FindAsset(info.assetPath);
  const BundleDesc* bundle = asset ? active_->BundleOf(*asset) : nullptr;
  // An asset or bundle the manifest does not know gives false, because there would be nothing to
  // fetch for it.
  return bundle != nullptr && !FindBundleFile(*bundle);
}

// ---------------------------------------------------------------- loads

std::shared_ptr<AssetHandle> AssetPackage::FailedHandle(const AssetInfo& info, std::string error) {
  // This provider is not entered in providers_ or byPath_, so the failure does not stand in the
  // way of a later load. As it has already failed, a callback added to the handle runs at once.
  auto provider = std::make_shared<detail::AssetProvider>();
  provider->info = info;
  provider->status = OperationStatus::Failed;
  provider->error = std::move(error);
  provider->package = weak_from_this();
  AssetSystem::LogError(provider->error);
  return std::make_shared<AssetHandle>(provider);
}

std::shared_ptr<AssetHandle> AssetPackage::LoadAssetSync(std::string_view location, AssetType type) {
  return Load(GetAssetInfo(location), type, true);
}
std::shared_ptr<AssetHandle> AssetPackage::LoadAssetSync(const AssetInfo& info) {
  return Load(info, AssetType::Unknown, true);
}
std::shared_ptr<AssetHandle> AssetPackage::LoadAssetAsync(std::string_view location, AssetType type, uint32_t) {
  return Load(GetAssetInfo(location), type, false);
}
std::shared_ptr<AssetHandle> AssetPackage::LoadAssetAsync(const AssetInfo& info, uint32_t) {
  return Load(info, AssetType::Unknown, false);
}

std::shared_ptr<AssetHandle> AssetPackage::Load(const AssetInfo& given, AssetType type, bool sync) {
  if (given.IsInvalid()) return FailedHandle(given, Format("Failed to load asset: {0}", given.error));
  // An info from another package, or from an older manifest, is looked up again here.
  AssetInfo info = given.packageName == packageName_ ? GetAssetInfo(given.assetPath) : given;
  if (info.IsInvalid()) return FailedHandle(info, Format("Failed to load asset: {0}", info.error));
  // Unknown means that the caller accepts whatever type the manifest gives; any other type must
  // match exactly.
  if (type != AssetType::Unknown && type != info.assetType)
    return FailedHandle(info, Format("The asset {0} is a {1}, not a {2}", info.assetPath, AssetTypeName(info.assetType),
                                     AssetTypeName(type)));

  std::shared_ptr<detail::AssetProvider> provider;
  if (auto found = byPath_.find(info.assetPath); found != byPath_.end()) {
    provider = found->second;
    if (provider->status == OperationStatus::Failed) {
      // A failed load is tried afresh (the bundle may have been downloaded since); handles to the old
      // attempt keep reading as failed.
      providers_.erase(std::remove(providers_.begin(), providers_.end(), provider), providers_.end());
      byPath_.erase(found);
      provider.reset();
    }
  }
  // A load of a path that is already loading or loaded joins the existing provider. Two loads of
  // one path give two handles and a refCount of 2, but the object is made once.
  if (!provider) {
    provider = std::make_shared<detail::AssetProvider>();
    provider->info = info;
    provider->status = OperationStatus::Processing;
    provider->package = weak_from_this();
    providers_.push_back(provider);
    byPath_.emplace(info.assetPath, provider);
  }
  auto handle = std::make_shared<AssetHandle>(provider);
  // The provider keeps the handle weakly, so a handle dropped during the load is not kept alive
  // just to be notified. Its use still counts, because only Release lowers refCount.
  provider->handles.push_back(handle);
  // A synchronous load may join one that began asynchronously. It is then finished here, and the
  // callbacks of the earlier handles run before this call returns.
  if (sync && provider->status == OperationStatus::Processing) CompleteNow(provider);
  return handle;
}

std::shared_ptr<AssetPackage::LoadedBundle> AssetPackage::OpenBundle(const BundleDesc& bundle, std::string& error) {
  if (auto found = bundles_.find(bundle.bundleName); found != bundles_.end()) {
    // After a manifest update a bundle of the same name may be another file.
    if (found->second->fileName == bundle.fileName) return found->second;
    bundles_.erase(found);
  }
  bool builtin = false;
  auto path = FindBundleFile(bundle, &builtin);
  if (!path) {
    error = Format("The bundle {0} ({1}) is not on this device; download it first", bundle.bundleName, bundle.fileName);
    return nullptr;
  }
  auto bytes = ReadWholeFileBytes(*path, &error);
  if (!bytes) return nullptr;
  // A file that does not match its manifest entry is refused; a cached one is removed so that the next
  // download replaces it.
  std::string mismatch;
  // Size is compared first because it costs nothing, and the hash is worked out only when it
  // matches. Both describe the file as stored, so the test must come before decryption changes the
  // bytes in place.
  if (static_cast<int64_t>(bytes->size()) != bundle.fileSize)
    mismatch = Format("size {0}, expected {1}", bytes->size(), bundle.fileSize);
  else if (Md5::ToHex(Md5::Hash(*bytes), false) != bundle.fileHash)
    mismatch = "MD5 differs";
  if (!mismatch.empty()) {
    error = Format("The bundle file {0} does not match its manifest ({1}); it is refused", path->string(), mismatch);
    // Built-in files are left where they are; only a cached copy can be replaced by a download.
    if (!builtin) {
      std::error_code ec;
      fs::remove(*path, ec);
    }
    return nullptr;
  }
  size_t offset = 0;
  if (bundle.encrypted) {
    if (!parameters_.decryptionServices) {
      error = Format("The bundle {0} needs decryption services to open", bundle.bundleName);
      return nullptr;
    }
    const DecryptFileInfo file{bundle.bundleName, path->string(), bundle.fileCRC};
    const uint64_t wanted = parameters_.decryptionServices->LoadFromFileOffset(file);
    // Compared at 64 bits, before the cast to size_t could cut the value down. An offset equal to
    // the size passes and leaves an empty span. With 1000 bytes and an offset of 64, the services
    // decrypt the last 936 and the reader starts at 64.
    if (wanted > bytes->size()) {
      error = Format("The bundle {0} is shorter than its read offset", bundle.bundleName);
      return nullptr;
    }
    offset = static_cast<size_t>(wanted);
    parameters_.decryptionServices->Decrypt(file, std::span<uint8_t>(bytes->data() + offset, bytes->size() - offset));
  }
  std::string why;
  auto entries = BundleFile::Read(*bytes, offset, &why);
  if (!entries) {
    error = Format("The bundle {0} is damaged: {1}", bundle.bundleName, why);
    return nullptr;
  }
  auto loaded = std::make_shared<LoadedBundle>();
  loaded->fileName = bundle.fileName;
  for (BundleEntry& entry : *entries) loaded->entries.emplace(std::move(entry.assetPath), std::move(entry.bytes));
  bundles_.emplace(bundle.bundleName, loaded);
  return loaded;
}

void AssetPackage::Advance(detail::AssetProvider& provider) {
  // Whatever a step throws ends this load as failed, once; the asset system and the frame go on.
  try {
    AdvanceStep(provider);
  } catch (const std::exception& failure) {
    // A load that has already ended keeps its result: without this test, something thrown after
    // Finish would end it a second time and notify the handles again.
    if (provider.status == OperationStatus::Processing)
      Finish(provider, false,
             Format("The asset {0} could not be loaded: {1}", provider.info.assetPath, std::string(failure.what())));
  }
}

void AssetPackage::AdvanceStep(detail::AssetProvider& provider) {
  if (provider.status != OperationStatus::Processing) return;
  // Looked up again at each step, since a new manifest may have become active between two frames.
  // The asset may then be gone or sit in another bundle.
  const AssetDesc* asset = active_ ? active_->FindAsset(provider.info.assetPath) : nullptr;
  if (asset == nullptr) {
    Finish(provider, false, Format("The asset {0} left the manifest in use", provider.info.assetPath));
    return;
  }
  const bool simulate = parameters_.playMode == PlayMode::EditorSimulate;
  if (provider.step == 0) {
    // Step one: the bundle (simulate mode reads the source in step two).
    if (!simulate) {
      const BundleDesc* bundle = active_->BundleOf(*asset);
      std::string error;
      if (bundle == nullptr || !OpenBundle(*bundle, error)) {
        Finish(provider, false, error.empty() ? Format("The asset {0} has no bundle", provider.info.assetPath) : error);
        return;
      }
    }
    // Returning here spreads an asynchronous load over two updates. The bundle stays in bundles_,
    // so the next step normally finds it open.
    provider.step = 1;
    provider.progress = 0.5f;
    return;
  }
  std::vector<uint8_t> bytes;
  if (simulate) {
    // The distance from the start of assetList is the asset's index, which works because FindAsset
    // points into that list. The bounds test covers a source list that is shorter.
    const auto index = static_cast<size_t>(asset - active_->assetList.data());
    std::string error;
    auto read = index < simulateSources_.size() ? ReadWholeFileBytes(simulateSources_[index], &error) : std::nullopt;
    if (!read) {
      Finish(provider, false, Format("Cannot read the source of {0}: {1}", provider.info.assetPath, error));
      return;
    }
    bytes = std::move(*read);
  } else {
    const BundleDesc* bundle = active_->BundleOf(*asset);
    std::string error;
    // Usually this returns the bundle opened in step one. If a manifest update gave the bundle
    // another file in between, OpenBundle reads and checks the new file instead.
    auto loaded = bundle ? OpenBundle(*bundle, error) : nullptr;
    if (!loaded) {
      Finish(provider, false, error.empty() ? Format("The asset {0} has no bundle", provider.info.assetPath) : error);
      return;
    }
    auto entry = loaded->entries.find(asset->assetPath);
    if (entry == loaded->entries.end()) {
      Finish(provider, false, Format("The bundle {0} does not hold {1}", provider.info.bundleName, asset->assetPath));
      return;
    }
    // Copied rather than moved, because the open bundle is shared and a later load of the same
    // asset reads this entry again.
    bytes = entry->second;
  }
  std::string error;
  provider.asset = AssetFactory::Create(provider.info, std::move(bytes), error);
  if (!provider.asset) {
    Finish(provider, false, error);
    return;
  }
  Finish(provider, true, {});
}

void AssetPackage::Finish(detail::AssetProvider& provider, bool succeed, std::string error) {
  // The result is stored before the handles are notified, because callbacks read status, error and
  // asset through the handle.
  provider.status = succeed ? OperationStatus::Succeed : OperationStatus::Failed;
  provider.progress = 1.0f;
  provider.error = succeed ? std::string() : std::move(error);
  if (!succeed) AssetSystem::LogError(Format("Failed to load asset {0}: {1}", provider.info.assetPath, provider.error));
  // Iterates over a copy, because a callback may load the same asset again, which appends to
  // provider.handles and could move its storage. Handles added that way need no notice, as they
  // already see the load as ended.
  auto handles = provider.handles;
  for (auto& weak : handles) {
    if (auto handle = weak.lock()) handle->Notify();
  }
  std::erase_if(provider.handles, [](const std::weak_ptr<AssetHandle>& h) { return h.expired(); });
}

// The loop ends because each step either moves the provider on or finishes it: a new load takes
// two rounds, and one that has its bundle open takes one.
void AssetPackage::CompleteNow(const std::shared_ptr<detail::AssetProvider>& provider) {
  while (provider->status == OperationStatus::Processing) Advance(*provider);
}

void AssetPackage::Update() {
  // Callbacks run inside Advance and may start or unload loads, which changes providers_, so the
  // loop works on a copy that also keeps the providers alive. Loads started meanwhile wait for the
  // next Update, and those unloaded meanwhile are skipped by the destroyed test.
  const auto providers = providers_;
  for (const auto& provider : providers) {
    if (provider->status == OperationStatus::Processing && !provider->destroyed) Advance(*provider);
  }
}

// ---------------------------------------------------------------- scenes

std::shared_ptr<SceneHandle> AssetPackage::LoadSceneAsync(std::string_view location, LoadSceneMode mode,
                                                          bool suspendLoad, uint32_t priority) {
  // Asking for the Scene type makes the load fail for an asset of any other type.
  auto document = LoadAssetAsync(location, AssetType::Scene);
  auto handle = std::make_shared<SceneHandle>(document, mode, suspendLoad, priority);
  SceneHandle::Begin(handle);
  return handle;
}

std::shared_ptr<SceneHandle> AssetPackage::LoadSceneSync(std::string_view location, LoadSceneMode mode) {
  auto handle = LoadSceneAsync(location, mode, false, 0);
  handle->WaitForAsyncComplete();
  return handle;
}

// ---------------------------------------------------------------- unloading

void AssetPackage::UnloadUnusedAssets() {
  std::set<std::string> kept;
  for (auto it = providers_.begin(); it != providers_.end();) {
    auto& provider = *it;
    // A load still under way is kept even when its handles have been released, so it can finish
    // and go at a later unload.
    const bool unused = provider->refCount <= 0 && provider->status != OperationStatus::Processing;
    if (unused) {
      provider->destroyed = true;
      provider->asset.reset();
      byPath_.erase(provider->info.assetPath);
      it = providers_.erase(it);
    } else {
      // One remaining provider keeps its whole bundle open. If assets A and B share a bundle and
      // only A is released, A's object goes and the bundle stays for B.
      kept.insert(provider->info.bundleName);
      ++it;
    }
  }
  std::erase_if(bundles_, [&](const auto& entry) { return kept.count(entry.first) == 0; });
}

void AssetPackage::ForceUnloadAllAssets() {
  for (auto& provider : providers_) {
    // Finished loads keep their status and error. The destroyed flag, set for both kinds, is what
    // makes their handles invalid.
    if (provider->status == OperationStatus::Processing) {
      // Waits on such a handle end; its callbacks do not run, the package is going away under them.
      provider->status = OperationStatus::Failed;
      provider->error = Format("The asset {0} was unloaded before it finished loading", provider->info.assetPath);
    }
    provider->destroyed = true;
    provider->asset.reset();
  }
  providers_.clear();
  byPath_.clear();
  bundles_.clear();
}

// ---------------------------------------------------------------- updates

std::shared_ptr<UpdatePackageVersionOperation> AssetPackage::UpdatePackageVersionAsync(bool appendTimeTicks,
                                                                                       int32_t timeout) {
  auto operation = std::make_shared<UpdatePackageVersionOperation>(weak_from_this(), appendTimeTicks, timeout);
  UpdatePackageVersionOperation::Start(operation);
  return operation;
}

std::shared_ptr<UpdatePackageManifestOperation> AssetPackage::UpdatePackageManifestAsync(std::string packageVersion,
                                                                                         bool autoSaveVersion,
                                                                                         int32_t timeout) {
  auto operation = std::make_shared<UpdatePackageManifestOperation>(weak_from_this(), std::move(packageVersion),
                                                                    autoSaveVersion, timeout);
  UpdatePackageManifestOperation::Start(operation);
  return operation;
}

std::shared_ptr<ResourceDownloaderOperation> AssetPackage::CreateResourceDownloader(int32_t downloadingMaxNumber,
                                                                                    int32_t failedTryAgain,
                                                                                    int32_t timeout) {
  std::vector<BundleDesc> files;
  if (parameters_.playMode == PlayMode::Host && active_ && initializeStatus_ == OperationStatus::Succeed) {
    std::set<std::string> seen;
    for (const BundleDesc& bundle : active_->bundleList) {
      // Bundles that name the same file are listed once. With three bundles, two of them sharing a
      // file and the third already cached, the downloader gets one file.
      if (!seen.insert(bundle.fileName).second) continue;
      // The list is fixed when the downloader is made; files that arrive or vanish later do not
      // change it.
      if (!FindBundleFile(bundle)) files.push_back(bundle);
    }
  }
  return std::make_shared<ResourceDownloaderOperation>(std::move(files), cacheFilesRoot(), parameters_.remoteServices,
                                                       downloadingMaxNumber, failedTryAgain, timeout);
}

bool AssetPackage::WriteSavedVersion(const std::string& version) {
  // Initialize reads a saved version in host mode only, so other modes refuse to write one.
  if (parameters_.playMode != PlayMode::Host || !IsSafeFileName(version)) return false;
  std::string error;
  if (!WriteFileAtomically(manifestFilesRoot() / PackageManifest::VersionFileName(packageName_), version, &error)) {
    AssetSystem::LogError(Format("Package {0}: cannot save the version: {1}", packageName_, error));
    return false;
  }
  return true;
}

bool AssetPackage::SavePackageVersion() {
  if (!active_) return false;
  const std::string version = active_->packageVersion;
  // Only a version whose manifest is kept locally can be used at the next start.
  std::string why;
  if (!ReadManifest(manifestFilesRoot(), version, why)) {
    const fs::path builtin = buildinPackageRoot();
    // The built-in pair is checked in full before it is copied, so a damaged manifest does not
    // reach the local folder.
    if (!ReadManifest(builtin, version, why)) return false;
    for (const std::string& name : {PackageManifest::ManifestFileName(packageName_, version),
                                    PackageManifest::HashFileName(packageName_, version)}) {
      auto bytes = ReadWholeFileBytes(builtin / name, &why);
      if (!bytes || !WriteFileAtomically(manifestFilesRoot() / name, *bytes, &why)) {
        AssetSystem::LogError(Format("Package {0}: cannot keep the manifest locally: {1}", packageName_, why));
        return false;
      }
    }
  }
  // The version file is written last. If a copy above fails, the method returns first and the
  // previously saved version stays in force.
  return WriteSavedVersion(version);
}

std::shared_ptr<ClearUnusedCacheFilesOperation> AssetPackage::ClearUnusedCacheFilesAsync() {
  auto operation = std::make_shared<ClearUnusedCacheFilesOperation>(weak_from_this());
  ClearUnusedCacheFilesOperation::Start(operation);
  return operation;
}

void AssetPackage::ClearPackageSandbox() {
  std::error_code ec;
  // Removes files only: the active manifest and the bundles already opened are held in memory and
  // stay usable. A failure to delete is not reported.
  fs::remove_all(sandboxPackageRoot(), ec);
}

}  // namespace Vantor::platform
