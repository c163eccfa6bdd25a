/*
 * Works out the data root and the folders under it, and keeps the process-wide quit, path and
 * reachability settings in function-local statics. A folder getter looks the root up afresh on
 * each call, so a new root set through SetDataRoot takes effect at the next call, with no cached
 * paths to refresh. Quitting is only a flag: Engine::RunRealTime tests it before each frame, and
 * the Engine constructor clears it.
 */
#include "platform/runtime/Application.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/runtime/Engine.h"

namespace Vantor::platform {
namespace {

struct AppState {
  std::string root;  // empty: the default
  std::string streamingAssets;
  bool quitRequested = false;
};

AppState& state() {
  static AppState instance;
  return instance;
}

// An existing folder is no error here. When creation fails, the path is still returned after the
// log line, so callers meet the failure when they use the folder.
std::string Folder(const std::string& path) {
  std::error_code error;
  std::filesystem::create_directories(path, error);
  if (error) Log::Error(Format("Cannot create the folder '{0}': {1}", path, error.message()));
  return path;
}

std::string Under(const char* leaf) { return Folder((std::filesystem::path(Application::dataRoot()) / leaf).string()); }

}  // namespace

// A variable set to empty text counts as unset. VANTOR_DATA_DIR is taken as it stands, while the
// other bases get a subfolder: XDG_DATA_HOME=/x gives /x/vantor.
std::string Application::DefaultDataRoot() {
  const char* explicitRoot = std::getenv("VANTOR_DATA_DIR");
  if (explicitRoot != nullptr && *explicitRoot != '\0') return explicitRoot;
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg != nullptr && *xdg != '\0') return (std::filesystem::path(xdg) / "vantor").string();
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home != '\0') return (std::filesystem::path(home) / ".local" / "share" / "vantor").string();
  return (std::filesystem::temp_directory_path() / "vantor").string();
}

std::string Application::dataRoot() {
  const std::string& root = state().root;
  return root.empty() ? DefaultDataRoot() : root;
}

void Application::SetDataRoot(std::string root) { state().root = std::move(root); }

std::string Application::persistentDataPath() { return Under("persistent"); }
std::string Application::dataPath() { return Under("data"); }
// A custom path is returned untouched and no folder is created for it; only the default goes
// through Under.
std::string Application::streamingAssetsPath() {
  const std::string& custom = state().streamingAssets;
  return custom.empty() ? Under("content") : custom;
}
void Application::set_streamingAssetsPath(std::string path) { state().streamingAssets = std::move(path); }
std::string Application::temporaryCachePath() { return Under("cache"); }

void Application::Quit() { state().quitRequested = true; }
bool Application::isQuitRequested() { return state().quitRequested; }
void Application::ResetQuitRequest() { state().quitRequested = false; }
bool Application::isPlaying() { return Engine::Current() != nullptr; }

namespace {
NetworkReachability& Reachability() {
  static NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  return reachability;
}
}  // namespace

NetworkReachability Application::internetReachability() { return Reachability(); }
void Application::set_internetReachability(NetworkReachability reachability) { Reachability() = reachability; }

}  // namespace Vantor::platform
