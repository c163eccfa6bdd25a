#include "platform/assets/ContentList.h"

#include <algorithm>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/assets/BundleFile.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/crypto/Md5.h"
#include "platform/data/Json.h"

namespace fs = std::filesystem;

namespace Vantor::platform {
namespace {

std::vector<std::string> Strings(const nlohmann::json& from, const char* key) {
  std::vector<std::string> out;
  auto found = from.find(key);
  if (found == from.end() || !found->is_array()) return out;
  for (const auto& item : *found) {
    if (item.is_string()) out.push_back(item.get<std::string>());
  }
  return out;
}

std::string Str(const nlohmann::json& from, const char* key) {
  auto found = from.find(key);
  return found != from.end() && found->is_string() ? found->get<std::string>() : std::string();
}

void AddTags(std::vector<std::string>& to, const std::vector<std::string>& from) {
  for (const auto& tag : from) {
    if (std::find(to.begin(), to.end(), tag) == to.end()) to.push_back(tag);
  }
}

struct Resolver {
  const fs::path& contentRoot;
  const std::map<std::string, fs::path>& roots;
  // Gives the path, or nothing with the reason; `missingRoot` tells a lenient caller it may skip.
  std::optional<fs::path> Resolve(const std::string& source, std::string& why, bool& missingRoot) const {
    missingRoot = false;
    if (!source.empty() && source.front() == '@') {
      const size_t slash = source.find('/');
      const std::string name = source.substr(1, slash == std::string::npos ? std::string::npos : slash - 1);
      const std::string rest = slash == std::string::npos ? std::string() : source.substr(slash + 1);
      auto root = roots.find(name);
      if (root == roots.end()) {
        why = Format("no folder is given for the root @{0}", name);
        missingRoot = true;
        return std::nullopt;
      }
      if (rest.empty()) return root->second;
      if (!IsSafeRelativePath(rest)) {
        why = Format("the source {0} is not a plain relative path", source);
        return std::nullopt;
      }
      return root->second / rest;
    }
    if (!IsSafeRelativePath(source)) {
      why = Format("the source {0} is not a plain relative path", source);
      return std::nullopt;
    }
    return contentRoot / source;
  }
};

}  // namespace

PackageManifest ContentBuild::ToSimulatedManifest(std::vector<fs::path>& sources) const {
  PackageManifest manifest;
  manifest.packageName = packageName;
  manifest.packageVersion = packageVersion;
  sources.clear();
  for (const ContentBundle& bundle : bundles) {
    BundleDesc desc;
    desc.bundleName = bundle.bundleName;
    desc.encrypted = false;
    desc.tags = bundle.tags;
    const auto bundleId = static_cast<int32_t>(manifest.bundleList.size());
    manifest.bundleList.push_back(std::move(desc));
    for (const ContentAsset& asset : bundle.assets) {
      manifest.assetList.push_back(AssetDesc{asset.address, asset.assetPath, asset.assetType, bundleId, asset.tags});
      sources.push_back(asset.sourcePath);
    }
  }
  manifest.BuildIndex();
  return manifest;
}

std::optional<ContentBuild> ContentList::Load(const fs::path& listFile, const fs::path& contentRoot,
                                              const std::map<std::string, fs::path>& roots, bool strict,
                                              std::string* error) {
  auto fail = [&](std::string text) -> std::optional<ContentBuild> {
    if (error) *error = listFile.string() + ": " + text;
    return std::nullopt;
  };
  std::string readError;
  auto text = ReadWholeFile(listFile, &readError);
  if (!text) return fail(readError);
  const nlohmann::json list = JsonUtils::TryParse(*text).value_or(nullptr);
  if (!list.is_object()) return fail("not a JSON object");

  ContentBuild build;
  build.packageName = Str(list, "package");
  build.packageVersion = Str(list, "version");
  if (!IsSafeFileName(build.packageName)) return fail("bad or missing \"package\"");
  if (!IsSafeFileName(build.packageVersion)) return fail("bad or missing \"version\"");
  auto bundles = list.find("bundles");
  if (bundles == list.end() || !bundles->is_array()) return fail("no \"bundles\" list");

  const Resolver resolver{contentRoot, roots};
  std::set<std::string> seenPaths;
  std::set<std::string> seenBundles;
  for (const auto& item : *bundles) {
    if (!item.is_object()) return fail("a bundle entry is not an object");
    ContentBundle bundle;
    bundle.bundleName = Str(item, "name");
    if (!IsSafeFileName(bundle.bundleName) || !seenBundles.insert(bundle.bundleName).second)
      return fail(Format("bad or repeated bundle name \"{0}\"", bundle.bundleName));
    bundle.tags = Strings(item, "tags");

    auto add = [&](ContentAsset asset) -> bool {
      if (!IsSafeRelativePath(asset.assetPath)) {
        if (error)
          *error = Format("{0}: the location {1} is not a plain relative path", listFile.string(), asset.assetPath);
        return false;
      }
      if (!seenPaths.insert(asset.assetPath).second) {
        if (error) *error = Format("{0}: the location {1} is packed twice", listFile.string(), asset.assetPath);
        return false;
      }
      AddTags(asset.tags, bundle.tags);
      bundle.assets.push_back(std::move(asset));
      return true;
    };

    if (auto files = item.find("files"); files != item.end() && files->is_array()) {
      for (const auto& file : *files) {
        std::string why;
        bool missingRoot = false;
        const std::string source = Str(file, "source");
        auto path = resolver.Resolve(source, why, missingRoot);
        if (path && !fs::is_regular_file(*path)) why = Format("the source {0} is missing", path->string());
        if (!path || !fs::is_regular_file(*path)) {
          if (strict || !missingRoot) return fail(why);
          Log::Warning(Format("Content list: {0}; skipped", why));
          continue;
        }
        ContentAsset asset;
        asset.assetPath = Str(file, "location");
        if (asset.assetPath.empty()) asset.assetPath = source;
        asset.address = Str(file, "address");
        const std::string type = Str(file, "type");
        asset.assetType = type.empty() ? AssetTypeForPath(asset.assetPath) : AssetTypeFromName(type);
        if (asset.assetType == AssetType::Unknown) return fail(Format("unknown asset type \"{0}\"", type));
        asset.tags = Strings(file, "tags");
        asset.sourcePath = *path;
        if (!add(std::move(asset))) return std::nullopt;
      }
    }
    if (auto folders = item.find("folders"); folders != item.end() && folders->is_array()) {
      for (const auto& folder : *folders) {
        std::string why;
        bool missingRoot = false;
        const std::string source = Str(folder, "source");
        auto path = resolver.Resolve(source, why, missingRoot);
        if (path && !fs::is_directory(*path)) {
          why = Format("the folder {0} is missing", path->string());
          missingRoot = true;
        }
        if (!path || !fs::is_directory(*path)) {
          if (strict || !missingRoot) return fail(why);
          Log::Warning(Format("Content list: {0}; skipped", why));
          continue;
        }
        std::string location = Str(folder, "location");
        if (location.empty()) location = source;
        while (!location.empty() && location.back() == '/') location.pop_back();
        const auto extensions = Strings(folder, "extensions");
        std::vector<std::string> relatives;
        for (const auto& entry : fs::recursive_directory_iterator(*path)) {
          if (!entry.is_regular_file()) continue;
          const std::string relative = fs::relative(entry.path(), *path).generic_string();
          if (!IsValidUtf8(relative)) {
            // A manifest holds locations as JSON text; a name that is no UTF-8 cannot be one.
            const std::string why = Format("the file name {0} in {1} is not UTF-8", ToValidUtf8(relative),
                                           ToValidUtf8(path->string()));
            if (strict) return fail(why);
            Log::Warning(Format("Content list: {0}; skipped", why));
            continue;
          }
          const std::string name = entry.path().filename().string();
          if (name.empty() || name.front() == '.') continue;
          if (!extensions.empty() &&
              std::find(extensions.begin(), extensions.end(), entry.path().extension().string()) == extensions.end())
            continue;
          relatives.push_back(relative);
        }
        std::sort(relatives.begin(), relatives.end());
        for (const std::string& relative : relatives) {
          ContentAsset asset;
          asset.assetPath = location + "/" + relative;
          asset.assetType = AssetTypeForPath(asset.assetPath);
          asset.sourcePath = *path / relative;
          if (!add(std::move(asset))) return std::nullopt;
        }
      }
    }
    build.bundles.push_back(std::move(bundle));
  }
  return build;
}

std::optional<PackageManifest> ContentPacker::Pack(const ContentBuild& build, const fs::path& outRoot,
                                                   std::string* error) {
  auto fail = [&](std::string text) -> std::optional<PackageManifest> {
    if (error) *error = std::move(text);
    return std::nullopt;
  };
  // The new package is built beside the old one and swapped in whole, so that a failed or killed run
  // leaves the old package as it was. A staging folder left by such a run is cleared first.
  const fs::path target = outRoot / build.packageName;
  const fs::path folder = outRoot / ("." + build.packageName + ".new");
  std::error_code ec;
  fs::remove_all(folder, ec);
  fs::create_directories(folder, ec);
  if (ec) return fail(Format("cannot create {0}: {1}", folder.string(), ec.message()));

  PackageManifest manifest;
  manifest.packageName = build.packageName;
  manifest.packageVersion = build.packageVersion;
  for (const ContentBundle& bundle : build.bundles) {
    std::vector<BundleEntry> entries;
    for (const ContentAsset& asset : bundle.assets) {
      std::string why;
      auto bytes = ReadWholeFileBytes(asset.sourcePath, &why);
      if (!bytes) return fail(why);
      entries.push_back(BundleEntry{asset.assetPath, std::move(*bytes)});
    }
    const std::vector<uint8_t> file = BundleFile::Write(entries);
    BundleDesc desc;
    desc.bundleName = bundle.bundleName;
    desc.fileHash = Md5::ToHex(Md5::Hash(file), false);
    desc.fileCRC = Crc32(file);
    desc.fileSize = static_cast<int64_t>(file.size());
    desc.fileName = desc.bundleName + "_" + desc.fileHash + ".bundle";
    desc.encrypted = true;
    desc.tags = bundle.tags;
    std::string why;
    if (!WriteFileAtomically(folder / desc.fileName, file, &why)) return fail(why);
    const auto bundleId = static_cast<int32_t>(manifest.bundleList.size());
    manifest.bundleList.push_back(std::move(desc));
    for (const ContentAsset& asset : bundle.assets)
      manifest.assetList.push_back(AssetDesc{asset.address, asset.assetPath, asset.assetType, bundleId, asset.tags});
  }
  manifest.BuildIndex();
  const std::string json = manifest.ToJson();
  const std::string hash = Md5::ToHex(Md5::Hash(json), false);
  std::string why;
  if (!WriteFileAtomically(folder / PackageManifest::ManifestFileName(build.packageName, build.packageVersion), json,
                           &why) ||
      !WriteFileAtomically(folder / PackageManifest::HashFileName(build.packageName, build.packageVersion), hash,
                           &why) ||
      !WriteFileAtomically(folder / PackageManifest::VersionFileName(build.packageName), build.packageVersion, &why) ||
      !ReplaceFolder(folder, target, &why))
    return fail(why);
  return manifest;
}

}  // namespace Vantor::platform
