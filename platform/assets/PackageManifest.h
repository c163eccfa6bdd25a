#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/assets/AssetTypes.h"

namespace Vantor::platform {

/// One bundle file of a package version.
struct BundleDesc {
  std::string bundleName;
  /// The file's name in the built-in folder, the cache and on the server ("<bundle>_<md5>.bundle").
  std::string fileName;
  /// MD5 of the whole file (front pad included), 32 lower-case hexadecimal digits.
  std::string fileHash;
  uint32_t fileCRC = 0;
  int64_t fileSize = 0;
  /// True when the file carries the front pad and opens through the decryption services.
  bool encrypted = true;
  std::vector<std::string> tags;
};

/// One asset of a package version.
struct AssetDesc {
  /// An optional short name; a location may be the address, the asset path, or the asset path without its
  /// extension.
  std::string address;
  std::string assetPath;
  AssetType assetType = AssetType::Text;
  int32_t bundleId = 0;
  /// The asset's own tags and its bundle's.
  std::vector<std::string> assetTags;
};

/// The list of bundles and assets of one package version, as JSON:
///
///   {"fileVersion": 1, "packageName": "DefaultPackage", "packageVersion": "1-0-0-1",
///    "bundles": [{"bundleName": "config", "fileName": "config_<md5>.bundle", "fileHash": "<md5>",
///                 "fileCRC": 123, "fileSize": 456, "encrypted": true, "tags": ["config"]}],
///    "assets": [{"address": "", "assetPath": "Assets/...", "assetType": "Text", "bundleId": 0,
///                "assetTags": ["config"]}]}
///
/// A manifest is outside input (it comes from the content server): FromJson checks every name before it can
/// reach a file path.
class PackageManifest {
 public:
  static constexpr int32_t kFileVersion = 1;
  /// The most a content server may send for a version file or an MD5 file (a line of text each), and for a
  /// manifest; a larger answer is cut off as an error.
  static constexpr uint64_t kMaxLineFileBytes = 4 * 1024;
  static constexpr uint64_t kMaxManifestBytes = 64 * 1024 * 1024;

  int32_t fileVersion = kFileVersion;
  std::string packageName;
  std::string packageVersion;
  std::vector<BundleDesc> bundleList;
  std::vector<AssetDesc> assetList;

  /// The checked manifest, or nothing with the reason in `error`.
  static std::optional<PackageManifest> FromJson(std::string_view text, std::string* error);
  std::string ToJson() const;

  /// Rebuilds the location index; call after filling the lists by hand.
  void BuildIndex();
  /// The asset a location names, or null. A location never resolves as a raw path: "../x" finds nothing.
  const AssetDesc* FindAsset(std::string_view location) const;
  const BundleDesc* BundleOf(const AssetDesc& asset) const;
  /// Assets carrying any of the tags, in manifest order.
  std::vector<const AssetDesc*> FindByTags(const std::vector<std::string>& tags) const;

  static std::string VersionFileName(std::string_view packageName);
  static std::string ManifestFileName(std::string_view packageName, std::string_view version);
  static std::string HashFileName(std::string_view packageName, std::string_view version);

 private:
  std::unordered_map<std::string, size_t> byLocation_;  // looked up only, never iterated
};

}  // namespace Vantor::platform
