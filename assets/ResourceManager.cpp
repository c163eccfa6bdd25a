/*
 * Loads assets through the asset system and shares them through an object pool, where a successful
 * load takes a use and UnloadAsset gives it back. Initialize has to come first: it sets up the
 * asset system, the default package and the pool; InitPackage then starts a package for the chosen
 * play mode. Asynchronous loads run through LoadPooled, which keeps the keys being loaded in a
 * shared set so that a second request waits for the first. After a wait the manager or the pool
 * may be gone, so both are checked again before use.
 */
#include "assets/ResourceManager.h"

#include <stdexcept>

#include "platform/assets/AssetFactory.h"
#include "platform/assets/AssetSystem.h"
#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/runtime/Coroutine.h"
#include "platform/runtime/Time.h"
#include "platform/scene/SceneObject.h"

namespace Vantor {

using pf::AssetHandle;
using pf::AssetInfo;
using pf::AssetPackage;
using pf::AssetSystem;
using pf::AssetType;
using pf::Object;
using pf::OperationStatus;
using pf::Task;

namespace {

// Takes a cache key out of the loading set when the load ends, however it ends (returns, throws, or its
// frame is dropped while suspended).
class LoadingKey {
 public:
  LoadingKey(const std::shared_ptr<std::set<std::string>>& set, std::string key) : set_(set), key_(std::move(key)) {
    // The parameter has been moved from by now, so the member is what gets inserted.
    set->insert(key_);
  }
  ~LoadingKey() { Leave(); }
  LoadingKey(const LoadingKey&) = delete;
  LoadingKey& operator=(const LoadingKey&) = delete;
  // May be called early. Resetting set_ makes the later destructor call do nothing; otherwise it
  // could erase the same key after another load had entered it.
  void Leave() {
    if (auto set = set_.lock()) set->erase(key_);
    set_.reset();
  }

 private:
  std::weak_ptr<std::set<std::string>> set_;
  std::string key_;
};

// Releases a handle that did not make it into the pool.
struct HandleGuard {
  // Moving the handle out, as LoadPooled does for Register, leaves null here and so disarms the
  // guard.
  std::shared_ptr<AssetHandle> handle;
  ~HandleGuard() {
    if (handle) handle->Release();
  }
};

// Reports a handle's progress once a frame while it loads.
Task<void> ReportProgress(std::string location, std::shared_ptr<AssetHandle> handle, LoadAssetUpdateCallback update,
                          pf::Boxed userData, pf::CancellationToken token) {
  // The parameters are taken by value because this task is detached and runs on after the
  // statement that started it.
  if (location.empty()) throw pf::ArgumentError(ResourceTexts::kAssetNameInvalid);
  // The task holds its own share of the handle, so it can still ask for the state after the load
  // has let go of it.
  while (handle->IsValid() && !handle->isDone()) {
    auto frame = pf::NextFrame(token);
    co_await frame;
    // Reported after the frame without another check, so a last report can come once the load is
    // already done.
    update(location, handle->progress(), userData);
  }
}

}  // namespace

// ---------------------------------------------------------------- helpers

void ResourceLogger::Log(std::string_view message) { pf::Log::Info(message); }
void ResourceLogger::Warning(std::string_view message) { pf::Log::Warning(message); }
void ResourceLogger::Error(std::string_view message) { pf::Log::Error(message); }
void ResourceLogger::Exception(const std::exception& error) { pf::Log::Exception(error); }

// Makes the pool record that ties an asset to the handle it came from. The arguments are checked
// before a record is taken from the reference pool, so a throw there costs no record.
std::unique_ptr<ResourceManager::AssetObject> ResourceManager::AssetObject::Create(
    const std::string& name, Object* target, std::shared_ptr<AssetHandle> assetHandle,
    ResourceManager* resourceManager) {
  if (!assetHandle) throw pf::ArgumentError(ResourceTexts::kResourceInvalid);
  if (resourceManager == nullptr) throw pf::ArgumentError(ResourceTexts::kResourceManagerInvalid);
  std::unique_ptr<AssetObject> record = pf::ReferencePool::Acquire<AssetObject>();
  record->Initialize(name, target);
  record->m_AssetHandle = std::move(assetHandle);
  record->m_ResourceManager = resourceManager;
  return record;
}

// Prepares the record for reuse. It only drops the record's share of the handle; giving the handle
// back to the asset system is the work of Release.
void ResourceManager::AssetObject::Clear() {
  pf::SpawnPoolObject::Clear();
  m_AssetHandle.reset();
  m_ResourceManager = nullptr;
}

void ResourceManager::AssetObject::Release(bool isShutdown) {
  // At shutdown the asset system goes as a whole; the handle is not given back one by one.
  if (!isShutdown && m_AssetHandle && m_AssetHandle->IsValid()) m_AssetHandle->Release();
}

// Host, platform folder and file name are joined with "/", so the host should be given without a
// trailing slash.
std::string ResourceManager::RemoteServices::GetRemoteMainURL(const std::string& fileName) {
  return _defaultHostServer + "/" + ResourceTexts::kRemotePlatformFolder + "/" + fileName;
}
std::string ResourceManager::RemoteServices::GetRemoteFallbackURL(const std::string& fileName) {
  // Without a fallback server the main one serves again: an empty host would make a bare "/Android/..."
  // that fails every try sent to it.
  const std::string& host = _fallbackHostServer.empty() ? _defaultHostServer : _fallbackHostServer;
  return host + "/" + ResourceTexts::kRemotePlatformFolder + "/" + fileName;
}

uint64_t ResourceManager::FileOffsetDecryption::LoadFromFileOffset(const pf::DecryptFileInfo& info) {
  (void)info;
  // One fixed offset serves for whatever file is asked about.
  return kFileOffset;
}

bool ResourceManager::GameQueryServices::Query(const std::string& packageName, const std::string& fileName,
                                               uint32_t fileCRC) {
  (void)fileCRC;
  // Package and file name alone decide; the CRC plays no part in the answer.
  return pf::BuiltinFiles::FileExists(packageName, fileName);
}

// ---------------------------------------------------------------- life

ResourceManager::~ResourceManager() = default;

void ResourceManager::OnDestroy() {
  // Shutdown tears down the whole asset system, so it is left out when Initialize never got to its
  // end.
  if (m_Initialized) Shutdown();
}

// InitPackage reads the path when it starts a package, so a change does not reach packages already
// started.
void ResourceManager::SetReadOnlyPath(const std::string& path) {
  if (path.empty()) throw pf::ArgumentError(ResourceTexts::kReadOnlyPathInvalid);
  m_ReadOnlyPath = path;
}

void ResourceManager::SetReadWritePath(const std::string& path) {
  if (path.empty()) throw pf::ArgumentError(ResourceTexts::kReadWritePathInvalid);
  m_ReadWritePath = path;
}

// Needs m_ObjectPoolManager to be set beforehand. An asset system, default package or asset pool
// that already exists is taken over instead of made again.
void ResourceManager::Initialize() {
  if (m_ObjectPoolManager == nullptr) throw pf::ArgumentError(ResourceTexts::kObjectPoolManagerInvalid);
  if (!AssetSystem::isInitialized()) AssetSystem::Initialize(std::make_shared<ResourceLogger>());
  // Sprite atlases load as the drawing module's atlases, so that atlas keys find their sprites.
  pf::AssetFactory::Register(
      AssetType::SpriteAtlas,
      [](const AssetInfo& info, std::vector<uint8_t> bytes, std::string& error) -> std::unique_ptr<Object> {
        auto atlas = pf::SpriteAtlas::Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                                            info.assetPath);
        // A failed parse returns null together with an error that names the asset path.
        if (!atlas) error = pf::Format("The sprite atlas {0} is no atlas document", info.assetPath);
        return atlas;
      });
  AssetSystem::SetOperationSystemMaxTimeSlice(m_Milliseconds);
  DefaultPackage = AssetSystem::TryGetPackage(_defaultPackageName);
  if (!DefaultPackage) DefaultPackage = AssetSystem::CreatePackage(_defaultPackageName);
  AssetSystem::SetDefaultPackage(DefaultPackage);
  const pf::Transform* root = m_InstanceRoot.get();
  // The token follows the instance root's scene object, or the manager's own when there is no
  // root. The waits in LoadPooled end when that object is destroyed.
  CancellationToken = pf::GetCancellationTokenOnDestroy(root ? static_cast<const Object&>(root->sceneObject())
                                                             : static_cast<const Object&>(sceneObject()));
  m_AssetPool = m_ObjectPoolManager->GetPool<AssetObject>(ResourceTexts::kAssetPoolName);
  if (m_AssetPool == nullptr)
    m_AssetPool = m_ObjectPoolManager->CreateMultiSpawnPool<AssetObject>(ResourceTexts::kAssetPoolName);
  // Closes the circle of the records: AssetObject::Create takes them from the reference pool, and
  // the asset pool hands them back there.
  m_AssetPool->SetRecycler([](std::unique_ptr<AssetObject> record) { pf::ReferencePool::Release(std::move(record)); });
  // Set last, so that an exception above leaves the manager marked as not initialized.
  m_Initialized = true;
}

// The asset pool goes before the asset system, because its records hold handles of that system.
void ResourceManager::Shutdown() {
  m_PackageMap.clear();
  if (m_AssetPool != nullptr && m_ObjectPoolManager != nullptr)
    m_ObjectPoolManager->DestroyPool(ResourceTexts::kAssetPoolName);
  // The null pool is also a signal: a load that wakes up later sees it and ends as cancelled.
  m_AssetPool = nullptr;
  // Emptying the set ends the waits for a running load of the same key. A LoadingKey that leaves
  // afterwards erases a missing key, which does nothing.
  _assetLoadingList->clear();
  // The cached infos were answers of packages that are being dropped here.
  _assetInfoMap.clear();
  DefaultPackage.reset();
  AssetSystem::Destroy();
  m_Initialized = false;
}

void ResourceManager::SetHostServerURL(const std::string& url) {
  // The remote services of a started package keep the address they were made with.
  (void)url;
}

bool ResourceManager::SavePackageVersion() { return DefaultPackage ? DefaultPackage->SavePackageVersion() : false; }

// Starts a package and returns its finished operation. The result is null for a name that was
// already started and for an unknown play mode, so callers have to check it.
Task<std::shared_ptr<pf::InitializationOperation>> ResourceManager::InitPackage(std::string packageName,
                                                                                std::string simulatePipeline) {
  (void)simulatePipeline;  // the content list stands for the simulated build of every pipeline
  if (m_PackageMap.count(packageName) != 0) {
    pf::Log::Error(ResourceTexts::kAlreadyInitPackage + packageName);
    co_return nullptr;
  }
  std::shared_ptr<AssetPackage> package = AssetSystem::TryGetPackage(packageName);
  if (!package) package = AssetSystem::CreatePackage(packageName);
  // Entered before the start has finished, so a second call during the wait below is refused as
  // well.
  m_PackageMap.emplace(packageName, package);

  pf::InitializeParameters parameters;
  parameters.cacheVerifyLevel = m_VerifyLevel;
  // An empty path leaves the parameter at its own default. Otherwise the root folder name is
  // appended to the path.
  if (!m_ReadOnlyPath.empty())
    parameters.buildinRootDirectory =
        (std::filesystem::path(m_ReadOnlyPath) / pf::BuiltinFiles::kRootFolderName).string();
  if (!m_ReadWritePath.empty())
    parameters.sandboxRootDirectory =
        (std::filesystem::path(m_ReadWritePath) / pf::BuiltinFiles::kRootFolderName).string();
  // Editor simulation reads a content list and its roots; the other modes work on packed files and
  // therefore get the decryption service.
  switch (m_PlayMode) {
    case pf::PlayMode::EditorSimulate:
      parameters.playMode = pf::PlayMode::EditorSimulate;
      parameters.simulateManifestFilePath = SimulateContentList;
      parameters.simulateRoots = SimulateRoots;
      break;
    case pf::PlayMode::Offline:
    case pf::PlayMode::Host:
    case pf::PlayMode::Web:
      parameters.playMode = m_PlayMode;
      parameters.decryptionServices = std::make_shared<FileOffsetDecryption>();
      // Offline play has no server, so only Host and Web get remote addresses and the query for
      // built-in files.
      if (m_PlayMode != pf::PlayMode::Offline) {
        parameters.buildinQueryServices = std::make_shared<GameQueryServices>();
        parameters.remoteServices = std::make_shared<RemoteServices>(m_HostServerURL, m_FallbackHostServerURL);
      }
      break;
    default: co_return nullptr;
  }
  // The local pointer keeps the operation alive while the wait refers to it.
  std::shared_ptr<pf::InitializationOperation> operation = package->InitializeAsync(parameters);
  auto wait = pf::WaitFor(*operation);
  co_await wait;
  // The status is not looked at here; the caller reads it from the returned operation.
  pf::Log::Info(ResourceTexts::kInitPackageVersion + operation->packageVersion());
  co_return operation;
}

// ---------------------------------------------------------------- pool settings

float ResourceManager::AssetAutoReleaseInterval() const {
  // Like the other pool getters, this gives 0 before Initialize and after Shutdown.
  return m_AssetPool ? m_AssetPool->AutoReleaseInterval() : 0.0f;
}
void ResourceManager::set_AssetAutoReleaseInterval(float seconds) {
  // Without a pool the value is dropped, not remembered, so pool settings have to be made after
  // Initialize.
  if (m_AssetPool) m_AssetPool->set_AutoReleaseInterval(seconds);
}
int32_t ResourceManager::AssetCapacity() const { return m_AssetPool ? m_AssetPool->Capacity() : 0; }
void ResourceManager::set_AssetCapacity(int32_t capacity) {
  if (m_AssetPool) m_AssetPool->set_Capacity(capacity);
}
float ResourceManager::AssetExpireTime() const { return m_AssetPool ? m_AssetPool->ExpireTime() : 0.0f; }
void ResourceManager::set_AssetExpireTime(float seconds) {
  if (m_AssetPool) m_AssetPool->set_ExpireTime(seconds);
}
int32_t ResourceManager::AssetPriority() const { return m_AssetPool ? m_AssetPool->Priority() : 0; }
void ResourceManager::set_AssetPriority(int32_t priority) {
  if (m_AssetPool) m_AssetPool->set_Priority(priority);
}

// ---------------------------------------------------------------- queries

std::shared_ptr<AssetPackage> ResourceManager::PackageFor(const std::string& packageName) const {
  // An empty name means the default package. A missing package throws, so callers can use the
  // result without a null check.
  std::shared_ptr<AssetPackage> package =
      packageName.empty() ? AssetSystem::DefaultPackage() : AssetSystem::TryGetPackage(packageName);
  if (!package)
    throw pf::ArgumentError(ResourceTexts::kPackageNotExist +
                            (packageName.empty() ? _defaultPackageName : packageName));
  return package;
}

// Gives the name an asset has in the pool and in the loading set. "hero" from the default package
// stays "hero", while from a package "ui" it becomes "ui/hero". Naming the default package or
// leaving the name empty gives the same key, so both share one record.
std::string ResourceManager::GetCacheKey(const std::string& location, const std::string& packageName) const {
  if (packageName.empty() || packageName == _defaultPackageName) return location;
  return packageName + "/" + location;
}

AssetInfo ResourceManager::GetAssetInfo(const std::string& location, const std::string& packageName) {
  if (location.empty()) throw pf::ArgumentError(ResourceTexts::kAssetNameInvalid);
  // Unlike GetCacheKey, this keeps a named default package apart from an empty name, so the two
  // have separate entries.
  const std::string key = packageName.empty() ? location : packageName + "/" + location;
  if (auto found = _assetInfoMap.find(key); found != _assetInfoMap.end()) return found->second;
  std::shared_ptr<AssetPackage> package =
      packageName.empty() ? AssetSystem::DefaultPackage() : AssetSystem::TryGetPackage(packageName);
  // A named package that does not exist is an error; a missing default package only gives the "not
  // initialized" answer below.
  if (!package && !packageName.empty()) throw pf::ArgumentError(ResourceTexts::kPackageNotExist + packageName);
  if (!package || package->InitializeStatus() != OperationStatus::Succeed) {
    // A package that has not started yet knows nothing; that is no answer about the asset, so it is not kept.
    AssetInfo info;
    info.location = location;
    info.packageName = packageName.empty() ? _defaultPackageName : packageName;
    info.error = pf::Format("Package {0} is not initialized", info.packageName);
    return info;
  }
  AssetInfo info = package->GetAssetInfo(location);
  // Once the package has started, its answer is kept until Shutdown, also when it says that the
  // location is invalid.
  _assetInfoMap.emplace(key, info);
  return info;
}

HasAssetResult ResourceManager::HasAsset(const std::string& location, const std::string& packageName) {
  if (location.empty()) throw pf::ArgumentError(ResourceTexts::kAssetNameInvalid);
  // Asked first, so a named package that does not exist throws before the default package is
  // consulted.
  const AssetInfo info = GetAssetInfo(location, packageName);
  std::shared_ptr<AssetPackage> fallback = AssetSystem::DefaultPackage();
  if (!fallback || !fallback->CheckLocationValid(location)) return HasAssetResult::Valid;
  if (info.IsInvalid()) return HasAssetResult::NotExist;
  if (fallback->IsNeedDownloadFromRemote(location)) return HasAssetResult::AssetOnline;
  return HasAssetResult::AssetOnDisk;
}

bool ResourceManager::CheckLocationValid(const std::string& location, const std::string& packageName) {
  std::shared_ptr<AssetPackage> package =
      packageName.empty() ? AssetSystem::DefaultPackage() : AssetSystem::TryGetPackage(packageName);
  // A missing package gives false here, where PackageFor would throw.
  return package && package->CheckLocationValid(location);
}

bool ResourceManager::IsNeedDownloadFromRemote(const std::string& location, const std::string& packageName) {
  return PackageFor(packageName)->IsNeedDownloadFromRemote(location);
}

bool ResourceManager::IsNeedDownloadFromRemote(const AssetInfo& info, const std::string& packageName) {
  return PackageFor(packageName)->IsNeedDownloadFromRemote(info);
}

std::vector<AssetInfo> ResourceManager::GetAssetInfos(const std::string& tag, const std::string& packageName) {
  return PackageFor(packageName)->GetAssetInfos(tag);
}

std::vector<AssetInfo> ResourceManager::GetAssetInfos(const std::vector<std::string>& tags,
                                                      const std::string& packageName) {
  return PackageFor(packageName)->GetAssetInfos(tags);
}

// ---------------------------------------------------------------- loads

std::shared_ptr<AssetHandle> ResourceManager::GetHandleSync(const std::string& location, AssetType type,
                                                            const std::string& packageName) {
  return PackageFor(packageName)->LoadAssetSync(location, type);
}

std::shared_ptr<AssetHandle> ResourceManager::GetHandleAsync(const std::string& location, AssetType type,
                                                             const std::string& packageName) {
  // The priority is a fixed 0, whatever the public calls were given.
  return PackageFor(packageName)->LoadAssetAsync(location, type, 0);
}

// A hit takes a use of the pooled asset, which the caller must give back through UnloadAsset. Null
// means there is no pool or nothing to spawn under this key.
Object* ResourceManager::SpawnPooled(const std::string& cacheKey) {
  if (m_AssetPool == nullptr || !m_AssetPool->CanSpawn(cacheKey)) return nullptr;
  AssetObject* record = m_AssetPool->Spawn(cacheKey);
  return record ? record->Target().get() : nullptr;
}

// Takes over the handle: it ends up in a new record or is released. When the asset is already
// pooled, the new key is not stored, so a later load under that key misses SpawnPooled and comes
// through here again.
void ResourceManager::Register(const std::string& cacheKey, Object* asset, std::shared_ptr<AssetHandle> handle) {
  if (AssetObject* existing = m_AssetPool->Find(asset)) {
    // The same asset reached under another key (a location without its extension, a synchronous load
    // during an asynchronous one): the pool holds one record per asset, so this load takes a use of it.
    m_AssetPool->Spawn(existing->Name());
    // The existing record has its own handle, so this second one is given back.
    handle->Release();
    return;
  }
  m_AssetPool->Register(AssetObject::Create(cacheKey, asset, std::move(handle), this), true);
}

// Blocks until the asset is there. A non-null result holds a use that must go back through
// UnloadAsset; a failed load returns null and leaves nothing in the pool.
Object* ResourceManager::LoadAsset(const std::string& location, AssetType type, const std::string& packageName) {
  if (location.empty()) throw pf::ArgumentError(ResourceTexts::kAssetNameInvalid);
  if (m_AssetPool == nullptr) throw std::logic_error(ResourceTexts::kObjectPoolManagerInvalid);
  const std::string key = GetCacheKey(location, packageName);
  if (Object* pooled = SpawnPooled(key)) return pooled;
  // The loading set is not consulted, so this can overlap an asynchronous load of the same key;
  // Register brings both to one record.
  std::shared_ptr<AssetHandle> handle = GetHandleSync(location, type, packageName);
  Object* asset = handle->AssetObject();
  if (asset == nullptr) {
    // Nothing to pool: the asset system has logged why.
    handle->Release();
    return nullptr;
  }
  Register(key, asset, std::move(handle));
  return asset;
}

// Waits out a running load of the same key, then takes the pooled asset if there is one, or else
// loads a handle and registers it. An unknown location or a failed load comes back as a status and
// a text in the outcome. Cancellation by the caller, or the loss of the manager or its pool, is
// thrown instead.
Task<ResourceManager::LoadOutcome> ResourceManager::LoadPooled(std::string location, AssetType type,
                                                               std::string packageName,
                                                               pf::CancellationToken callerToken,
                                                               LoadAssetUpdateCallback updateCallback,
                                                               pf::Boxed userData) {
  // Becomes null when the manager is destroyed during a wait, and is tested before members are
  // touched again.
  pf::Ref<ResourceManager> self(this);
  const std::string key = GetCacheKey(location, packageName);
  // An own share of the set, so the raw pointer in the wait below stays good even if the manager
  // is gone.
  std::shared_ptr<LoadingSet> loading = _assetLoadingList;
  if (loading->count(key) != 0) {
    LoadingSet* set = loading.get();
    // The captured references point into this coroutine's frame, which outlives the wait. The
    // caller's token is part of the condition, so a cancelled caller does not sit through somebody
    // else's load.
    auto wait = pf::WaitUntil(
        [set, &key, &callerToken] { return set->count(key) == 0 || callerToken.IsCancellationRequested(); },
        CancellationToken);
    try {
      co_await wait;
    } catch (const pf::OperationCanceledError&) {
      // The manager's root went away: the wait ends without error, and the load with it below.
    }
  }
  callerToken.ThrowIfCancellationRequested();
  // The wait swallows its own cancellation, so this check is what ends the load when the manager
  // or the pool has gone.
  if (!self || m_AssetPool == nullptr) throw pf::OperationCanceledError();
  // Taken after the wait, so the duration leaves out the time spent on another request's load.
  const double start = pf::Time::timeAsDouble();
  LoadOutcome outcome;

  if (SpawnPooled(key) != nullptr) {
    AssetObject* record = m_AssetPool->Find(key);
    // Held as a Ref because the asset could be destroyed during the frame that follows.
    pf::Ref<Object> asset = record->Target();
    // A pooled asset is handed over a frame later, so the callback does not run inside the call
    // that asked for it.
    auto frame = pf::NextFrame(callerToken);
    try {
      co_await frame;
    } catch (const pf::OperationCanceledError&) {
      if (self) UnloadAsset(asset.get());  // the use taken above goes back
      throw;
    }
    outcome.asset = asset.get();
    outcome.duration = static_cast<float>(pf::Time::timeAsDouble() - start);
    co_return outcome;
  }

  // From here on, further loads of this key wait. There is no suspension between the missed pool
  // lookup and this entry, so no other load can slip in between on the same thread.
  LoadingKey entry(loading, key);
  const AssetInfo info = GetAssetInfo(location, packageName);
  if (info.IsInvalid()) {
    outcome.status = LoadResourceStatus::NotExist;
    outcome.error = pf::Format(ResourceTexts::kCanNotLoadBecause, location, info.Error());
    co_return outcome;
  }
  // A type given by the caller wins; Unknown takes the type from the asset info. The guard
  // releases the handle on each way out before Register takes it over.
  HandleGuard guard{GetHandleAsync(location, type == AssetType::Unknown ? info.assetType : type, packageName)};
  // Runs beside this load under the manager's token, so cancelling the caller's token does not
  // stop it directly.
  if (updateCallback)
    ReportProgress(location, guard.handle, std::move(updateCallback), userData, CancellationToken).Forget();

  AssetHandle* handle = guard.handle.get();
  // An invalid handle also ends the wait, since it would never become done. If the manager's token
  // is cancelled, the exception leaves this coroutine, and the guard and the loading entry clean
  // up.
  auto wait = pf::WaitUntil(
      [handle, &callerToken] {
        return handle->isDone() || !handle->IsValid() || callerToken.IsCancellationRequested();
      },
      CancellationToken);
  co_await wait;
  callerToken.ThrowIfCancellationRequested();
  if (!self || m_AssetPool == nullptr) throw pf::OperationCanceledError();

  Object* asset = handle->AssetObject();
  // NotReady means that the location was known but gave no usable asset, unlike the NotExist
  // above.
  if (asset == nullptr || handle->status() == OperationStatus::Failed) {
    outcome.status = LoadResourceStatus::NotReady;
    outcome.error = pf::Format(ResourceTexts::kCanNotLoad, location);
    co_return outcome;
  }
  // The move empties the guard, so the handle is not released a second time on the way out.
  Register(key, asset, std::move(guard.handle));
  // The key leaves only after Register, so that a waiting load wakes to a pooled asset and need
  // not load again.
  entry.Leave();
  outcome.asset = asset;
  outcome.duration = static_cast<float>(pf::Time::timeAsDouble() - start);
  co_return outcome;
}

void ResourceManager::LoadAssetAsync(const std::string& location, int32_t priority,
                                     std::shared_ptr<const LoadAssetCallbacks> callbacks, pf::Boxed userData,
                                     const std::string& packageName) {
  // Unknown lets the asset info decide the type.
  LoadAssetAsync(location, AssetType::Unknown, priority, std::move(callbacks), std::move(userData), packageName);
}

void ResourceManager::LoadAssetAsync(const std::string& location, AssetType type, int32_t priority,
                                     std::shared_ptr<const LoadAssetCallbacks> callbacks, pf::Boxed userData,
                                     const std::string& packageName) {
  (void)priority;  // loads run in the order asked
  // Checked here and not in the detached task, so bad arguments throw straight at the caller.
  if (location.empty()) throw pf::ArgumentError(ResourceTexts::kAssetNameInvalid);
  if (!callbacks) throw pf::ArgumentError(ResourceTexts::kCallbacksInvalid);
  // Nobody awaits this task, so the result reaches the caller only through the callbacks.
  LoadWithCallbacks(location, type, std::move(callbacks), std::move(userData), packageName).Forget();
}

Task<void> ResourceManager::LoadWithCallbacks(std::string location, AssetType type,
                                              std::shared_ptr<const LoadAssetCallbacks> callbacks, pf::Boxed userData,
                                              std::string packageName) {
  // The empty token means this form cannot be cancelled by its caller.
  auto load = LoadPooled(location, type, packageName, {}, callbacks->m_LoadAssetUpdateCallback, userData);
  LoadOutcome outcome = co_await load;
  if (outcome.asset != nullptr) {
    if (callbacks->m_LoadAssetSuccessCallback)
      callbacks->m_LoadAssetSuccessCallback(location, outcome.asset, outcome.duration, userData);
    co_return;
  }
  // With no failure callback to tell, the error leaves the task as an exception.
  if (!callbacks->m_LoadAssetFailureCallback) throw std::runtime_error(outcome.error);
  callbacks->m_LoadAssetFailureCallback(location, outcome.status, outcome.error, userData);
}

void ResourceManager::LoadAsset(const std::string& location, AssetType type, std::function<void(Object*)> callback,
                                const std::string& packageName) {
  if (location.empty()) throw pf::ArgumentError(ResourceTexts::kAssetNameInvalid);
  LoadWithCallback(location, type, std::move(callback), packageName).Forget();
}

Task<void> ResourceManager::LoadWithCallback(std::string location, AssetType type,
                                             std::function<void(Object*)> callback, std::string packageName) {
  auto load = LoadPooled(location, type, packageName, {}, {}, {});
  LoadOutcome outcome = co_await load;
  // A failure is logged and the callback still runs, with null, so it has to test its argument.
  if (outcome.asset == nullptr) pf::Log::Error(outcome.error);
  if (callback) callback(outcome.asset);
}

Task<Object*> ResourceManager::LoadAssetAsync(std::string location, AssetType type,
                                              pf::CancellationToken cancellationToken, std::string packageName) {
  // This is a coroutine, so the exception travels through the task and not straight out of the
  // call.
  if (location.empty()) throw pf::ArgumentError(ResourceTexts::kAssetNameInvalid);
  auto load = LoadPooled(location, type, packageName, cancellationToken, {}, {});
  // A cancelled load throws through this await to whoever awaits the task, whereas a failed one is
  // logged and returns null.
  LoadOutcome outcome = co_await load;
  if (outcome.asset == nullptr) pf::Log::Error(outcome.error);
  co_return outcome.asset;
}

void ResourceManager::LoadSubAssetsSync(const std::string& location, const std::string& packageName) {
  (void)packageName;
  if (location.empty()) throw pf::ArgumentError(ResourceTexts::kAssetNameInvalid);
  throw std::logic_error(ResourceTexts::kSubAssetsNotImplemented);
}

void ResourceManager::LoadSubAssetsAsync(const std::string& location, const std::string& packageName) {
  LoadSubAssetsSync(location, packageName);
}

// ---------------------------------------------------------------- unloading

void ResourceManager::UnloadAsset(const Object* asset) {
  // Gives back one use and leaves it to the pool when the asset is really released. Null is
  // ignored, which LoadPooled relies on if the asset vanished during its frame.
  if (m_AssetPool != nullptr && asset != nullptr) m_AssetPool->Unspawn(asset);
}

void ResourceManager::UnloadUnusedAssets() {
  // The pool goes first: records it releases give their handles back, so that the packages can
  // then find those assets unused.
  if (m_AssetPool != nullptr) m_AssetPool->ReleaseAllUnused();
  for (const auto& [name, package] : m_PackageMap) {
    // Packages that are still starting, or whose start failed, are passed over.
    if (package->InitializeStatus() == OperationStatus::Succeed) package->UnloadUnusedAssets();
  }
}

// Works on the packages alone and leaves the pool's records in place; AssetObject::Release checks
// a handle's validity before giving it back.
void ResourceManager::ForceUnloadAllAssets() {
  for (const auto& [name, package] : m_PackageMap) {
    if (package->InitializeStatus() == OperationStatus::Succeed) package->ForceUnloadAllAssets();
  }
}

}  // namespace Vantor
