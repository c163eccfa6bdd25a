#pragma once

#include <cstdint>
#include <string>

namespace Vantor::platform {

/// How the device reaches the internet.
enum class NetworkReachability : int32_t {
  NotReachable = 0,
  ReachableViaCarrierDataNetwork = 1,
  ReachableViaLocalAreaNetwork = 2
};

/// Application-wide facts: the data folders and the quit request.
///
/// Every folder the game writes or reads lives under one data root:
///   <root>/persistent  persistent data (saves, preferences, logs, downloaded levels)
///   <root>/data        the application's own data
///   <root>/content     built-in content (bundles shipped with the program)
///   <root>/cache       temporary cache
/// The root is `--data-dir` (the program passes it to SetDataRoot), else the environment setting
/// VANTOR_DATA_DIR, else "$XDG_DATA_HOME/vantor", else "~/.local/share/vantor". Folders are created on first use.
class Application {
 public:
  static std::string persistentDataPath();
  static std::string dataPath();
  /// Built-in content. The content tool may point it elsewhere with set_streamingAssetsPath.
  static std::string streamingAssetsPath();
  static void set_streamingAssetsPath(std::string path);
  static std::string temporaryCachePath();

  static std::string dataRoot();
  /// Moves every folder under a new root; an empty text returns to the default root.
  static void SetDataRoot(std::string root);
  /// The default root from the environment (see above).
  static std::string DefaultDataRoot();

  /// Asks the real-time loop to end after the current frame.
  static void Quit();
  static bool isQuitRequested();
  static void ResetQuitRequest();
  /// True while an Engine exists.
  static bool isPlaying();

  /// How the device reaches the internet. A desktop has no carrier: it counts as on a local area network
  /// until told otherwise (tests, a host that knows better).
  static NetworkReachability internetReachability();
  static void set_internetReachability(NetworkReachability reachability);
};

}  // namespace Vantor::platform
