#pragma once

#include "platform/scene/Component.h"

namespace Vantor {

/// Keeps the scene object it sits on alive across scene loads, from its first frame on. Start-up puts it on the
/// scene objects of the attribution service and of the advertising mediation script.
class DontDestory : public platform::Component {
 public:
  /// Registers the component under its name for templates and scene documents.
  static void Register();

  /// Kept for the scripts that call it; it does nothing.
  void StartHeartBeat() {}

 protected:
  void Start() override;
  void Update() override {}
  void OnApplicationQuit() override {}

 private:
  void HeartBeat() {}
};

}  // namespace Vantor
