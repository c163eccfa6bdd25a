/*
 * Holds log texts, display event names and a sound name for the components as compile-time
 * constants.
 */
#pragma once

#include <string_view>

namespace Vantor::ComponentTexts {

// Log texts.
inline constexpr std::string_view LackOfTiledConfig = "Lack of tiled config";
// CrusherItem fills in the base's tile id, column and row, in that order.
inline constexpr std::string_view CrusherWithoutArm = "Crusher {0} at ({1}, {2}) has no arm: it stands alone";
inline constexpr std::string_view TrapWrongPos = "OnGridGemDispose wrong pos gemstone";

// Display events.
inline constexpr std::string_view TrapActive = "TrapActive";
inline constexpr std::string_view TrapClose = "TrapClose";

// Sounds.
inline constexpr std::string_view BoxingGrassSound = "Gemstone/quantaopushe";

}  // namespace Vantor::ComponentTexts
