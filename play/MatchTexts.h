#pragma once

// Names used by matching and hints: asset keys and the hint marker's image names.

#include <string_view>

namespace Vantor::MatchTexts {

/// The folder of the safe's break effects; the colour glows live there.
inline constexpr std::string_view SafeBreakEffectFolder = "NewSafeItem/";
inline constexpr std::string_view SafeGlowBlue = "Safe_glow_blue_tr";
inline constexpr std::string_view SafeGlowGreen = "Safe_glow_green_tr";
inline constexpr std::string_view SafeGlowRed = "Safe_glow_red_tr";
inline constexpr std::string_view SafeGlowPurple = "Safe_glow_purple_tr";
inline constexpr std::string_view SafeGlowYellow = "Safe_glow_yellow_tr";

// The hint marker's images, one child each.
inline constexpr std::string_view HintCombo = "combo";
inline constexpr std::string_view HintPlane = "Plane";
inline constexpr std::string_view HintRocketV = "RocketV";
inline constexpr std::string_view HintRocket = "Rocket";
inline constexpr std::string_view HintTShaped = "TShaped";
inline constexpr std::string_view HintLShaped = "LShaped";
inline constexpr std::string_view HintLightSphere = "LightSphere";

}  // namespace Vantor::MatchTexts
