/*
 * Gives the named display events one spelling in code; ItemAnimator matches a handler's EventName
 * exactly, so templates must use the same text.
 */
#pragma once

#include <string_view>

namespace Vantor::ItemAnimationEvent {

inline constexpr std::string_view StartFall = "StartFall";
inline constexpr std::string_view StopFall = "StopFall";
inline constexpr std::string_view SnailStartRollLeft = "SnailStartRollLeft";
inline constexpr std::string_view SnailEndRollLeft = "SnailEndRollLeft";
inline constexpr std::string_view SnailStartRollRight = "SnailStartRollRight";
inline constexpr std::string_view SnailEndRollRight = "SnailEndRollRight";

}  // namespace Vantor::ItemAnimationEvent
