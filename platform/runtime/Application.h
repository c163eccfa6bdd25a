#pragma once

#include <string>

namespace Vantor::platform {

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
};

}  // namespace Vantor::platform
