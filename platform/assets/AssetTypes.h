#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Paths.h"  // IsSafeFileName, IsSafeRelativePath: the checks for names in manifests

namespace Vantor::platform {

/// Where a package's content comes from.
enum class PlayMode : int32_t {
  /// Straight from the readable sources under content/ (no bundles); locations still go through a manifest.
  EditorSimulate = 0,
  /// Only the built-in folder that ships with the program.
  Offline = 1,
  /// The built-in folder, the local cache of downloaded bundles and a remote content address.
  Host = 2,
  /// A browser build; nothing on the desktop runs it, so it fails with a clear error.
  Web = 3,
};

/// How closely a bundle file is checked against its manifest entry when it is opened. Every level checks the
/// size and the MD5: downloaded scripts run from these bundles, so a file that is not the one the manifest
/// names is never opened, whatever a package was set up with.
enum class VerifyLevel : int32_t {
  Low = 0,
  Middle = 1,
  High = 2,
};

/// The state of every asynchronous operation and load handle.
enum class OperationStatus : int32_t { None = 0, Processing = 1, Succeed = 2, Failed = 3 };

/// What an asset becomes when it loads. The packer takes it from the file extension (see AssetTypeForPath).
enum class AssetType : int32_t {
  Unknown = 0,   // in a load request: whatever the manifest says
  Text = 1,      // text and bytes: .txt .json .bytes .xml .lua .csv .asset and anything unlisted
  Template = 2,  // .prefab: an object tree document
  SpriteAtlas = 3,
  Sprite = 4,
  AudioClip = 5,
  Scene = 6,  // .unity .scene: a scene document
  Material = 7,
};

/// "Text", "Template", ...; "Unknown" for anything else.
std::string_view AssetTypeName(AssetType type);
/// The type of that name; Unknown when there is none.
AssetType AssetTypeFromName(std::string_view name);
/// The type the packer gives a source file, from its extension (case-insensitive).
AssetType AssetTypeForPath(std::string_view path);

std::string_view PlayModeName(PlayMode mode);

}  // namespace Vantor::platform
