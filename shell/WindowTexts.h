/*
 * Gathers the constant strings and a few numbers used by the window stack and the city; there is
 * no logic here. They are inline constexpr, so the source files that include the header share one
 * definition, and the views refer to literals that live as long as the program.
 */
#pragma once

// The window stack's and the city's names, asset paths and log lines. Tests assert the log lines as they stand.

#include <string_view>

namespace Vantor::WindowTexts {

// the window stack
inline constexpr std::string_view InterfaceCameraPath = "Canvas - MasterCanvas/Camera";
// Logged by ShowFollowView, which then destroys the view it has loaded.
inline constexpr std::string_view FollowTransformFailed = "Failed to create FollowTransform";
// {0} takes the window's name. ShowOneOffJob throws this text as an exception, whose message then
// fills {1} of the next line.
inline constexpr std::string_view OneOffWindowMissing = "the window {0} could not be loaded";
inline constexpr std::string_view OneOffWindowFailed = "ShowMainUI {0} failed: {1}";

// the interface asset roots
inline constexpr std::string_view UiPrefabPath = "Assets/GameResources/UI/prefab/";
// Both roots end with a slash, so a relative name such as the one in TipsWindow can be appended
// directly.
inline constexpr std::string_view UiPrefabPath2 = "Assets/ArtRes/UI/Prefab/";
inline constexpr std::string_view TipsWindow = "TipsPopup/ScrollTipsPopup";
inline constexpr std::string_view CityHudWindow = "MarrowickCityHUD";

// the city root
inline constexpr std::string_view NoGlobalWindowManager = "Not found the GlobalWindowManager.";
inline constexpr std::string_view CityInitLog = "CityManager init";
// {0} takes the timestamp. The line begins with the whole text of CityInitLog, so a search for
// that one finds both.
inline constexpr std::string_view CityInitFinishLog = "CityManager init finish Timestamp:{0}";
inline constexpr std::string_view LoadingEndEvent = "loading_end";
inline constexpr std::string_view LoadingEndValue = "1";
inline constexpr std::string_view EnterGameTopic = "EnterGame";
inline constexpr std::string_view GemManagerChild = "GemManager";
inline constexpr std::string_view UICameraTag = "UICamera";
inline constexpr std::string_view BoardBgTemplate = "Assets/ArtRes/Gem/Prefab/sprBg";
inline constexpr std::string_view BoardGemstoneTemplate = "Assets/ArtRes/Gem/Prefab/Gemstone";
inline constexpr std::string_view BoardHintTemplate = "Assets/ArtRes/Gem/Prefab/HintItem";
inline constexpr int EnterCitySceneStage = 7;
inline constexpr int CityFrameRate = 50;

// the city background
inline constexpr std::string_view ScriptScaleChild = "ScriptScale";
inline constexpr std::string_view EffectChild = "Effect";
inline constexpr std::string_view CityMapTemplate = "Assets/GameResources/City2/Common/Prefab/City";
inline constexpr std::string_view CityMapParent = "Canvas - MasterCanvas/MAIN";
inline constexpr std::string_view GameConfigFile = "/game.config.txt";
inline constexpr std::string_view BackgroundKey = "background_png_name";
inline constexpr std::string_view BackgroundFolder = "/Background/";
// The dot is included, so a bare name put between BackgroundFolder and this gives a complete
// ending: "a" becomes "/Background/a.png".
inline constexpr std::string_view PngExtension = ".png";

}  // namespace Vantor::WindowTexts
