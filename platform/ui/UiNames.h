#pragma once

// The type names under which the interface components are registered (templates name them so).

namespace Vantor::platform::UiNames {

inline constexpr const char* Canvas = "Canvas";
inline constexpr const char* CanvasScaler = "CanvasScaler";
inline constexpr const char* CanvasGroup = "CanvasGroup";
inline constexpr const char* GraphicRaycaster = "GraphicRaycaster";
inline constexpr const char* Image = "Image";
inline constexpr const char* RawImage = "RawImage";
inline constexpr const char* Text = "Text";
inline constexpr const char* Button = "Button";
inline constexpr const char* Toggle = "Toggle";
inline constexpr const char* Slider = "Slider";
inline constexpr const char* EventSystem = "EventSystem";

}  // namespace Vantor::platform::UiNames
