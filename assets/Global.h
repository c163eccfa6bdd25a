#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "platform/core/Ref.h"
#include "platform/scene/SceneObject.h"

namespace Vantor {

/// Application-wide values of the running game: asset roots, server addresses set at start-up, modes and
/// flags, and three dictionaries the scripts write by name. Only defaults live here; the start-up states,
/// the login code and the level controller write them.
struct Global {
  enum class GameMode : int32_t { Release = 0, Debug = 1, Editor = 2, None = 3 };
  enum class DataMode : int32_t { Local = 0, Net = 1, Refreshing = 2, Readonly = 3 };

  static inline bool TestSafeArea = false;
  static inline GameMode gameMode = GameMode::None;
  static inline DataMode dataMode = DataMode::Local;
  static inline std::string DeviceUUID;
  static inline int32_t AppBuild = 0;
  static inline bool LoginSuccess = false;
  static inline bool AutoVideoMode = false;
  static inline bool ShowGemDisplay = true;
  static inline bool GuideEnable = true;
  static inline std::string resPath = "Assets/GameResources/";
  static inline std::string uiPrefabPath = "Assets/GameResources/UI/prefab/";
  static inline std::string soundResPath = "Assets/GameResources/Sounds/";
  static inline std::string configPath = "Assets/GameResources/Config/DataConfig/";
  static inline std::string uiPath = "Assets/GameResources/UI/";
  static inline std::string uiPath2 = "Assets/ArtRes/UI/";
  static inline std::string uiPrefabPath2 = "Assets/ArtRes/UI/Prefab/";
  static inline int32_t RequireAppBuild = 0;
  static inline int32_t DesignScreenWidht = 1080;
  static inline int32_t DesignScreenHeight = 1920;
  static inline std::string gatewayUrl;
  static inline std::string websocketUrl;
  static inline std::string logUrl;
  static inline std::string crash_report_android_appid;
  static inline std::string remote_res_url;
  static inline float ResUpdateFinishPercent = 0.7f;
  static inline float ResLoadingPercent = 0.4f;
  static inline float ResCheckPercent = 0.3f;
  static inline bool LuaByteMode = false;
  // No default: these read as absent until something sets them.
  static inline std::optional<std::string> serverList;
  static inline std::optional<std::string> rechargeChannelUrl;
  static inline std::optional<std::string> gameNoticeListUrl;
  static inline std::optional<std::string> gameNoticeUrl;
  static inline bool hasNet = false;
  static inline bool InitAds = false;
  static inline bool newVersion = true;
  // Written by the scripts by name; only looked up, never iterated into game state.
  static inline std::map<std::string, bool> BoolData;
  static inline std::map<std::string, int32_t> IntData;
  static inline std::map<std::string, float> FloatData;

  /// The persistent host object of the long-lived components (the clock hangs on it). On each read a
  /// destroyed one is replaced: the scene object named "MonoObject" is found, or created and kept across
  /// scene loads.
  static platform::SceneObject* monoObject();
  static void set_monoObject(platform::SceneObject* object);
};

}  // namespace Vantor
