#pragma once

namespace Vantor::platform {

/// Names the render model looks things up by.
namespace RenderNames {
/// The tag of the camera that Camera::main() returns (the board camera).
inline constexpr const char* MainCameraTag = "MainCamera";
/// The tag of the interface camera.
inline constexpr const char* UICameraTag = "UICamera";
/// The sorting layer every renderer starts on, always first in the table.
inline constexpr const char* DefaultLayer = "Default";
/// The texture property whose offset and scale a sprite's material moves.
inline constexpr const char* MainTexture = "_MainTex";
/// The colour property a renderer's material tints with.
inline constexpr const char* ColorProperty = "_Color";
/// The grass shader: its vertex colours carry the bend (r: bendable, g and b: the push along x and z), so
/// the drawing stand-in bends the tops by the push and draws the blades green, lighter where pushed.
inline constexpr const char* GrassShader = "Custom/Scene/Grass";
}  // namespace RenderNames

}  // namespace Vantor::platform
