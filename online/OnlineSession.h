#pragma once

#include <string>

#include "platform/framework/Messenger.h"

namespace Vantor::platform {
class Engine;
}

namespace Vantor {

/// The online side of a desktop run, until the start-up chain sets it up: the settings file, the addresses
/// and the device id into Global, the HTTP pump on the engine, and a "LevelResult" record at the end of each
/// level (a win outside silent mode, or a loss), heard on the messenger's "GameOver" channel.
/// Keep it for as long as levels are played; the record subscription ends with it.
class OnlineSession {
 public:
  /// `settingsFile` serves as the native settings when the data folder holds none.
  OnlineSession(platform::Engine& engine, const std::string& settingsFile);

 private:
  platform::ScopedSubscription levelEnd_;
};

}  // namespace Vantor
