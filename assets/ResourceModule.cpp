/*
 * Sits between the game and the ResourceManager on the same scene object: Init finds or adds that
 * manager, hands it paths and settings and starts it, after which loads and queries are forwarded
 * to it. Package operations mostly bypass the manager and go through PackageOf straight to the
 * asset system, which answers null until Init has finished. Settings live in fields until a
 * manager exists, then are read from the manager. Unload requests only raise flags; Update weighs
 * them against a timer, starts one unload at a time and runs a requested collection once that
 * unload counts as done.
 */
#include "assets/ResourceModule.h"

#include "platform/assets/AssetSystem.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Time.h"
#include "platform/scene/SceneObject.h"

namespace Vantor {

using pf::AssetInfo;
using pf::Log;

// Made in the constructor because Update uses the pools in every frame without a null test, even
// before Init.
ResourceModule::ResourceModule() : m_ObjectPoolManager(std::make_unique<pf::SpawnPoolManager>()) {}

ResourceModule::~ResourceModule() = default;

// An unload started in frame 100 is still running for the rest of frame 100 and done from frame
// 101 on.
bool ResourceModule::UnloadOperation::isDone() const { return pf::Time::frameCount() > startFrame; }

bool ResourceModule::CheckName(const std::string& location) {
  if (!location.empty()) return true;
  Log::Error(ResourceTexts::kAssetNameInvalid);
  return false;
}

void ResourceModule::Init(const std::string& url) {
  ResourceManager* manager = sceneObject().GetComponent<ResourceManager>();
  // A ResourceManager already on the object is reused, so calling Init again does not add a second
  // one.
  if (manager == nullptr) manager = sceneObject().AddComponent<ResourceManager>();
  m_ResourceManager = manager;
  manager->SetReadOnlyPath(pf::Application::streamingAssetsPath());
  // The choice is written back to the field, so after Init it reads PersistentData and no longer
  // Unspecified.
  if (m_ReadWritePathType == ReadWritePathType::Unspecified) m_ReadWritePathType = ReadWritePathType::PersistentData;
  manager->SetReadWritePath(m_ReadWritePathType == ReadWritePathType::TemporaryCache
                                ? pf::Application::temporaryCachePath()
                                : pf::Application::persistentDataPath());
  manager->set_DefaultPackageName(packageName);
  manager->set_PlayMode(pf::PlayMode::Host);
  manager->set_VerifyLevel(VerifyLevel);
  manager->set_Milliseconds(Milliseconds);
  manager->set_InstanceRoot(&transform());
  manager->set_HostServerURL(url);
  manager->set_DownloadingMaxNum(m_DownloadingMaxNum);
  manager->set_FailedTryAgain(m_FailedTryAgain);
  // The manager gets a bare pointer while this module keeps ownership, which is why Shutdown takes
  // it back.
  manager->set_ObjectPoolManager(m_ObjectPoolManager.get());
  manager->Initialize();
  // The four pool settings come from the fields, which hold the defaults or whatever the setters
  // stored while there was no manager to pass them to.
  manager->set_AssetAutoReleaseInterval(m_AssetAutoReleaseInterval);
  manager->set_AssetCapacity(m_AssetCapacity);
  manager->set_AssetExpireTime(m_AssetExpireTime);
  manager->set_AssetPriority(m_AssetPriority);
  // Set only after Initialize has returned, since this flag is what lets PackageOf hand out
  // packages.
  m_IsInited = true;
  Log::Info(pf::Format(ResourceTexts::kRunMode, pf::PlayModeName(pf::PlayMode::Host)));
}

void ResourceModule::Shutdown() {
  if (ResourceManager* manager = m_ResourceManager.get()) {
    manager->Shutdown();
    manager->set_ObjectPoolManager(nullptr);  // the pools live and die with this module
  }
  // From here PackageOf gives null again, so package operations and scene loads stop. The manager
  // reference itself is kept, so calls that test only for a manager are still forwarded.
  m_IsInited = false;
}

void ResourceModule::OnDestroy() { Shutdown(); }

// ---------------------------------------------------------------- settings

float ResourceModule::AssetAutoReleaseInterval() const {
  // Once a manager exists its value counts, and the field answers only before that. The other
  // three pool settings work the same way.
  return m_ResourceManager ? m_ResourceManager->AssetAutoReleaseInterval() : m_AssetAutoReleaseInterval;
}
void ResourceModule::set_AssetAutoReleaseInterval(float seconds) {
  // The field is written even when a manager takes the value too, so a later Init passes on the
  // latest setting and not the default.
  m_AssetAutoReleaseInterval = seconds;
  if (m_ResourceManager) m_ResourceManager->set_AssetAutoReleaseInterval(seconds);
}
int32_t ResourceModule::AssetCapacity() const {
  return m_ResourceManager ? m_ResourceManager->AssetCapacity() : m_AssetCapacity;
}
void ResourceModule::set_AssetCapacity(int32_t capacity) {
  m_AssetCapacity = capacity;
  if (m_ResourceManager) m_ResourceManager->set_AssetCapacity(capacity);
}
float ResourceModule::AssetExpireTime() const {
  return m_ResourceManager ? m_ResourceManager->AssetExpireTime() : m_AssetExpireTime;
}
void ResourceModule::set_AssetExpireTime(float seconds) {
  m_AssetExpireTime = seconds;
  if (m_ResourceManager) m_ResourceManager->set_AssetExpireTime(seconds);
}
int32_t ResourceModule::AssetPriority() const {
  return m_ResourceManager ? m_ResourceManager->AssetPriority() : m_AssetPriority;
}
void ResourceModule::set_AssetPriority(int32_t priority) {
  m_AssetPriority = priority;
  if (m_ResourceManager) m_ResourceManager->set_AssetPriority(priority);
}
std::string ResourceModule::ReadOnlyPath() const {
  return m_ResourceManager ? m_ResourceManager->ReadOnlyPath() : std::string();
}
std::string ResourceModule::ReadWritePath() const {
  return m_ResourceManager ? m_ResourceManager->ReadWritePath() : std::string();
}
std::string ResourceModule::ApplicableGameVersion() const {
  return m_ResourceManager ? m_ResourceManager->ApplicableGameVersion() : std::string();
}
int32_t ResourceModule::InternalResourceVersion() const {
  // 0 also stands for having no manager, so it does not prove that a version was read.
  return m_ResourceManager ? m_ResourceManager->InternalResourceVersion() : 0;
}

// ---------------------------------------------------------------- package operations

std::shared_ptr<pf::AssetPackage> ResourceModule::PackageOf(const std::string& customPackageName) const {
  // Both tests are needed: the first covers this module before Init and after Shutdown, the second
  // the asset system itself.
  if (!m_IsInited || !pf::AssetSystem::isInitialized()) return nullptr;
  // An empty name here means the asset system's default package. Callers that want the module's
  // `packageName` instead pass the name through NameOr first.
  return customPackageName.empty() ? pf::AssetSystem::DefaultPackage()
                                   : pf::AssetSystem::TryGetPackage(customPackageName);
}

void ResourceModule::SetHostServerURL(const std::string& url) {
  if (m_ResourceManager) m_ResourceManager->SetHostServerURL(url);
}

bool ResourceModule::SavePackageVersion() { return m_ResourceManager && m_ResourceManager->SavePackageVersion(); }

// The names are taken by value because a coroutine can outlive the caller's strings across its
// suspension.
pf::Task<std::shared_ptr<pf::InitializationOperation>> ResourceModule::InitPackage(std::string customPackageName,
                                                                                   std::string simulatePipeline) {
  if (!m_ResourceManager) {
    Log::Error(ResourceTexts::kResourceComponentInvalid);
    co_return nullptr;
  }
  auto init = m_ResourceManager->InitPackage(NameOr(customPackageName), std::move(simulatePipeline));
  co_return co_await init;
}

std::string ResourceModule::GetPackageVersion(const std::string& customPackageName) const {
  // NameOr turns an empty name into `packageName`, so PackageOf falls back to the system's default
  // package only if that field is empty as well.
  auto package = PackageOf(NameOr(customPackageName));
  return package ? package->GetPackageVersion() : std::string();
}

std::shared_ptr<pf::UpdatePackageVersionOperation> ResourceModule::UpdatePackageVersionAsync(
    bool appendTimeTicks, int32_t timeout, const std::string& customPackageName) {
  auto package = PackageOf(NameOr(customPackageName));
  return package ? package->UpdatePackageVersionAsync(appendTimeTicks, timeout) : nullptr;
}

std::shared_ptr<pf::UpdatePackageManifestOperation> ResourceModule::UpdatePackageManifestAsync(
    const std::string& packageVersion, bool autoSaveVersion, int32_t timeout, const std::string& customPackageName) {
  auto package = PackageOf(NameOr(customPackageName));
  return package ? package->UpdatePackageManifestAsync(packageVersion, autoSaveVersion, timeout) : nullptr;
}

std::shared_ptr<pf::ResourceDownloaderOperation> ResourceModule::CreateResourceDownloader(
    const std::string& customPackageName) {
  auto package = PackageOf(NameOr(customPackageName));
  // The limits are read from the module's fields at this call, so changing them after Init affects
  // the next downloader. The result replaces the one held in Downloader, and a missing package
  // leaves null there.
  Downloader =
      package ? package->CreateResourceDownloader(m_DownloadingMaxNum, m_FailedTryAgain, DownloadingTimeout) : nullptr;
  return Downloader;
}

std::shared_ptr<pf::ClearUnusedCacheFilesOperation> ResourceModule::ClearUnusedCacheFilesAsync(
    const std::string& customPackageName) {
  auto package = PackageOf(NameOr(customPackageName));
  return package ? package->ClearUnusedCacheFilesAsync() : nullptr;
}

void ResourceModule::ClearSandbox(const std::string& customPackageName) {
  if (auto package = PackageOf(NameOr(customPackageName))) package->ClearPackageSandbox();
}

// ---------------------------------------------------------------- queries and loads

HasAssetResult ResourceModule::HasAsset(const std::string& location, const std::string& packageName) {
  return m_ResourceManager ? m_ResourceManager->HasAsset(location, packageName) : HasAssetResult::NotExist;
}

bool ResourceModule::CheckLocationValid(const std::string& location, const std::string& packageName) {
  return m_ResourceManager && m_ResourceManager->CheckLocationValid(location, packageName);
}

std::vector<AssetInfo> ResourceModule::GetAssetInfos(const std::string& tag, const std::string& packageName) {
  return m_ResourceManager ? m_ResourceManager->GetAssetInfos(tag, packageName) : std::vector<AssetInfo>{};
}

std::vector<AssetInfo> ResourceModule::GetAssetInfos(const std::vector<std::string>& tags,
                                                     const std::string& packageName) {
  return m_ResourceManager ? m_ResourceManager->GetAssetInfos(tags, packageName) : std::vector<AssetInfo>{};
}

AssetInfo ResourceModule::GetAssetInfo(const std::string& location, const std::string& packageName) {
  return m_ResourceManager ? m_ResourceManager->GetAssetInfo(location, packageName) : AssetInfo{};
}

std::shared_ptr<pf::SceneHandle> ResourceModule::LoadSceneAsync(const std::string& location,
                                                                pf::LoadSceneMode sceneMode, bool suspendLoad,
                                                                uint32_t priority) {
  // The empty name skips NameOr on purpose of reaching the asset system's default package,
  // whatever `packageName` holds.
  auto package = PackageOf("");
  return package ? package->LoadSceneAsync(location, sceneMode, suspendLoad, priority) : nullptr;
}

void ResourceModule::LoadAssetAsync(const std::string& location, pf::AssetType type, int32_t priority,
                                    std::shared_ptr<const LoadAssetCallbacks> callbacks, pf::Boxed userData,
                                    const std::string& packageName) {
  // On either early return no callback is invoked; an empty location is logged, a missing manager
  // is silent.
  if (!CheckName(location) || !m_ResourceManager) return;
  m_ResourceManager->LoadAssetAsync(location, type, priority, std::move(callbacks), std::move(userData), packageName);
}

// ---------------------------------------------------------------- unloading

void ResourceModule::UnloadAsset(const pf::Object* asset) {
  if (asset != nullptr && m_ResourceManager) m_ResourceManager->UnloadAsset(asset);
}

void ResourceModule::UnloadUnusedAssets(bool performGCCollect) {
  m_PreorderUnloadUnusedAssets = true;
  // Passing false never withdraws a collection that an earlier request asked for; the flag stays
  // up until Update has run it.
  if (performGCCollect) m_PerformGCCollect = true;
}

void ResourceModule::ForceUnloadUnusedAssets(bool performGCCollect) {
  m_ForceUnloadUnusedAssets = true;
  if (performGCCollect) m_PerformGCCollect = true;
}

void ResourceModule::Update() {
  m_ObjectPoolManager->Update();
  // Unscaled time keeps the count going while the game is paused or slowed by its time scale.
  m_LastUnloadUnusedAssetsOperationElapseSeconds += pf::Time::unscaledDeltaTime();
  // A request made 20 s after the last unload waits until 60 s, one made at 100 s starts in the
  // next update, and with no request the unload starts at 300 s. While an operation is pending
  // nothing new starts, but the flags stay raised for a later update.
  if (!m_AsyncOperation &&
      (m_ForceUnloadUnusedAssets || m_LastUnloadUnusedAssetsOperationElapseSeconds >= m_MaxUnloadUnusedAssetsInterval ||
       (m_PreorderUnloadUnusedAssets &&
        m_LastUnloadUnusedAssetsOperationElapseSeconds >= m_MinUnloadUnusedAssetsInterval))) {
    Log::Info(ResourceTexts::kUnloadUnusedAssets);
    // One unload answers both kinds of request, so both flags drop together, and the count
    // restarts from the start of the unload, not its end.
    m_ForceUnloadUnusedAssets = false;
    m_PreorderUnloadUnusedAssets = false;
    m_LastUnloadUnusedAssetsOperationElapseSeconds = 0.0f;
    m_AsyncOperation = std::make_unique<UnloadOperation>(UnloadOperation{pf::Time::frameCount()});
    if (m_ResourceManager) m_ResourceManager->UnloadUnusedAssets();
  }
  // This test also runs in the update that started the unload, but isDone is false in that frame,
  // so the collection waits for a later one.
  if (m_AsyncOperation && m_AsyncOperation->isDone()) {
    m_AsyncOperation.reset();
    if (m_PerformGCCollect) {
      Log::Info(ResourceTexts::kGcCollect);
      // Cleared before the release so that one request gives one collection; timed unloads without
      // a request skip it.
      m_PerformGCCollect = false;
      // Our collection: every pool lets go of the records nobody uses.
      m_ObjectPoolManager->ReleaseAllUnused();
    }
  }
}

}  // namespace Vantor
