#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/Services.h"

namespace Vantor::platform {

class AssetPackage;
class AsyncOperation;
class IRemoteFetcher;

/// The asset-bundle stand-in's root: the packages, the running operations and the per-frame update.
///
/// Initialize hooks the asset system into the live engine at the Poll phase (the web requests are polled,
/// then operations and asynchronous loads advance), and makes named scene loads of the scene manager go
/// through the default package. Without an engine, call Update() by hand. Single-threaded like the engine.
class AssetSystem {
 public:
  /// `logger` receives the asset system's own log lines; null logs to the engine log.
  static void Initialize(std::shared_ptr<IAssetLogger> logger = nullptr);
  static bool isInitialized();
  /// Unloads every package, drops the running operations and the engine hook.
  static void Destroy();

  /// Kept for callers that tune it; every operation here takes small steps and advances once a frame.
  static void SetOperationSystemMaxTimeSlice(int64_t milliseconds);
  static int64_t operationSystemMaxTimeSlice();

  /// Throws ArgumentError for an empty or repeated name; std::logic_error before Initialize.
  static std::shared_ptr<AssetPackage> CreatePackage(const std::string& packageName);
  /// The package, or null with an error log.
  static std::shared_ptr<AssetPackage> GetPackage(const std::string& packageName);
  /// The package, or null quietly.
  static std::shared_ptr<AssetPackage> TryGetPackage(const std::string& packageName);
  static bool HasPackage(const std::string& packageName);
  /// Unloads the package and forgets it.
  static void DestroyPackage(const std::string& packageName);
  static void SetDefaultPackage(std::shared_ptr<AssetPackage> package);
  static std::shared_ptr<AssetPackage> DefaultPackage();

  /// Where remote files come from; the default fetches through the web requests.
  static void SetFetcher(std::shared_ptr<IRemoteFetcher> fetcher);
  static IRemoteFetcher& fetcher();

  /// Advances operations and asynchronous loads; the engine hook calls it once a frame.
  static void Update();
  /// The operations not yet done.
  static int32_t runningOperationCount();

  static void LogInfo(std::string_view text);
  static void LogWarning(std::string_view text);
  static void LogError(std::string_view text);
  static void LogException(const std::exception& error);

 private:
  friend class AsyncOperation;
  static void AddOperation(std::shared_ptr<AsyncOperation> operation);
};

}  // namespace Vantor::platform
