/*
 * Turns a state key into log text by using its number as an index into a name table, which must
 * therefore keep the enum's order.
 */
#include "board/GemstoneState.h"

#include <array>
#include <string_view>

namespace Vantor {

std::string GemstoneStateName(GemstoneState state) {
  static constexpr std::array<std::string_view, 12> kNames = {"None",          "Idle",     "Fallin",     "Swaping",
                                                              "Using",         "Disposed", "DisposeFly", "SpecialFly",
                                                              "PlaneBirthFly", "Roll",     "RayDispose", "GeneralFly"};
  const auto index = static_cast<int32_t>(state);
  // Key 9 gives "Roll"; 12 or -1 lies outside the table and comes back as its digits.
  if (index >= 0 && index < static_cast<int32_t>(kNames.size())) return std::string(kNames[static_cast<size_t>(index)]);
  return std::to_string(index);
}

}  // namespace Vantor
