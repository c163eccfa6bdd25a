#pragma once

#include <memory>

#include "platform/framework/BinaryFilePreferences.h"

namespace Vantor {

/// The global preference store (the device id, the test content switch and the player's data live in it).
/// The start-up installs it on the player's file; before that a store without a file and without a key
/// stands in, which keeps nothing. Main thread only.
class GlobalPreferences {
 public:
  static platform::BinaryFilePreferences& Get();
  /// Installs `store` and hands back the one it replaces; null brings the stand-in back at the next use.
  static std::unique_ptr<platform::BinaryFilePreferences> Install(std::unique_ptr<platform::BinaryFilePreferences> store);
};

}  // namespace Vantor
