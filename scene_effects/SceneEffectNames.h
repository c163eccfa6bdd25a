#pragma once

namespace Vantor {

/// Names the scenery code looks things up by.
namespace SceneEffectNames {
/// The built-in template of the short-lived debug box.
inline constexpr const char* NoneBoxTemplate = "Prefabs/noneBox";
/// The tint a debug box's material takes.
inline constexpr const char* TintColor = "_TintColor";
/// Logged when no path joins the two points.
inline constexpr const char* SeekPathFailed = "Seek Path Failed!!";
}  // namespace SceneEffectNames

}  // namespace Vantor
