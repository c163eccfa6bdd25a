#include "platform/assets/PackageManifest.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/crypto/Md5.h"
#include "platform/data/Json.h"

namespace Vantor::platform {
namespace {

bool ReadTags(const nlohmann::json& from, const char* key, std::vector<std::string>& out) {
  auto found = from.find(key);
  if (found == from.end()) return true;
  if (!found->is_array()) return false;
  for (const auto& tag : *found) {
    if (!tag.is_string()) return false;
    out.push_back(tag.get<std::string>());
  }
  return true;
}

template <typename T>
bool ReadField(const nlohmann::json& from, const char* key, T& out, bool required = true) {
  auto found = from.find(key);
  if (found == from.end()) return !required;
  if constexpr (std::is_same_v<T, std::string>) {
    if (!found->is_string()) return false;
  } else if constexpr (std::is_same_v<T, bool>) {
    if (!found->is_boolean()) return false;
  } else {
    if (!found->is_number_integer() && !found->is_number_unsigned()) return false;
  }
  try {
    out = found->get<T>();
  } catch (const nlohmann::json::exception&) {
    return false;
  }
  return true;
}

std::string StripExtension(std::string_view path) {
  const size_t slash = path.find_last_of('/');
  const size_t dot = path.find_last_of('.');
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return std::string(path);
  return std::string(path.substr(0, dot));
}

std::optional<PackageManifest> Fail(std::string* error, std::string text) {
  if (error) *error = std::move(text);
  return std::nullopt;
}

}  // namespace

std::optional<PackageManifest> PackageManifest::FromJson(std::string_view text, std::string* error) {
  const nlohmann::json document = JsonUtils::TryParse(text).value_or(nullptr);
  if (!document.is_object()) return Fail(error, "the manifest is not a JSON object");
  PackageManifest manifest;
  if (!ReadField(document, "fileVersion", manifest.fileVersion) || manifest.fileVersion != kFileVersion)
    return Fail(error, "unsupported manifest file version");
  if (!ReadField(document, "packageName", manifest.packageName) || !IsSafeFileName(manifest.packageName))
    return Fail(error, "bad package name");
  if (!ReadField(document, "packageVersion", manifest.packageVersion) || !IsSafeFileName(manifest.packageVersion))
    return Fail(error, "bad package version");
  auto bundles = document.find("bundles");
  auto assets = document.find("assets");
  if (bundles == document.end() || !bundles->is_array() || assets == document.end() || !assets->is_array())
    return Fail(error, "the manifest has no bundle or asset list");
  for (const auto& item : *bundles) {
    BundleDesc bundle;
    if (!item.is_object() || !ReadField(item, "bundleName", bundle.bundleName) || bundle.bundleName.empty() ||
        !ReadField(item, "fileName", bundle.fileName) || !IsSafeFileName(bundle.fileName) ||
        !ReadField(item, "fileHash", bundle.fileHash) || !Md5::IsDigestText(bundle.fileHash) ||
        !ReadField(item, "fileCRC", bundle.fileCRC, false) || !ReadField(item, "fileSize", bundle.fileSize) ||
        bundle.fileSize < 0 || !ReadField(item, "encrypted", bundle.encrypted, false) ||
        !ReadTags(item, "tags", bundle.tags))
      return Fail(error, Format("bad bundle entry {0}", manifest.bundleList.size()));
    manifest.bundleList.push_back(std::move(bundle));
  }
  for (const auto& item : *assets) {
    AssetDesc asset;
    std::string type;
    if (!item.is_object() || !ReadField(item, "address", asset.address, false) ||
        !ReadField(item, "assetPath", asset.assetPath) || !IsSafeRelativePath(asset.assetPath) ||
        !ReadField(item, "assetType", type) || (asset.assetType = AssetTypeFromName(type)) == AssetType::Unknown ||
        !ReadField(item, "bundleId", asset.bundleId) || asset.bundleId < 0 ||
        static_cast<size_t>(asset.bundleId) >= manifest.bundleList.size() ||
        !ReadTags(item, "assetTags", asset.assetTags))
      return Fail(error, Format("bad asset entry {0}", manifest.assetList.size()));
    manifest.assetList.push_back(std::move(asset));
  }
  manifest.BuildIndex();
  return manifest;
}

std::string PackageManifest::ToJson() const {
  nlohmann::ordered_json document;
  document["fileVersion"] = fileVersion;
  document["packageName"] = packageName;
  document["packageVersion"] = packageVersion;
  document["bundles"] = nlohmann::ordered_json::array();
  for (const BundleDesc& b : bundleList) {
    document["bundles"].push_back({{"bundleName", b.bundleName},
                                   {"fileName", b.fileName},
                                   {"fileHash", b.fileHash},
                                   {"fileCRC", b.fileCRC},
                                   {"fileSize", b.fileSize},
                                   {"encrypted", b.encrypted},
                                   {"tags", b.tags}});
  }
  document["assets"] = nlohmann::ordered_json::array();
  for (const AssetDesc& a : assetList) {
    document["assets"].push_back({{"address", a.address},
                                  {"assetPath", a.assetPath},
                                  {"assetType", AssetTypeName(a.assetType)},
                                  {"bundleId", a.bundleId},
                                  {"assetTags", a.assetTags}});
  }
  return JsonUtils::Dump(document, 1, '\t');
}

void PackageManifest::BuildIndex() {
  byLocation_.clear();
  // Exact paths and addresses first, so that a path without its extension never hides another asset's path.
  for (size_t i = 0; i < assetList.size(); ++i) {
    const AssetDesc& asset = assetList[i];
    if (!byLocation_.emplace(asset.assetPath, i).second)
      Log::Warning(
          Format("Package {0} lists the asset {1} twice; the first entry is kept", packageName, asset.assetPath));
    if (!asset.address.empty() && !byLocation_.emplace(asset.address, i).second)
      Log::Warning(
          Format("Package {0}: the address {1} is taken; it keeps naming the first asset", packageName, asset.address));
  }
  for (size_t i = 0; i < assetList.size(); ++i) byLocation_.emplace(StripExtension(assetList[i].assetPath), i);
}

const AssetDesc* PackageManifest::FindAsset(std::string_view location) const {
  if (location.empty()) return nullptr;
  auto found = byLocation_.find(std::string(location));
  return found == byLocation_.end() ? nullptr : &assetList[found->second];
}

const BundleDesc* PackageManifest::BundleOf(const AssetDesc& asset) const {
  if (asset.bundleId < 0 || static_cast<size_t>(asset.bundleId) >= bundleList.size()) return nullptr;
  return &bundleList[static_cast<size_t>(asset.bundleId)];
}

std::vector<const AssetDesc*> PackageManifest::FindByTags(const std::vector<std::string>& tags) const {
  std::vector<const AssetDesc*> out;
  for (const AssetDesc& asset : assetList) {
    const bool tagged = std::any_of(tags.begin(), tags.end(), [&](const std::string& tag) {
      return std::find(asset.assetTags.begin(), asset.assetTags.end(), tag) != asset.assetTags.end();
    });
    if (tagged) out.push_back(&asset);
  }
  return out;
}

std::string PackageManifest::VersionFileName(std::string_view packageName) {
  return Format("PackageManifest_{0}.version", packageName);
}
std::string PackageManifest::ManifestFileName(std::string_view packageName, std::string_view version) {
  return Format("PackageManifest_{0}_{1}.json", packageName, version);
}
std::string PackageManifest::HashFileName(std::string_view packageName, std::string_view version) {
  return Format("PackageManifest_{0}_{1}.hash", packageName, version);
}

}  // namespace Vantor::platform
