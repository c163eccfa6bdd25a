#pragma once

#include "platform/scene/Component.h"

namespace Vantor {

/// The start-up component of the first scene: when it is made it sets up the start-up host with its nine
/// states, in the order "Init", "Login", "Patch", "InGame", "CreateDownload", "Download", "UpdateVersion",
/// "UpdateManifest", "DownloadOver", and enters "Init". How the states lead into each other is their own
/// business (each state names the next).
class Launcher : public platform::Component {
 public:
  static constexpr const char* kTypeName = "Launcher";

 protected:
  void Awake() override;
};

/// Registers the start-up's components ("Launcher", "StartupManager") and those its scenes and templates
/// use (the interface toolkit, the window framework, "DontDestory") with the ComponentRegistry. Calling
/// again is harmless.
void RegisterShellComponents();

}  // namespace Vantor
