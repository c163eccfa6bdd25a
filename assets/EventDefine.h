#pragma once

#include <string_view>

namespace Vantor {

/// Names of game events published by name; each value equals its name.
class EventDefine {
 public:
  EventDefine() = delete;

  /// Published when the player's lives change.
  static constexpr std::string_view EventUpdateLife = "EventUpdateLife";
  static constexpr std::string_view EventItemKillSelf = "EventItemKillSelf";
};

}  // namespace Vantor
