#pragma once

// Texts of the resource layer (manager, module, loading facade): exception messages and log lines, kept as
// the game has always written them.

namespace Vantor::ResourceTexts {

// --- argument and set-up faults (exceptions)
inline constexpr const char* kAssetNameInvalid = "Asset name is invalid.";
inline constexpr const char* kCallbacksInvalid = "Load asset callbacks is invalid.";
inline constexpr const char* kReadOnlyPathInvalid = "Read-only path is invalid.";
inline constexpr const char* kReadWritePathInvalid = "Read-write path is invalid.";
inline constexpr const char* kObjectPoolManagerInvalid = "Object pool manager is invalid.";
inline constexpr const char* kPackageNotExist = "The package does not exist. Package Name :";
inline constexpr const char* kResourceInvalid = "Resource is invalid.";
inline constexpr const char* kResourceManagerInvalid = "Resource Manager is invalid.";
inline constexpr const char* kSubAssetsNotImplemented = "Loading sub assets is not implemented.";

// --- load failures ({0} location, {1} reason)
inline constexpr const char* kCanNotLoadBecause = "Can not load asset '{0}' because :'{1}'.";
inline constexpr const char* kCanNotLoad = "Can not load asset '{0}'.";

// --- log lines
inline constexpr const char* kAlreadyInitPackage = "ResourceSystem has already init package : ";
inline constexpr const char* kInitPackageVersion = "Init resource package version : ";
inline constexpr const char* kResourceComponentInvalid = "Resource component is invalid.";
inline constexpr const char* kRunMode = "ResourceComponent Run Mode：{0}";  // full-width colon, as logged
inline constexpr const char* kUnloadUnusedAssets = "Unload unused assets...";
inline constexpr const char* kGcCollect = "GC.Collect...";

// --- the loading facade
inline constexpr const char* kInvalidResourceKey = "非法资源key:";
inline constexpr const char* kAtlasNotFound = "找不到图集:";
inline constexpr const char* kAtlasSpriteNotFound = "找不到图集图片:";
inline constexpr const char* kTypeCastFailed = "资源类型转换失败：";

// --- names
inline constexpr const char* kDefaultPackageName = "DefaultPackage";
inline constexpr const char* kAssetPoolName = "Asset Pool";
inline constexpr const char* kAtlasSuffix = ".spriteatlas";
inline constexpr const char* kRemotePlatformFolder = "Android";

}  // namespace Vantor::ResourceTexts
