#include "shell/LevelEditorWindow.h"

#include <filesystem>
#include <string>

#include "assets/LevelManager.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/framework/Bundle.h"
#include "platform/input/InputState.h"
#include "play/GemManager.h"
#include "shell/LuaUtilsLevel.h"
#include "shell/WindowsUtils.h"

namespace Vantor {

namespace {

// A city window: its kind is shown only between levels, in the band above the city's main window.
constexpr int32_t kInMenu = 1;
constexpr int32_t kCityPopupLayer = 300;

// A pop-up the player opened over the city may be taking the keys (a text field): E then types, it opens nothing.
bool PopupOpen() { return WindowsUtils::TopPopup() != nullptr; }

}  // namespace

void LevelEditorWindow::Open(int32_t level) {
  if (WindowsUtils::GetWindowByName(kName) != nullptr || WindowsUtils::IsLoadingWindow(kAsset)) return;
  platform::Bundle bundle;
  bundle.Put("level", level);
  bundle.Put("newLevel", NewLevelNumber());
  WindowsUtils::ShowWindow(kAsset, std::move(bundle), false, nullptr, kCityPopupLayer, kInMenu);
}

int32_t LevelEditorWindow::NewLevelNumber() {
  LevelManager* levels = LevelManager::Instance();
  if (levels == nullptr) {
    platform::Log::Error("level editor: no level manager; nothing can be saved");
    return 0;
  }
  for (int32_t level = kFirstNewLevel; level <= kLastNewLevel; ++level)
    if (!levels->checkFileExists(std::to_string(level))) return level;
  platform::Log::Error(
      platform::Format("level editor: levels {0} to {1} are all taken", kFirstNewLevel, kLastNewLevel));
  return 0;
}

void LevelEditorWindow::HandleKeys(const platform::InputState& input, bool inLevel) {
  if (!inLevel) {
    if (input.GetKeyDown("E") && !PopupOpen()) Open(0);
    return;
  }
  if (!input.GetKeyDown("C")) return;
  GemManager* manager = GemManager::Instance();
  if (manager == nullptr) return;
  const int32_t level = manager->CurrentLv();
  // A failed capture is logged by the capture itself; the callback comes either way.
  LuaUtilsLevel::CaptureLevelScreen(level, [level] {
    const std::string file = LuaUtilsLevel::CapturePath(level);
    if (std::filesystem::exists(file)) platform::Log::Info("city level: the level's screen is in " + file);
  });
}

}  // namespace Vantor
