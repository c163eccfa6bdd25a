#pragma once

#include <cstdint>

namespace Vantor::platform {
class InputState;
}

namespace Vantor {

/// The level editor over the city and the city's two tool keys. The window (script ui.LevelEditorWindow) reads
/// a level through LuaUtils.getLevelData, shows its size, moves and targets, changes the move count, saves the
/// level under a new level number through LuaUtils.saveLevelData and plays the saved level on the city's board.
/// Main thread only.
class LevelEditorWindow {
 public:
  static constexpr const char* kName = "LevelEditorWindow";
  static constexpr const char* kAsset = "Assets/ArtRes/UI/Prefab/LevelEditorWindow";
  /// Edited levels are saved from this number on, above every level the game ships.
  static constexpr int32_t kFirstNewLevel = 9001;
  static constexpr int32_t kLastNewLevel = 9999;

  LevelEditorWindow() = delete;

  /// Opens the editor on `level` (0: the level the city's Play would start), to save under NewLevelNumber().
  /// Only over the city: the window kind is refused during a level.
  static void Open(int32_t level);
  /// The first number from kFirstNewLevel that neither the content nor the player's level folder has a file
  /// for; 0 (logged) when every one is taken or there is no level manager.
  static int32_t NewLevelNumber();
  /// The city's keys: E opens the editor while no level runs and no pop-up is open, C captures the screen of
  /// the level in play to "CaptureRM/<level>.png" under the application data folder.
  static void HandleKeys(const platform::InputState& input, bool inLevel);
};

}  // namespace Vantor
