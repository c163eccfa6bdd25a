/*
 * Holds the string ids of game server messages as compile-time constants, so code that uses them
 * shares one spelling.
 */
#pragma once

#include <string_view>

namespace Vantor {

/// Message ids of the game server protocol.
class NetEventDefine {
 public:
  // There are only static constants here, so no instance can be made.
  NetEventDefine() = delete;

  static constexpr std::string_view Login = "login";
  static constexpr std::string_view SaveUserData = "user_data_save";
  static constexpr std::string_view SaveItemData = "item_save";
  static constexpr std::string_view Reload = "reload";
  static constexpr std::string_view ReloadResponse = "echo_reload";
  static constexpr std::string_view SyncUserPlayTime = "sync_user_play_time";
};

}  // namespace Vantor
