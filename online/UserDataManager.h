#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace Vantor {

/// The player's data as the game server client reads it: the user id sent with every batch, the login token
/// that answers are checked against, the A/B mode the level records carry, and the mark that makes the next
/// load of the player data start over from the stored preferences. Process-wide, main thread only; the
/// rest of the player data and its storage live beside these.
class UserDataManager {
 public:
  UserDataManager() = delete;

  static const std::string& UserId() { return userId; }
  static void set_UserId(std::string id) { userId = std::move(id); }
  static const std::string& GetToken() { return Token; }
  static void SetToken(std::string token) { Token = std::move(token); }

  static inline std::string userId;
  /// The login token; compared with each answer's "refresh_token", never logged.
  static inline std::string Token;
  static inline std::string abMode = "a";
  /// When the player registered, as the login answer tells it (0 before).
  static inline int64_t registerTime = 0;
  /// Set when the server says the data is stale (server code 1015).
  static inline bool needReload = false;
};

}  // namespace Vantor
