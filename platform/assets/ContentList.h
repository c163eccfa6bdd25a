#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/AssetTypes.h"
#include "platform/assets/PackageManifest.h"

namespace Vantor::platform {

/// One asset of a content build and the readable source it comes from.
struct ContentAsset {
  std::string assetPath;
  std::string address;
  AssetType assetType = AssetType::Text;
  std::vector<std::string> tags;  // own and bundle tags
  std::filesystem::path sourcePath;
};

struct ContentBundle {
  std::string bundleName;
  std::vector<std::string> tags;
  std::vector<ContentAsset> assets;
};

/// What the content list asks to pack, with every source resolved to a file.
struct ContentBuild {
  std::string packageName;
  std::string packageVersion;
  std::vector<ContentBundle> bundles;

  /// A manifest without bundle files, for simulate mode; `sources` gets each asset's source path in the
  /// order of the manifest's asset list.
  PackageManifest ToSimulatedManifest(std::vector<std::filesystem::path>& sources) const;
};

/// The content list (content/content.json) names the package, its version and its bundles:
///
///   {"package": "DefaultPackage", "version": "1-0-0-1",
///    "bundles": [{"name": "config", "tags": ["config"],
///                 "files": [{"source": "tables/data_config.json",
///                            "location": "Assets/Config/DataConfig/data_config.json",
///                            "address": "", "tags": [], "type": "Text"}],
///                 "folders": [{"source": "Assets/ArtRes/Gem", "location": "Assets/ArtRes/Gem",
///                              "extensions": [".prefab"]}]}]}
///
/// A source is relative to the content folder, or "@<root>/..." for a folder given by name (the packed levels
/// live in the build tree as "@levels"). A folder packs every file under it, in path order, each at the
/// folder's location plus its relative path; "location" defaults to the source. Locations must be plain
/// relative paths (no "..", no '\\').
class ContentList {
 public:
  static constexpr const char* kFileName = "content.json";

  /// Reads the list and resolves its sources. Strict (the content tool): any missing source or root is an
  /// error. Lenient (simulate mode): a missing root or folder is logged as a warning and skipped.
  static std::optional<ContentBuild> Load(const std::filesystem::path& listFile,
                                          const std::filesystem::path& contentRoot,
                                          const std::map<std::string, std::filesystem::path>& roots, bool strict,
                                          std::string* error);
};

/// Writes a content build as a package folder: <outRoot>/<package>/ holds the bundle files (front pad
/// included), the manifest, its MD5 file and the version file. The package is written whole into
/// <outRoot>/.<package>.new and then swapped in, so <outRoot>/<package> is always the old package or the new one.
class ContentPacker {
 public:
  static std::optional<PackageManifest> Pack(const ContentBuild& build, const std::filesystem::path& outRoot,
                                             std::string* error);
};

}  // namespace Vantor::platform
