#pragma once

#include <cstdint>

namespace Vantor::platform {

enum class PlayMode : int32_t;
enum class VerifyLevel : int32_t;
enum class OperationStatus : int32_t;
enum class AssetType : int32_t;
struct AssetInfo;
struct BundleDesc;
struct AssetDesc;
struct InitializeParameters;
class PackageManifest;
class AssetSystem;
class AssetPackage;
class AssetHandle;
class SceneHandle;
class AsyncOperation;
class InitializationOperation;
class UpdatePackageVersionOperation;
class UpdatePackageManifestOperation;
class ResourceDownloaderOperation;
class ClearUnusedCacheFilesOperation;
class TextAsset;
class DocumentAsset;
class AssetFactory;
class IDecryptionServices;
class IBuildinQueryServices;
class IRemoteServices;
class IAssetLogger;
class IRemoteFetcher;
class ScriptedFetcher;

}  // namespace Vantor::platform
