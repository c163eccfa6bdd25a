/*
 * Holds the texts that guide nodes and the guide service share, so that publisher and subscriber
 * use the same topic.
 */
#pragma once

#include <string_view>

namespace Vantor::GuideTexts {

inline constexpr std::string_view StartGuide = "StartGuide";
inline constexpr std::string_view NewItemGuide = "NewItemGuide";
inline constexpr std::string_view EndNewItemGuide = "EndNewItemGuide";
inline constexpr std::string_view UpGemTier = "UpGemTier";
inline constexpr std::string_view DownGemTier = "DownGemTier";
inline constexpr std::string_view GuideEnd = "GuideEnd";
// This and UIGuideNodeDown are both script event and messenger topic: the service publishes them
// on under the name they came in with.
inline constexpr std::string_view UIGuideNodeUp = "UIGuideNodeUp";
inline constexpr std::string_view UIGuideNodeDown = "UIGuideNodeDown";
inline constexpr std::string_view SetWheelTarget = "SetWheelTarget";
inline constexpr std::string_view EndNowGuide = "EndNowGuide";
inline constexpr std::string_view EndGameOperation = "EndGameOperation";
inline constexpr std::string_view StopStill = "StopStill";
inline constexpr std::string_view CloneSuffix = "clone";
// Logged when no piece was lifted; {0} becomes the type searched for.
inline constexpr std::string_view NotFoundError = "找到引导的珠子类型:{0}";
inline constexpr std::string_view CheckInterfaceError = "=======检查一下接口========";

}  // namespace Vantor::GuideTexts
