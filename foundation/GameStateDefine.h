#pragma once

namespace Vantor {

/// The names of the start-up states; each state registers under its own.
struct GameStateDefine {
  static constexpr const char* Init = "Init";
  static constexpr const char* Login = "Login";
  static constexpr const char* Patch = "Patch";
  static constexpr const char* InGame = "InGame";
  static constexpr const char* UpdateManifest = "UpdateManifest";
  static constexpr const char* UpdateVersion = "UpdateVersion";
  static constexpr const char* CreateDownload = "CreateDownload";
  static constexpr const char* Download = "Download";
  static constexpr const char* DownloadOver = "DownloadOver";
};

}  // namespace Vantor
