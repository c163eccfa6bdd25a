#pragma once

#include <cstdint>
#include <memory>

#include "platform/framework/Messenger.h"

namespace Vantor {

class UserDataService;

/// The player's side of a desktop run, until the start-up chain and the scripts take it over:
///  - the global preference store on "<persistent data>/player.prefs", sealed under the key of the setting
///    "framework.preferences-key" (without a key the data lives in memory only, and the store says so);
///  - the player data service, loaded and registered for the level;
///  - the login, when a gateway address is set, with the handlers of "login" and "echo_reload";
///  - what the scripts do at a level's end: a win of the player's level moves it on, a loss takes a life.
/// Make it after OnlineSession (which reads the settings and the addresses) and keep it while levels are
/// played; the store is saved and let go when it ends.
class PlayerSession {
 public:
  PlayerSession();
  ~PlayerSession();
  PlayerSession(const PlayerSession&) = delete;
  PlayerSession& operator=(const PlayerSession&) = delete;

  UserDataService& service() { return *service_; }

 private:
  std::shared_ptr<UserDataService> service_;
  platform::ScopedSubscription levelEnd_;
};

}  // namespace Vantor
