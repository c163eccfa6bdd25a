#pragma once

#include "platform/scene/Component.h"

namespace Vantor::platform {

/// The window framework's root on the interface canvas. Start-up looks for it in the first scene and stops
/// when there is none; the window containers and the window stack come to live in it.
class GlobalWindowManager : public Component {
 public:
  static constexpr const char* kTypeName = "GlobalWindowManager";

  /// The manager in the loaded scenes (active objects), or null.
  static GlobalWindowManager* Find();
};

/// Registers the framework's components (the window manager, windows, containers, window animations, script
/// windows and views) with the ComponentRegistry. Calling again
/// is harmless.
void RegisterFrameworkComponents();

}  // namespace Vantor::platform
