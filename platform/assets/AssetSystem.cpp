/*
 * Keeps the process-wide registry of asset packages and drives them, along with the running
 * operations, once a frame. All static methods work on one shared state object, which is set up by
 * Initialize and emptied by Destroy. The engine's Poll hook, or a caller without an engine, enters
 * through Update, which advances the packages first and the operations after them. Packages must
 * be created after Initialize. Log lines go to the logger given there, or to the engine log when
 * there is none.
 */
#include "platform/assets/AssetSystem.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "platform/assets/AssetPackage.h"
#include "platform/assets/AsyncOperation.h"
#include "platform/assets/DocumentAsset.h"
#include "platform/assets/RemoteFetcher.h"
#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/net/WebRequest.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/Scene.h"

namespace Vantor::platform {
namespace {

// The packages map and packageOrder hold the same names and must change together: the map answers
// lookups, the vector fixes the update order. The engine pointer is not owned and stays null when
// no engine was live at Initialize.
struct State {
  bool initialized = false;
  std::shared_ptr<IAssetLogger> logger;
  int64_t timeSlice = 30;
  std::map<std::string, std::shared_ptr<AssetPackage>> packages;  // by name
  std::vector<std::string> packageOrder;                          // creation order, for updates
  std::shared_ptr<AssetPackage> defaultPackage;
  std::vector<std::shared_ptr<AsyncOperation>> operations;
  std::shared_ptr<IRemoteFetcher> fetcher;
  Engine* engine = nullptr;
  int32_t hookKey = 0;
};

// Built on the first call, so it does not depend on the initialization order of other static
// objects.
State& state() {
  static State instance;
  return instance;
}

}  // namespace

void AssetSystem::Initialize(std::shared_ptr<IAssetLogger> logger) {
  State& s = state();
  if (s.initialized) {
    // A repeated call changes nothing: the logger passed to it is dropped, and this warning goes
    // to the one already in use.
    LogWarning("The asset system is initialized already");
    return;
  }
  s.initialized = true;
  s.logger = std::move(logger);
  if (Engine* engine = Engine::Current()) {
    s.engine = engine;
    s.hookKey = engine->AddHook(FramePhase::Poll, [] {
      // Polling comes first so that operations advanced by Update can see web results that arrived
      // in this same frame.
      WebRequest::PollAll();
      AssetSystem::Update();
    });
  }
  // Named scene loads ("LoadScene(name)") find their documents through the default package.
  SceneManager::SetSceneSource([](const std::string& name) -> std::optional<nlohmann::json> {
    auto package = AssetSystem::DefaultPackage();
    if (!package) return std::nullopt;
    auto handle = package->LoadAssetSync(name, AssetType::Scene);
    std::optional<nlohmann::json> document;
    // A load that failed or gave no DocumentAsset leaves the result empty. The document is stored
    // in the local optional before the handle is released, so the result does not depend on the
    // asset staying loaded.
    if (const auto* scene = handle->GetAssetObject<DocumentAsset>()) document = scene->document();
    handle->Release();
    return document;
  });
}

bool AssetSystem::isInitialized() { return state().initialized; }

void AssetSystem::Destroy() {
  State& s = state();
  if (!s.initialized) return;
  // The stored engine is only used while it is still the current one; if it has gone or been
  // replaced, the pointer is not dereferenced.
  if (s.engine != nullptr && Engine::Current() == s.engine) s.engine->RemoveHook(s.hookKey);
  s.engine = nullptr;
  s.hookKey = 0;
  SceneManager::SetSceneSource(nullptr);
  // Operations are dropped here without Finish being called on them.
  s.operations.clear();
  // Callers may still hold a package pointer, so emptying the map alone would not unload its
  // content.
  for (auto& [name, package] : s.packages) package->ForceUnloadAllAssets();
  s.packages.clear();
  s.packageOrder.clear();
  s.defaultPackage.reset();
  s.fetcher.reset();
  s.logger.reset();
  s.initialized = false;
}

// Values below 10 are raised to 10: 3 is stored as 10, while 50 stays 50. The setting survives
// Destroy.
void AssetSystem::SetOperationSystemMaxTimeSlice(int64_t milliseconds) {
  state().timeSlice = std::max<int64_t>(10, milliseconds);
}
int64_t AssetSystem::operationSystemMaxTimeSlice() { return state().timeSlice; }

std::shared_ptr<AssetPackage> AssetSystem::CreatePackage(const std::string& packageName) {
  State& s = state();
  // All checks run before the state is touched, so a throw leaves both the map and the order list
  // unchanged.
  if (!s.initialized) throw std::logic_error("The asset system is not initialized.");
  if (packageName.empty()) throw ArgumentError("Package name is null or empty !");
  if (!IsSafeFileName(packageName)) throw ArgumentError(Format("Package name {0} is no plain file name", packageName));
  if (s.packages.count(packageName) != 0) throw ArgumentError(Format("Package {0} already existed !", packageName));
  auto package = std::make_shared<AssetPackage>(packageName);
  s.packages.emplace(packageName, package);
  s.packageOrder.push_back(packageName);
  return package;
}

std::shared_ptr<AssetPackage> AssetSystem::GetPackage(const std::string& packageName) {
  auto package = TryGetPackage(packageName);
  if (!package) LogError(Format("Can not found asset package : {0}", packageName));
  return package;
}

std::shared_ptr<AssetPackage> AssetSystem::TryGetPackage(const std::string& packageName) {
  State& s = state();
  auto found = s.packages.find(packageName);
  return found == s.packages.end() ? nullptr : found->second;
}

bool AssetSystem::HasPackage(const std::string& packageName) { return state().packages.count(packageName) != 0; }

void AssetSystem::DestroyPackage(const std::string& packageName) {
  State& s = state();
  auto found = s.packages.find(packageName);
  if (found == s.packages.end()) return;
  found->second->ForceUnloadAllAssets();
  // The default pointer shares ownership, so without this reset the destroyed package would stay
  // alive and keep serving named scene loads.
  if (s.defaultPackage == found->second) s.defaultPackage.reset();
  s.packages.erase(found);
  s.packageOrder.erase(std::remove(s.packageOrder.begin(), s.packageOrder.end(), packageName), s.packageOrder.end());
}

// Passing null clears the default, after which named scene loads find no document.
void AssetSystem::SetDefaultPackage(std::shared_ptr<AssetPackage> package) {
  state().defaultPackage = std::move(package);
}
std::shared_ptr<AssetPackage> AssetSystem::DefaultPackage() { return state().defaultPackage; }

void AssetSystem::SetFetcher(std::shared_ptr<IRemoteFetcher> fetcher) { state().fetcher = std::move(fetcher); }

// Creates the web fetcher on first use, and again after SetFetcher(nullptr) or Destroy. Fetch the
// reference anew for each use, since replacing the fetcher can end the object's life.
IRemoteFetcher& AssetSystem::fetcher() {
  State& s = state();
  if (!s.fetcher) s.fetcher = std::make_shared<WebFetcher>();
  return *s.fetcher;
}

void AssetSystem::Update() {
  State& s = state();
  if (!s.initialized) return;
  // Snapshots: an update may start operations or make packages; those first run on the next frame.
  const auto names = s.packageOrder;
  for (const std::string& name : names) {
    // Looking the name up again skips a package that an earlier update in this loop destroyed, and
    // the local pointer keeps this one alive during its own update.
    if (auto package = TryGetPackage(name)) package->Update();
  }
  const auto operations = s.operations;
  for (const auto& operation : operations) {
    // An operation may have been finished by another one earlier in this pass.
    if (operation->isDone()) continue;
    try {
      operation->OnUpdate();
    } catch (const std::exception& error) {
      LogException(error);
      // An exception ends only the operation that threw, as failed with the message; the others
      // still advance.
      operation->Finish(false, error.what());
    }
  }
  // Works on the live list, not the snapshot, so operations added during the pass are kept.
  std::erase_if(s.operations, [](const std::shared_ptr<AsyncOperation>& operation) { return operation->isDone(); });
}

int32_t AssetSystem::runningOperationCount() { return static_cast<int32_t>(state().operations.size()); }

void AssetSystem::AddOperation(std::shared_ptr<AsyncOperation> operation) {
  state().operations.push_back(std::move(operation));
}

void AssetSystem::LogInfo(std::string_view text) {
  // The logger is null before Initialize and after Destroy, so lines logged then still reach the
  // engine log.
  if (auto& logger = state().logger)
    logger->Log(text);
  else
    Log::Info(text);
}
void AssetSystem::LogWarning(std::string_view text) {
  if (auto& logger = state().logger)
    logger->Warning(text);
  else
    Log::Warning(text);
}
void AssetSystem::LogError(std::string_view text) {
  if (auto& logger = state().logger)
    logger->Error(text);
  else
    Log::Error(text);
}
void AssetSystem::LogException(const std::exception& error) {
  if (auto& logger = state().logger)
    logger->Exception(error);
  else
    Log::Exception(error);
}

}  // namespace Vantor::platform
