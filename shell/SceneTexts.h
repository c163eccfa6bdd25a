/*
 * Keeps the engine scene names, address parts, log patterns and progress texts that the scene
 * steps and the scene service share. Names and address parts are joined by plain concatenation,
 * while the patterns are filled by position through Format. As inline constexpr views of literals
 * they can be returned and stored without a lifetime concern.
 */
#pragma once

#include <string_view>

namespace Vantor::SceneTexts {

// The scene names are also compared with the active scene's name to decide whether a load is
// needed, so they must match it exactly.
inline constexpr std::string_view LoginSceneName = "Launcher";
inline constexpr std::string_view MainSceneName = "CityScene";
inline constexpr std::string_view WorldSceneName = "KingdomScene";
inline constexpr std::string_view InstanceSceneName = "InstanceScene";
// The trailing slash matters: the parts are joined without a separator.
inline constexpr std::string_view SceneFolder = "Assets/GameResources/Scenes/";
inline constexpr std::string_view SceneExtension = ".scene";
inline constexpr std::string_view DramaFolder = "external_res/dramas/";
inline constexpr std::string_view DramaSuffix = "_DramaCtrl";

inline constexpr std::string_view LoadStartLog = "DoLoadScene Start:{0}";
// The four step patterns share one argument order, type then ID, because StepLine fills them all.
inline constexpr std::string_view PreLoadLog = "PreLoad scene Type:{0}  ID:{1}";
inline constexpr std::string_view LoadSceneLog = "LoadScene scene Type:{0}  ID:{1}";
inline constexpr std::string_view PreEnterLog = "PreEnter scene Type:{0}  ID:{1}";
inline constexpr std::string_view EnterLog = "Enter scene Type:{0}  ID:{1}";
inline constexpr std::string_view NoEngineSceneError = "scene ID:{0} has no engine scene name";
inline constexpr std::string_view LoadFailedError = "scene \"{0}\" did not load: {1}";
inline constexpr std::string_view PreparingText = "准备切换场景...";
inline constexpr std::string_view SwitchingText = "正在切换场景...";
inline constexpr std::string_view EnteringText = "准备进入场景...";

inline constexpr std::string_view MainPreEnterLog = "SceneMain PreEnter";
inline constexpr std::string_view MainPreEnterFinishLog = "SceneMain PreEnter Finish";
inline constexpr std::string_view MainEnterLog = "SceneMain Enter";
inline constexpr std::string_view MainEnterFinishLog = "SceneMain Enter Finish";
inline constexpr std::string_view CityRootMissingError =
    "SceneMain Enter: no city root after {0} s, the scene change ends here";
inline constexpr std::string_view CityInitFailedError = "SceneMain Enter: the city root's Init failed: {0}";
inline constexpr std::string_view LoadQueuedLog = "LoadScene Type:{0} waits for the running scene change";

}  // namespace Vantor::SceneTexts
