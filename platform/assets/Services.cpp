/*
 * Builds the addresses of remote bundle files and looks up bundles in the built-in content folder.
 */
#include "platform/assets/Services.h"

#include "platform/assets/AssetTypes.h"
#include "platform/assets/BundleFile.h"
#include "platform/runtime/Application.h"

namespace Vantor::platform {
namespace {

std::string Join(const std::string& host, const std::string& fileName) {
  // Trailing slashes are dropped so that exactly one separates the parts: "host//" and "a.bundle"
  // give "host/Android/a.bundle".
  std::string base = host;
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base + "/" + HostRemoteServices::kPlatformFolder + "/" + fileName;
}

}  // namespace

uint64_t FrontPadDecryption::LoadFromFileOffset(const DecryptFileInfo&) { return BundleFile::kFrontPadSize; }

std::string HostRemoteServices::GetRemoteMainURL(const std::string& fileName) { return Join(defaultHost_, fileName); }
std::string HostRemoteServices::GetRemoteFallbackURL(const std::string& fileName) {
  // Without a fallback host, retries on the fallback address go to the default host again.
  return Join(fallbackHost_.empty() ? defaultHost_ : fallbackHost_, fileName);
}

std::filesystem::path BuiltinFiles::DefaultRoot() {
  return std::filesystem::path(Application::streamingAssetsPath()) / kRootFolderName;
}

bool BuiltinFiles::FileExists(const std::string& packageName, const std::string& fileName) {
  return FileExists(DefaultRoot(), packageName, fileName);
}

bool BuiltinFiles::FileExists(const std::filesystem::path& root, const std::string& packageName,
                              const std::string& fileName) {
  // Both names become path parts, so they are checked before the path is built.
  if (!IsSafeFileName(packageName) || !IsSafeFileName(fileName)) return false;
  std::error_code ec;
  // The error_code overload reports a missing or unreadable path as false instead of throwing.
  return std::filesystem::is_regular_file(root / packageName / fileName, ec);
}

// The CRC argument plays no part; a file of that name is enough.
bool BuiltinFileQuery::Query(const std::string& packageName, const std::string& fileName, uint32_t) {
  return BuiltinFiles::FileExists(root_, packageName, fileName);
}

}  // namespace Vantor::platform
