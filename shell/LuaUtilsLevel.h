#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "platform/script/ScriptRef.h"
#include "platform/script/ScriptState.h"

namespace Vantor {

class LevelManager;

/// The level family of the scripts' LuaUtils: a level file's content handed to the scripts before a level
/// starts, a level edited by the scripts written back through the level editor bridge, board switches,
/// player-data values and item listeners. The scripts reach these as LuaUtils.<name>. Main thread only.
class LuaUtilsLevel {
 public:
  LuaUtilsLevel() = delete;

  /// Loads the level of that name through the level manager and fills `data` ("moveNum", "targetData",
  /// "gridSize", "getGridData", "predefinedData", "setData", "windupPainData" when the level has chains,
  /// "giftRatios" by tile id, "wheelRatios", "safeData", "luckyLockerReward"), then calls fun(data). A level
  /// that does not load: the board service (when registered) hears game state -1 and `fun` is not called.
  /// True in both cases; false (logged) without a level manager or when the fill fails.
  static bool getLevelData(platform::ScriptState& state, const std::string& level, const platform::ScriptFunction& fun,
                           const platform::ScriptTable& data);
  /// The same for the level manager's temporary level, with "targetData" always empty.
  static bool getLevelTempData(platform::ScriptState& state, const platform::ScriptFunction& fun,
                               const platform::ScriptTable& data);
  /// Converts the script's cell record ("GridWidth", "GridHeight", "GridData") and saves the level through the
  /// level editor bridge under that name, then sets the level manager's current level to 0. The bridge's
  /// result (false, logged, for a refused name or table).
  static bool saveLevelData(const std::string& level, const platform::ScriptTable& data);

  static int32_t GetRealLevel(int32_t level);
  static void SetSuperBallEnable(bool on);
  static bool IsSuperBallEnable();
  static void SetSuperPlaneEnable(bool on);
  static bool IsSuperPlaneEnable();
  static void SetShockBaseValue(int64_t value);
  static void SetTestAddRation(int32_t min, int32_t max);
  static std::pair<int32_t, int32_t> GetTestAddRation();
  /// Sets the guide switch and logs "新手引导On" or "新手引导Off".
  static void SetGuideEnable(bool on);
  static bool IsShowGemDisplay();
  static void CheckLvTarget() {}
  static void SetCurrentKinsLevel(int32_t level);
  static void SetLightingEventStartTime(const std::string& time);
  /// Adds a listener to the player data's item changes calling owner.OnItemUpdate(id, count) when the table
  /// has that function (listeners added before stay).
  static void AddItemUpdateDelegate(const platform::ScriptTable& owner);
  /// The same with owner.OnUnlimitItemUpdate(id, endTime) on the timed items.
  static void AddUnlimitItemUpdateDelegate(const platform::ScriptTable& owner);
  /// At the end of the frame, the whole screen into "<application data folder>/CaptureRM/<level>.png"; then
  /// the callback (also after a failed capture, which is logged).
  static void CaptureLevelScreen(int32_t level, std::function<void()> callback);
  /// The capture file of a level: "<application data folder>/CaptureRM/<level>.png".
  static std::string CapturePath(int32_t level);
  /// When a rewarded ad is ready, one more rewarded ad counted in the current level's result; the native SDK is
  /// asked to show the ad for the key in every case.
  static void ShowRewardAd(const std::string& adKey);

  /// The level manager these use: the program's (LevelManager::Instance) unless a test sets one.
  static inline LevelManager* levelManager = nullptr;
  /// Where the screen capture's textures load from (the program's art folder); set at start-up.
  static inline std::string captureTextureFolder;
};

}  // namespace Vantor
