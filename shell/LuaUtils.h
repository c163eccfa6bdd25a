#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Vector.h"
#include "platform/runtime/Task.h"
#include "platform/scene/Fwd.h"

namespace Vantor {
namespace platform {
class Material;
class Sprite;
class Template;
class VideoPlayer;
}  // namespace platform

/// The static services the scripts call: loading of templates, sprites and configuration (with the image
/// name mapping of "ImageConfig.json"), the player's settings and the preference store, device facts, time
/// values, words, debug commands and the return to login.
///
/// Global state: the image mapping (absent until its job first succeeds), the scripts' word lookup and their
/// debug command handler. Main thread only. Outside text (configuration, dates) that does not read gives
/// the documented default and a log line, never a throw.
class LuaUtils {
 public:
  LuaUtils() = delete;

  // ---- loading ----
  static constexpr const char* kImageConfigPath = "Assets/ArtRes/UI/ImageConfig.json";
  static constexpr const char* kDataConfigFolder = "Assets/Config/DataConfig/";
  static constexpr const char* kLocalConfigFolder = "Assets/Config/LocalConfig/";

  /// Reads the image configuration and replaces the whole mapping; a missing asset leaves it as it is.
  static platform::Task<void> LoadUIImageConfig();
  /// The mapped path of "<name>.png" (".png" not added twice); the name as given when it is not mapped.
  static std::string GetImagePath(const std::string& name);
  /// "<folder>/UI/<value>.png" for the key's value in "<folder>/game.config.txt"; "" when it has none.
  static std::string GetPngPath(const std::string& folder, const std::string& key);
  static std::string GetClientResVersion();
  /// The template itself (no instance); null when it is missing.
  static const platform::Template* LoadPrefab(const std::string& path);
  /// An instance under `parent`, local position 0 and scale 1, handed to the callback when one is given.
  static void LoadPrefabAsync(platform::SceneObject* parent, const std::string& path,
                              std::function<void(platform::SceneObject*)> callback);
  /// An instance without a parent, made only when there is a callback to take it.
  static void LoadSceneObject(const std::string& path, std::function<void(platform::SceneObject*)> callback);
  /// The sprite of GetImagePath(name), or null, handed to the callback.
  static void LoadSprite(const std::string& name, std::function<void(platform::Sprite*)> callback);
  /// The text of "<data config folder><name>.json"; "" when missing.
  static std::string LoadJsonConfig(const std::string& name);
  static std::string LoadLocalJsonConfig(const std::string& name);
  /// The bytes of that text asset, or none when it does not exist.
  static std::optional<std::vector<uint8_t>> LoadProtoBufFileBinary(const std::string& path);
  /// Loads the clip document at `path` and gives it to the player, starting it when `playAfterLoad`; a player
  /// gone before the clip arrives gets nothing, a missing or broken clip is logged.
  static void LoadVideo(platform::VideoPlayer* player, const std::string& path, bool playAfterLoad);
  /// Once the sprite of GetImagePath(imageName) has loaded, its texture becomes the material's `property`.
  static void SetMaterialTextureByShortName(std::shared_ptr<platform::Material> material, const std::string& property,
                                            const std::string& imageName);
  /// The mapping of an image configuration text, replacing the whole old one; false (mapping kept) when
  /// the text does not read as JSON.
  static bool ReplaceImageConfig(std::string_view text);
  /// Whether the mapping was loaded (tests, the login's wait).
  static bool HasImageConfig();
  static void ClearImageConfig();

  // ---- settings and preferences (saved at once in the global preference store) ----
  static void OperationMusic(bool isOn);
  static void OperationSoundEffect(bool isOn);
  static void OperationVibration(bool isOn);
  static void OperationHint(bool isOn);
  static float GetMusicVol();
  static float GetSoundEffVol();
  static float GetVibration();
  static int32_t GetHint();
  static bool GetBoolPreferences(const std::string& key);
  static std::string GetStringPreferences(const std::string& key);
  static int32_t GetIntPreferences(const std::string& key);
  static void SetBoolPreferences(const std::string& key, bool value);
  static void SetStringPreferences(const std::string& key, const std::string& value);
  static void SetIntPreferences(const std::string& key, int32_t value);

  // ---- device (the facts of the phone build) ----
  static bool GetIsEditor() { return false; }
  static bool IsAndroid() { return true; }
  static bool IsIOS() { return false; }
  static std::string GetLanguageCode();
  static bool GetHasNetwork();
  static platform::Vector2 GetScreenSize();
  static void VibrationThePhone(int64_t time);
  /// `times` pulses of `vibrateTime` ms, `interval` seconds apart.
  static void VibrationThePhoneTimes(int32_t times, float interval, int64_t vibrateTime);
  /// "NotReachable", "CarrierDataNetwork" or "ReachableViaLocalAreaNetwork"; none for another value.
  static std::optional<std::string> GetNetworkName();
  /// The on-screen keyboard with empty text and the default layout.
  static void OpenAndroidKeyboard();
  /// The shop data text the native listener last received ("" without a listener).
  static std::string GetSdkShopData();

  // ---- time ----
  /// 100-nanosecond ticks between 0001-01-01 and 1970-01-01.
  static constexpr int64_t kEpochTicks = 621355968000000000LL;
  static constexpr int64_t kTicksPerMillisecond = 10000;
  static constexpr float kFixedStep = 0.02f;

  static int64_t GetTimestamp();
  static void SetServerTimeStamp(int64_t ms);
  /// The phone's local date and time as ticks since 0001-01-01 (not milliseconds).
  static int64_t GetClientLocalTimeStamp();
  static int64_t GetTimeStamp(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second);
  /// The text's date and time as milliseconds since 1970-01-01; 0 and a log line when it does not read.
  static int64_t GetTimeStampFromStr(const std::string& text);
  /// Day of the year (1-366) of 1970-01-01 plus that many milliseconds.
  static int32_t GetDayOfYearByTimeStamp(int64_t ms);
  /// The engine's time scale, and the fixed step 0.02 times it.
  static void changeTimeScale(float scale);
  static void RegisterSceneEvent(std::function<void(int32_t, int32_t)> callback);
  /// The scripts' per-frame callbacks (delta time, real time since start-up, time) and late callback, run by
  /// the clock every frame.
  static void RegisterLuaUpdateCallbacks(std::function<void(float, float, float)> update,
                                         std::function<void()> lateUpdate);

  // ---- words, logs and application ----
  static void SetGetWordFrom(std::function<std::string(const std::string&)> lookup);
  /// The scripts' text for an id; the id itself until they registered their lookup.
  static std::string GetWordById(const std::string& id);
  /// The MD5 digest of the UTF-8 bytes as 32 upper-case hexadecimal digits.
  static std::string UserMd5(const std::string& text);
  /// Posts a log record: `json` is one JSON object whose properties become the record's fields (each value
  /// as its text). A text that is not an object is logged ("SendHttpLog error:...") and dropped.
  static void SendHttpLog(const std::string& key, const std::string& json, const std::string& cause1,
                          const std::string& cause2, const std::string& cause3);
  /// The switches of the debug log file, when it exists: printing, stack traces, errors only.
  static void ChangeLogPrint(bool on);
  static void ChangeLogStackTrace(bool on);
  static void ChangePrintLogLevel(bool onlyErrors);
  /// Lets the engine log pass every entry.
  static void OpenLog();
  static void RegisterDebugCommand(std::function<void(int32_t, const std::string&)> callback);
  static void RunDebugCommand(int32_t id, const std::string& param);
  static bool IsReleaseMode();
  static bool IsAutoVideoMode();
  static void SetBoolValue(const std::string& name, bool value);
  static void SeIntValue(const std::string& name, int32_t value);
  static void SeFloatValue(const std::string& name, float value);
  static void SetVersion(bool isNew);
  static bool IsNewVersion();
  static void ExitGame();
  /// Leaves the game world: the topic "DisposeGameWorldSubscribe", the player data service and the scripts'
  /// services go from the service container, and a new loading screen runs the start-up again.
  static void BackToLogin();
  /// The names of the scripts' services that BackToLogin unregisters, in order.
  static const std::vector<std::string>& ScriptServiceNames();

  /// Forgets the mapping, the word lookup and the debug command (tests).
  static void Reset();
};

}  // namespace Vantor
