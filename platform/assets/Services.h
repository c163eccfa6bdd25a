#pragma once

#include <cstdint>
#include <exception>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace Vantor::platform {

/// What a bundle loading service gets to know about the file it opens.
struct DecryptFileInfo {
  std::string bundleName;
  std::string fileLoadPath;
  uint32_t fileLoadCRC = 0;
};

/// Opens bundle files that the packer marked as encrypted (every packed bundle carries the front pad).
/// A package without one refuses such bundles with a clear error.
class IDecryptionServices {
 public:
  virtual ~IDecryptionServices() = default;
  /// Where the bundle's own bytes start in its file.
  virtual uint64_t LoadFromFileOffset(const DecryptFileInfo& info) = 0;
  /// Turns the bytes after the offset back into the packed form, in place. Nothing by default.
  virtual void Decrypt(const DecryptFileInfo& info, std::span<uint8_t> bytes) {
    (void)info;
    (void)bytes;
  }
};

/// Skips the 32-byte front pad and nothing else.
class FrontPadDecryption : public IDecryptionServices {
 public:
  uint64_t LoadFromFileOffset(const DecryptFileInfo& info) override;
};

/// Answers whether the built-in content holds a bundle file, so that host mode never downloads what ships
/// with the program.
class IBuildinQueryServices {
 public:
  virtual ~IBuildinQueryServices() = default;
  virtual bool Query(const std::string& packageName, const std::string& fileName, uint32_t fileCRC) = 0;
};

/// Where the content server keeps a file.
class IRemoteServices {
 public:
  virtual ~IRemoteServices() = default;
  virtual std::string GetRemoteMainURL(const std::string& fileName) = 0;
  virtual std::string GetRemoteFallbackURL(const std::string& fileName) = 0;
};

/// The content server's layout: every file under "<host>/Android/<file>" (http://, https:// or file://).
class HostRemoteServices : public IRemoteServices {
 public:
  static constexpr const char* kPlatformFolder = "Android";
  HostRemoteServices(std::string defaultHost, std::string fallbackHost)
      : defaultHost_(std::move(defaultHost)), fallbackHost_(std::move(fallbackHost)) {}
  std::string GetRemoteMainURL(const std::string& fileName) override;
  std::string GetRemoteFallbackURL(const std::string& fileName) override;

 private:
  std::string defaultHost_;
  std::string fallbackHost_;
};

/// The built-in content folder: <streaming assets>/bundles/<package>/<file>.
class BuiltinFiles {
 public:
  static constexpr const char* kRootFolderName = "bundles";
  /// <Application::streamingAssetsPath()>/bundles.
  static std::filesystem::path DefaultRoot();
  /// True when the built-in folder holds that file; names that are no plain file name are refused.
  static bool FileExists(const std::string& packageName, const std::string& fileName);
  static bool FileExists(const std::filesystem::path& root, const std::string& packageName,
                         const std::string& fileName);
};

/// The default built-in query: the file is in the built-in folder under `root`.
class BuiltinFileQuery : public IBuildinQueryServices {
 public:
  explicit BuiltinFileQuery(std::filesystem::path root) : root_(std::move(root)) {}
  bool Query(const std::string& packageName, const std::string& fileName, uint32_t fileCRC) override;

 private:
  std::filesystem::path root_;
};

/// The asset system's log sink. The default forwards to the engine log.
class IAssetLogger {
 public:
  virtual ~IAssetLogger() = default;
  virtual void Log(std::string_view message) = 0;
  virtual void Warning(std::string_view message) = 0;
  virtual void Error(std::string_view message) = 0;
  virtual void Exception(const std::exception& error) = 0;
};

}  // namespace Vantor::platform
