#pragma once

#include <string>

namespace Vantor::platform {

/// A sound the game asks for by name ("Gemstone/kongtou1"). The length drives when a non-looping
/// play ends, whatever the backend, so that headless runs end sounds on the same frame as the desktop.
struct AudioClip {
  std::string name;
  /// Seconds; 0 ends a non-looping play on the next frame step.
  float length = 0.0f;
  /// The sound file the SDL backend decodes; empty for clips registered in code (played silently).
  std::string path;
};

}  // namespace Vantor::platform
